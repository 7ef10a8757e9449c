// Negative and mirror images.
#pragma once

#include "platform/value.h"

namespace corvane {

namespace invert_keys {
constexpr auto NegativeImage = "NegativeImage";
constexpr auto MirrorImage = "MirrorImage";
} // namespace invert_keys

struct II_Options {
    bool negativeImage = false;
    bool mirrorImage = false;

    bool operator==(const II_Options&) const = default;
};

/// A missing key turns its flag off.
void InvertImageSetOptionsFromTicket(II_Options& options, const Dictionary& ticket);

Dictionary InvertImageCreateTicketFromOptions(const II_Options& options);

} // namespace corvane
