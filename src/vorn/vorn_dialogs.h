// The two ways into the Vorn job-ticket exchange: the file choosers behind Export and Import.
#pragma once

#include "platform/status.h"

namespace corvane {

/// Asks for a file and saves the current job's settings in it. A failure is shown in an alert and returned.
OSStatus RunModalVORNExportDialog();

/// Asks for files, merges their settings into the current job and has every panel reload. A file that cannot
/// be imported is named in an alert.
OSStatus RunModalVORNImportDialog();

} // namespace corvane
