// The dialog that puts sheets of their own paper between the pages of the job.
#pragma once

#include "common/modal_dialog.h"
#include "model/special_page.h"

namespace corvane {

/// Opens on the insert to be edited or, when that is null, on the defaults. On OK `inserts` receives one
/// insert for each page that the user has named.
DialogResult RunModalInsertsDialog(const Bundle& bundle, const std::optional<Stock>& jobPaper,
                                   const Insert* edited, std::vector<Insert>& inserts);

} // namespace corvane
