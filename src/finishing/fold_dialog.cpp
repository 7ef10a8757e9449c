// Fold: one of the bi-folds, C-folds and Z-folds that the printer has.

#include "common/features.h"
#include "common/images.h"
#include "common/installed_options.h"
#include "common/layout.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/positions.h"
#include "finishing/radio_buttons.h"
#include "finishing/square_fold_trim_buttons.h"

namespace corvane {
namespace {

constexpr ControlID kOKButton{"KPDE", 1};
constexpr ControlID kCancelButton{"KPDE", 2};
constexpr ControlID kHelpButton{"KPDE", 3};
constexpr ControlID kSquareFoldPane{"KPDE", 1114};

// Ties the picture pane and radio button of one fold to the feature that must be installed and to
// the code stored in foldValue.
struct FoldRow {
    ControlID pane;
    ControlID radio;
    const char* feature;
    int code;
};

// Keep the rows in their order from top to bottom in the window: ShowInstalledFolds moves each one
// up by the number of hidden rows listed before it.
constexpr FoldRow kFoldRows[] = {
    {{"KPDE", 1100}, {"KPDE", 1101}, features::BiFoldSingleInside, kBiFoldSingleInside},
    {{"KPDE", 1102}, {"KPDE", 1103}, features::BiFoldSingleOutside, kBiFoldSingleOutside},
    {{"KPDE", 1104}, {"KPDE", 1105}, features::BiFoldMultiple, kBiFoldMultipleInside},
    {{"KPDE", 1106}, {"KPDE", 1107}, features::CFoldSingleInside, kCFoldInside},
    {{"KPDE", 1108}, {"KPDE", 1109}, features::CFoldSingleOutside, kCFoldOutside},
    {{"KPDE", 1110}, {"KPDE", 1111}, features::ZFoldSingleInside, kZFoldInside},
    {{"KPDE", 1112}, {"KPDE", 1113}, features::ZFoldSingleOutside, kZFoldOutside},
};

constexpr int kRowPitch = 54;
// Added to the hidden rows whatever is installed, so even with all folds present the buttons move
// up by 2 * 54 = 108.
constexpr int kSquareFoldAndTrimRows = 2;

// A range test, so the bi-fold codes must stay contiguous with no other fold's code between them.
bool IsBiFold(int fold)
{
    return fold >= kBiFoldSingleInside && fold <= kBiFoldMultipleOutside;
}

/// Hides the folds that the printer lacks, and closes up the window.
void ShowInstalledFolds(ModalDialog& dialog, RadioButtons& folds)
{
    // Counts the hidden rows above the current one. If the second and third folds are missing, the
    // fourth row moves up by 2 * 54 = 108 and fills the gap.
    int hiddenRows = 0;
    for (const FoldRow& row : kFoldRows) {
        const bool installed = getInstalledFeature(row.feature);
        for (const ControlID control : {row.pane, row.radio}) {
            dialog[control].setVisible(installed);
            TranslateView(dialog[control], 0, -kRowPitch * hiddenRows);
        }
        if (!installed) {
            ++hiddenRows;
            continue;
        }
        // The capture by reference outlasts this function because row refers to an element of the
        // constant table, not to a copy made by the loop.
        dialog.keep(
            ShowPictures(dialog[row.pane], [&row] { return QStringList{AdvancedFoldPicture(row.code)}; }));
        folds.add(dialog[row.radio], row.code);
    }

    // With two folds hidden this is 54 * (2 + 2) = 216, taken off both the position of the buttons
    // and the height of the window.
    const int saved = kRowPitch * (hiddenRows + kSquareFoldAndTrimRows);
    for (const ControlID button : {kOKButton, kCancelButton, kHelpButton})
        TranslateView(dialog[button], 0, -saved);
    dialog.setContentSize(dialog.contentSize() - QSize(0, saved));
}

} // namespace

DialogResult RunModalAdvancedFoldFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    ModalDialog dialog(bundle, "Finishing", "Fold", "paper_output/finishing/db_folding_d.htm");
    // The square fold and trim buttons get this copy, so what they change is dropped unless OK
    // copies it back.
    FinishingSettings edited = settings;
    const SquareFoldTrimButtons squareFoldAndTrim(dialog, kSquareFoldPane, edited);

    RadioButtons folds;
    ShowInstalledFolds(dialog, folds);
    // The radio buttons must have been added by now, or there would be nothing to select.
    folds.select(settings.foldValue);
    folds.onChoice([&](int fold) { squareFoldAndTrim.setEnabled(IsBiFold(fold)); });
    // The handler above was set after the first selection, so the starting state has to be applied
    // by hand.
    squareFoldAndTrim.setEnabled(IsBiFold(folds.selected().value_or(kPositionCleared)));
    // A booklet maker that always staples brings the menu item, but no row.
    dialog[kOKButton].setEnabled(folds.selected().has_value());

    const DialogResult result = dialog.run();
    if (const auto fold = folds.selected(); fold && result == DialogResult::Ok) {
        // The copy comes first: assigned later, it would overwrite the new kind and fold with the
        // old ones.
        settings = edited;
        settings.finishingKind = kFinishingAdvancedFold;
        settings.foldValue = *fold;
    }
    return result;
}

} // namespace corvane
