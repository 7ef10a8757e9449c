/*
 * Runs three modal dialogs that each edit one text of a stock. The dialogs for colour and type
 * share AskForName, which adds the picture and the rule for the OK button, and then goes through
 * AskForText like the description does. AskForText fills the field and runs the dialog but stores
 * nothing; each caller reads the field afterwards and writes it to the stock if the result is OK.
 */
#include "paper/stock_text_dialogs.h"

#include "common/images.h"
#include "common/input_limiter.h"

namespace corvane {

namespace {

constexpr ControlID kTypeField{"KPDE", 20000};
constexpr ControlID kColorField{"KPDE", 20150};
constexpr ControlID kPicture{"KPDE", 20151};
constexpr ControlID kDescriptionField{"KPDE", 20200};

constexpr int kLongestDescription = 255;

// The limit is put on the field before the text goes in, and the modal loop comes last because it
// returns only when the user is done.
DialogResult AskForText(ModalDialog& dialog, const Control& field, const QString& text, int maximumLength)
{
    LimitInputLengthAndCharacters(field, 0, maximumLength);
    field.setText(text);
    field.focus();
    return dialog.run();
}

/// OK has to wait until the user has typed something.
DialogResult AskForName(ModalDialog& dialog, const Control& field, const QString& name)
{
    InitializeIcon(dialog[kPicture]);
    // The button starts disabled, and the handlers that dialog.keep holds then tie it to the
    // field's content. The description dialog does without this, so an empty description can be
    // confirmed.
    dialog.defaultButton().setEnabled(false);
    dialog.keep(EnableWhileFilled(dialog, dialog.defaultButton()));
    return AskForText(dialog, field, name, kLongestCustomStockName);
}

} // namespace

DialogResult RunModalCustomStockColorSetup(const Bundle& bundle, Stock& stock)
{
    ModalDialog dialog(bundle, "CustomStockColorSetup", "CustomStockColorSetup",
                       "paper_output/paper/db_custom_color_d.htm");
    const Control field = dialog[kColorField];
    const DialogResult result = AskForName(dialog, field, stock.customColor());
    if (result == DialogResult::Ok)
        stock.setCustomColor(field.text());
    return result;
}

DialogResult RunModalCustomStockTypeSetup(const Bundle& bundle, Stock& stock)
{
    ModalDialog dialog(bundle, "CustomStockTypeSetup", "CustomStockTypeSetup",
                       "paper_output/paper/db_custom_type_d.htm");
    const Control field = dialog[kTypeField];
    const DialogResult result = AskForName(dialog, field, stock.customType());
    if (result == DialogResult::Ok)
        stock.setCustomType(field.text());
    return result;
}

DialogResult RunModalStockDescriptionSetup(const Bundle& bundle, DialogMode mode, Stock& stock)
{
    ModalDialog dialog(bundle, "StockDescriptionSetup", "StockDescriptionSetup",
                       "paper_output/paper/db_new_edit_named_paper_d.htm");
    const Control field = dialog[kDescriptionField];
    const QString description = mode == DialogMode::Edit ? stock.description() : QString();
    const DialogResult result = AskForText(dialog, field, description, kLongestDescription);
    // The text is cut to 255 here as well, so the stored length does not rest on the input limit
    // alone.
    if (result == DialogResult::Ok)
        stock.setDescription(CutToLength(field.text(), kLongestDescription));
    return result;
}

} // namespace corvane
