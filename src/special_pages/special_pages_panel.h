// The Special Pages panel: the job's covers, inserts and page exceptions in one list.
#pragma once

#include "platform/plugin_interface.h"

namespace corvane {

PLUGIN_EXPORT OSStatus GetSpecialPagesPanelInterface(const PanelInterface** out);

} // namespace corvane
