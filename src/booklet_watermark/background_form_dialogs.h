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

// The groups of that dialog's controls: the form's name and how its pages apply; the page from which they
// repeat; and the shift with its unit.
void EnableExistingForm(const Window& dialog, bool enabled);
void EnableFromForm(const Window& dialog, bool enabled);
void EnableImageShift(const Window& dialog, bool enabled);

} // namespace corvane
