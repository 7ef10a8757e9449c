// The values of keys::PadBackCover. They are never localised, and are compared without regard to case.
#pragma once

namespace corvane {

constexpr auto kPadBackCoverPrinterDefault = "Printer Default";
constexpr auto kPadBackCoverNone = "No Back Cover";
constexpr auto kPadBackCoverBlank = "Blank Back Cover";

} // namespace corvane
