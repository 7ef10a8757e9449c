/*
 * Runs two modal dialogs that ask how many sheets make up one repeating set and store the number
 * as the stock's modulus. Each prepares its own controls and then leaves the spin control, the
 * modal loop and the storing to AskForModulus, so its other controls must be ready before that
 * call. The dialog for ordered stock also takes a name, which it stores itself after OK.
 */
#include "paper/stock_set_dialogs.h"

#include "common/images.h"
#include "controls/k_combo_box.h"
#include "controls/spin_control.h"
#include "paper/stock_text_dialogs.h"

namespace corvane {

namespace {

constexpr ControlID kCustomTypeBox{"KPDE", 20051};
constexpr ControlID kSequenceArrows{"KPDE", 20052};
constexpr ControlID kOrderedPicture{"KPDE", 20053};

constexpr ControlID kTabsField{"KPDE", 20100};
constexpr ControlID kTabsArrows{"KPDE", 20101};
constexpr ControlID kTabsPicture{"KPDE", 20102};

constexpr int kLargestSet = 254;
constexpr int kUsualSequence = 5;
constexpr int kUsualTabs = 3;

// An unset modulus is shown as the usual number, 5 for ordered stock and 3 for tabs, but only OK
// writes it. After Cancel it is still unset.
DialogResult AskForModulus(ModalDialog& dialog, ControlID arrows, int usualModulus, Stock& stock)
{
    SpinControl modulus(dialog[arrows], 1, kLargestSet);
    modulus.setValue(stock.modulus() == kPrinterDefaultValue ? usualModulus : stock.modulus());
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        stock.setModulus(modulus.value());
    return result;
}

} // namespace

DialogResult RunModalOrderedStockSetup(const Bundle& bundle, Stock& stock)
{
    ModalDialog dialog(bundle, "OrderedStockSetup", "OrderedStockSetup",
                       "paper_output/paper/db_ordered_stock_d.htm");
    InitializeIcon(dialog[kOrderedPicture]);

    const KComboBox customType(
        dialog[kCustomTypeBox],
        {.historyKey = "orderStockCustomType", .historySize = 10, .maximumLength = kLongestCustomStockName});
    customType.setValue(stock.customType());
    customType.control().focus();
    // A stock that already has a name can be confirmed right away.
    dialog.defaultButton().setEnabled(!stock.customType().isEmpty());
    dialog.keep(EnableWhileFilled(dialog, dialog.defaultButton()));

    const DialogResult result = AskForModulus(dialog, kSequenceArrows, kUsualSequence, stock);
    if (result == DialogResult::Ok) {
        stock.setCustomType(customType.control().text());
        // Saved only after OK, so that a cancelled name does not enter the history.
        customType.saveHistory();
    }
    return result;
}

DialogResult RunModalPreCutTabStockSetup(const Bundle& bundle, Stock& stock)
{
    ModalDialog dialog(bundle, "PreCutTabStockSetup", "PreCutTabStockSetup");
    InitializeIcon(dialog[kTabsPicture]);
    dialog[kTabsField].focus();
    return AskForModulus(dialog, kTabsArrows, kUsualTabs, stock);
}

} // namespace corvane
