#include "paper/stock_library_custom_name.h"

#include "common/input_limiter.h"

namespace corvane {

namespace {

constexpr ControlID kNameField{"KPDE", 27020};
constexpr ControlID kOKButton{"KPDE", 27021};
constexpr int kLongestName = 255;

} // namespace

DialogResult RunModalStockLibraryCustomNameDialog(const Bundle& bundle, QString& name)
{
    ModalDialog dialog(bundle, "StockLibrary", "Custom", "paper_output/paper/db_new_custom_size_dm.htm");
    const Control field = dialog[kNameField], ok = dialog[kOKButton];
    LimitInputLengthAndCharacters(field, 0, kLongestName);
    field.focus();
    ok.setEnabled(false);
    dialog.keep(EnableWhileFilled(dialog, ok));

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        name = field.text();
    return result;
}

} // namespace corvane
