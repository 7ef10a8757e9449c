/*
 * Asks for a paper weight with a single spin control, held between kLightestGsm and kHeaviestGsm,
 * and hands the value back through the caller's variable.
 */
#include "paper/custom_stock_weight_dialog.h"

#include "controls/spin_control.h"
#include "model/stock.h"

namespace corvane {

namespace {

constexpr ControlID kWeightArrows{"KPDE", 1002};

constexpr int kUsualGsm = 90;

} // namespace

DialogResult RunModalCustomStockWeightDialog(const Bundle& bundle, int& weightGsm)
{
    ModalDialog dialog(bundle, "CustomStockWeight", "Custom", "paper_output/paper/db_custom_weight_d.htm");
    SpinControl gsm(dialog[kWeightArrows], kLightestGsm, kHeaviestGsm);
    // The mark for an unset weight is no weight itself, so the control starts at 90 instead.
    gsm.setValue(weightGsm == kPrinterDefaultValue ? kUsualGsm : weightGsm);

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        weightGsm = gsm.value();
    return result;
}

} // namespace corvane
