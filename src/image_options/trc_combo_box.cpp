/*
 * Carries the name of a curve between the colour options and a combo box with a history, where the
 * printer default is a number and a name is a string.
 */
#include "image_options/trc_combo_box.h"

#include "image_options/image_setting_maps.h"

namespace corvane {

namespace {

constexpr int kHistorySize = 10;
constexpr int kLongestName = 30;

} // namespace

TRCComboBox::TRCComboBox(const Bundle& bundle, const Control& box)
    : KComboBox(box, {.bundle = bundle,
                      .map = TRCMap,
                      .historyKey = "TRCInputHistory",
                      .historySize = kHistorySize,
                      .maximumLength = kLongestName})
{}

void TRCComboBox::show(const FullColorOptions& options) const
{
    setValue(options.trc() ? Value(*options.trc()) : Value(kPrinterDefaultValue));
}

void TRCComboBox::store(FullColorOptions& options) const
{
    // The printer-default item is present but holds no string, so it passes this test and clears
    // the curve. An absent value skips the call.
    if (const Value value = copyValue(); !value.isAbsent())
        options.setTRC(value.string());
}

} // namespace corvane
