// From the items of a print-settings ticket to a Vorn document.
#pragma once

#include "platform/value.h"

namespace corvane {

/// Writes the settings that the item keys::VORNOptions asks for; the result is empty when it asks for none
/// that the job has. An item that holds kPrinterDefaultValue counts as absent. A paper without a size takes
/// the page of PageWidth, PageLength and Orientation.
///
/// With `frontCoverOnly` there is no back cover, and the front cover is printed on both sides or not at all.
QByteArray WriteVORN(const Dictionary& items, bool frontCoverOnly = false);

} // namespace corvane
