// The dialog that gives ranges of pages their own paper and image settings.
#pragma once

#include "common/modal_dialog.h"
#include "model/exception_page.h"
#include "platform/printing.h"

namespace corvane {

/// Opens on the range to be edited or, when that is null, on the defaults. On OK `ranges` receives one
/// exception for each range that the user has typed.
DialogResult RunModalExceptionsDialog(const Bundle& bundle, const std::optional<Stock>& jobPaper,
                                      const Ticket& printSettings, const ExceptionPage* edited,
                                      std::vector<ExceptionPage>& ranges);

} // namespace corvane
