// The dialog that gives the job a front cover, a back cover or both.
#pragma once

#include "common/modal_dialog.h"
#include "special_pages/covers.h"

namespace corvane {

/// On OK, and only then, `covers` changes and is also written into the print settings.
DialogResult RunModalCoversDialog(const Bundle& bundle, DialogMode mode, const std::optional<Stock>& jobPaper,
                                  Ticket& printSettings, Covers& covers);

} // namespace corvane
