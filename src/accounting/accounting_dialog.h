// What happens between the Print button and the print: the prompt for the codes, or the check of the
// defaults.
#pragma once

#include "accounting/accounting_context.h"
#include "common/modal_dialog.h"

namespace corvane {

/// Ok when the print may go on. The context changes only then. `showHelp` answers the Help button.
DialogResult RunModalAccountingDialog(const Bundle& bundle, AccountingContext& context,
                                      const std::function<void()>& showHelp);

/// Keeps from an identifier's field what the printer cannot take, typed or pasted.
void accountKeyFilter(const Control& field);

} // namespace corvane
