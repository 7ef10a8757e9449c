// The dialog of colour adjustments, trapping, profiles and rendering intents.
#pragma once

#include "common/modal_dialog.h"
#include "model/full_color_options.h"

namespace corvane {

/// DialogMode::New opens on the defaults. `options` changes only on OK, and keeps its TRC.
DialogResult RunModalFullColorSetup(const Bundle& bundle, DialogMode mode, JobContext context,
                                    FullColorOptions& options);

} // namespace corvane
