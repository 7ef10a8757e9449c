/*
 * Asks for one text in a modal dialog, starting from the caller's value and writing it back only
 * on OK.
 */
#include "common/custom_value_dialog.h"

#include "common/input_limiter.h"

namespace corvane {

namespace {

constexpr ControlID kValueField{"KPDE", 123456};

} // namespace

DialogResult RunModalCustomValueDialog(const Bundle& bundle, int minimumLength, int maximumLength,
                                       QString& value)
{
    ModalDialog dialog(bundle, "Utilities", "CustomValue", "image_options/db_custom_color_d.htm");
    const Control field = dialog[kValueField];
    LimitInputLengthAndCharacters(field, minimumLength, maximumLength);
    field.setText(value);
    field.focus();
    // With the old value selected, the first key typed replaces it.
    field.selectAll();

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        value = field.text();
    return result;
}

} // namespace corvane
