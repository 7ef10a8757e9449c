// The two buttons, each with its picture, that lead from a fold or a booklet to square fold and trim.
#pragma once

#include "common/modal_dialog.h"
#include "model/finishing.h"

namespace corvane {

/// The dialogs that have these controls keep them hidden, but answer their commands.
class SquareFoldTrimButtons {
public:
    /// The controls are numbered in a run: square-fold picture and button, then trim picture and button.
    /// The commands edit `settings`, which must outlive the dialog's run.
    SquareFoldTrimButtons(ModalDialog& dialog, ControlID first, FinishingSettings& settings);

    /// They stay disabled while the job's paper allows neither.
    void setEnabled(bool enabled) const;

private:
    std::vector<Control> controls_;
    bool allowed_;
};

} // namespace corvane
