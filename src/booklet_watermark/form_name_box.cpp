/*
 * Sets up a combo box with a history of ten names of at most 255 characters, and ties the default
 * button to whether the box is filled.
 */
#include "booklet_watermark/form_name_box.h"

namespace corvane {

namespace {

constexpr int kHistorySize = 10;
constexpr int kLongestName = 255;

} // namespace

FormNameBox::FormNameBox(ModalDialog& dialog, ControlID box, const QString& historyKey,
                         SettingRows fixedItems)
    : KComboBox(dialog[box], {.bundle = dialog.bundle(),
                              .map = fixedItems,
                              .historyKey = historyKey,
                              .historySize = kHistorySize,
                              .maximumLength = kLongestName})
{
    dialog.keep(EnableWhileFilled(control(), dialog.defaultButton()));
}

void FormNameBox::show(const Value& value) const
{
    setValue(value);
    // Read after setValue, so the button agrees with a value that was put in by code.
    control().window().defaultButton().setEnabled(!control().text().isEmpty());
    control().focus();
}

} // namespace corvane
