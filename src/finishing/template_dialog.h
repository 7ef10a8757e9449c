// A dialog that offers one choice out of a few, each with its picture, built from the window "Template".
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

struct FinishingChoice {
    StringKey title;
    /// Drawn over the picture of a plain sheet.
    QString picture;
    int controlNumber = 0;
    int code = 0;
};

struct FinishingTemplate {
    StringKey title;
    QString helpPage;
    /// At least one.
    std::vector<FinishingChoice> choices;
};

/// Gives the template window a row for each choice, sizes it to them, and returns the rows' radio buttons.
std::vector<Control> CreateFinishingDialog(ModalDialog& dialog, const FinishingTemplate& contents);

/// Opens on the choice that has `code`, or else on the first. OK stores the code of the choice.
DialogResult RunModalTemplateDialog(const Bundle& bundle, const FinishingTemplate& contents, int& code);

} // namespace corvane
