// Brings the panels and the print-settings ticket into step on demand.
#pragma once

#include "platform/plugin_interface.h"

namespace corvane {

/// Runs the shell's Sync on the current print session: every panel writes its items or, with `reinitialize`,
/// reloads from the ticket. kInvalidParameterErr outside a dialog session.
PLUGIN_EXPORT OSStatus PDESync(PrintSession* session, bool reinitialize);

} // namespace corvane
