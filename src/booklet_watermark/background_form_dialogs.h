// The dialogs of background forms. Each changes the options, and saves the name typed, only on OK.
#pragma once

#include "common/modal_dialog.h"
#include "model/background_forms_options.h"

namespace corvane {

/// Names the form that the job is saved as.
DialogResult RunModalCreateBackgroundFormSetup(const Bundle& bundle, BackgroundFormsOptions& options);

/// The input history of the names typed in the next dialog.
constexpr auto kExistingFormsHistory = "existingForms";

/// Chooses an existing form to print the job over, how its pages apply, and its shift.
DialogResult RunModalBackgroundFormSetup(const Bundle& bundle, BackgroundFormsOptions& options);

} // namespace corvane
