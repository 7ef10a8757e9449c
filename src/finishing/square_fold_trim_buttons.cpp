/*
 * Looks up four controls in a row, hides them, and lets the square fold and trim commands open
 * their dialogs on the caller's settings.
 */
#include "finishing/square_fold_trim_buttons.h"

#include "common/images.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/finishing_menu.h"
#include "finishing/positions.h"

namespace corvane {
namespace {

// The order must match the numbering in the dialog, since the constructor adds each value to the
// first ID.
enum { kSquareFoldPane, kSquareFoldButton, kTrimPane, kTrimButton, kControlCount };

} // namespace

SquareFoldTrimButtons::SquareFoldTrimButtons(ModalDialog& dialog, ControlID first,
                                             FinishingSettings& settings)
    : allowed_(settings.squareFoldTrimAllowed)
{
    for (int i = 0; i < kControlCount; ++i) {
        controls_.push_back(dialog[{first.signature, first.id + i}]);
        controls_.back().setVisible(false);
    }
    dialog.keep(ShowPictures(controls_[kSquareFoldPane], [] { return QStringList{kSquareFoldPicture}; }));
    dialog.keep(ShowPictures(controls_[kTrimPane], [] { return QStringList{kTrimPicture}; }));
    dialog.onCommand(commands::SquareFold, [&] { RunModalSquareFoldDialog(dialog.bundle(), settings); });
    dialog.onCommand(commands::Trim, [&] { RunModalTrimOutsideEdgeDialog(dialog.bundle(), settings); });
}

void SquareFoldTrimButtons::setEnabled(bool enabled) const
{
    // The permission was copied at construction, so a later change to the settings has no effect
    // here.
    for (const Control& control : controls_)
        control.setEnabled(enabled && allowed_);
}

} // namespace corvane
