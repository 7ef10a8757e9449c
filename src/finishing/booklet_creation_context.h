// The controls that the windows of the booklet dialogs share. Those that a window lacks are skipped.
#pragma once

#include "controls/spin_control.h"
#include "finishing/booklet_creation_dialog.h"
#include "finishing/radio_buttons.h"
#include "finishing/square_fold_trim_buttons.h"
#include "paper/stock_menu.h"

namespace corvane {

class BookletCreationContext {
public:
    /// `finishing` is the job's, for the creation dialog; the options dialog has none.
    BookletCreationContext(ModalDialog& dialog, const BookletCreationParams& params,
                           FinishingSettings* finishing = nullptr);

    /// OK stores what the controls show in `params`.
    DialogResult run(BookletCreationParams& params);

    /// Makes the paper, as the size pop-up has left it, the job's. Without this call it is thrown away.
    OSStatus FinalizeUI();

private:
    void InitializeUI(bool stapled);
    void initializeNewSizePopup();
    void ReadValuesFromUI();
    void WriteValuesToUI();

    ModalDialog& dialog_;
    BookletCreationParams params_;
    RadioButtons folds_;
    RadioButtons layouts_;
    SpinControl gutter_;
    SpinControl creep_;
    Stock stock_;
    std::optional<StockMenuButton> sizeMenu_;
    std::optional<SquareFoldTrimButtons> squareFoldAndTrim_;
};

} // namespace corvane
