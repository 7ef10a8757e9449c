/*
 * Runs a window modally and reports how it was answered. The constructor fits the buttons and
 * registers the OK, Cancel and Help handlers; run() then stays in the modal loop until finish()
 * stores a result and ends it.
 */
#include "common/modal_dialog.h"

#include "common/display_help.h"
#include "common/layout.h"

namespace corvane {

namespace {

/// Both keep their right edges, and Cancel makes way for what OK has grown.
void FitOKAndCancel(const Window& window)
{
    int dx = 0;
    SetControlBestRect(window.defaultButton(), kFitLeftwards, &dx);
    // If OK grew by 20 to the left, dx is now 20, and Cancel has to move by -20.
    dx = -dx;
    if (window.cancelButton() != window.defaultButton())
        SetControlBestRect(window.cancelButton(), kFitLeftwards, &dx);
}

} // namespace

ModalDialog::ModalDialog(const Bundle& bundle, const QString& nib, const QString& window,
                         const QString& helpPage)
    : NibWindow(bundle, nib, window), bundle_(bundle)
{
    FitOKAndCancel(*this);
    onCommand(commands::OK, [this] {
        if (!accept_ || accept_())
            finish(DialogResult::Ok);
        return noErr;
    });
    onCommand(commands::Cancel, [this] {
        finish(DialogResult::Cancel);
        return noErr;
    });
    onCommand(commands::Help, [this, helpPage] {
        if (!helpPage.isEmpty())
            DisplayHelp(bundle_, helpPage);
        return noErr;
    });
}

DialogResult ModalDialog::run()
{
    if (!*this)
        return DialogResult::Unavailable;
    // Stands as the answer if the modal loop ends without finish(), and replaces the result of an
    // earlier run.
    result_ = DialogResult::Cancel;
    runModal();
    return result_;
}

void ModalDialog::finish(DialogResult result)
{
    result_ = result;
    quitModal();
}

} // namespace corvane
