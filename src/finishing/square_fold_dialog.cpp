// Square fold: whether, and how hard, a booklet's spine is pressed flat.

#include "common/images.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/positions.h"

namespace corvane {
namespace {

constexpr ControlID kPicture{"KPDE", 4100};
constexpr ControlID kSquareFoldBox{"KPDE", 4101};
constexpr ControlID kLevelGroup{"KPDE", 4102};

/// The levels have consecutive codes, in the order of the group's buttons.
constexpr int kCodeBeforeFirstLevel = kSquareFoldMoreSquare - 1;

} // namespace

OSStatus RunModalSquareFoldDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // Paper is checked before the dialog is built; a refusal returns at once and leaves the
    // settings alone.
    if (!checkForSupportedPaperSize()) {
        return RefusePaper(bundle, "SquareFoldPaperSizeError"_key,
                           "SquareFoldPaperSizeErrorDetailedError"_key, kSquareFoldAndTrimSizes);
    }
    ModalDialog dialog(bundle, "Finishing", "SquareFold", "paper_output/finishing/db_square_fold_d.htm");
    if (!dialog)
        return dialog.status();
    dialog.keep(ShowPictures(dialog[kPicture], [] { return QStringList{kSquareFoldPicture}; }));

    const Control box = dialog[kSquareFoldBox];
    const Control levels = dialog[kLevelGroup];
    box.setChecked(settings.squareFoldEnabled);
    // A stored level outside the range selects nothing here, and the group keeps the value it was
    // loaded with. The group counts from 1: kSquareFoldMoreSquare less the code before it gives
    // the first button.
    if (settings.squareFoldLevel >= kSquareFoldMoreSquare &&
        settings.squareFoldLevel <= kSquareFoldLessSquare)
        levels.setValue(settings.squareFoldLevel - kCodeBeforeFirstLevel);
    levels.setEnabled(box.isChecked());
    // The handler refers to local controls, which exist until run() has returned.
    dialog.onHit(kSquareFoldBox, [&] { levels.setEnabled(box.isChecked()); });

    const bool confirmed = dialog.run() == DialogResult::Ok;
    // Any result but OK turns square fold off and sets the level to kSquareFoldNormal; the earlier
    // settings are not kept.
    settings.squareFoldEnabled = confirmed && box.isChecked();
    settings.squareFoldLevel = confirmed ? kCodeBeforeFirstLevel + levels.value() : kSquareFoldNormal;
    return noErr;
}

} // namespace corvane
