// The Image Options panel: colour, image quality, mirror image and image shift for the whole job.
#pragma once

#include "platform/plugin_interface.h"

namespace corvane {

PLUGIN_EXPORT OSStatus GetImageOptionsPanelInterface(const PanelInterface** out);

} // namespace corvane
