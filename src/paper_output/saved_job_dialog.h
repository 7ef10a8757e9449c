// The dialog that says how, and under what name, the printer saves a job.
#pragma once

#include "common/modal_dialog.h"
#include "paper_output/paper_output_context.h"

namespace corvane {

DialogResult RunModalSavedJobDialog(const Bundle& bundle, SavedJobSettings& settings);

} // namespace corvane
