// The About window: the brand, the printer's model, the plug-in's version and the trademark notice.
#pragma once

#include "platform/bundle.h"

namespace corvane {

void RunModalAboutDialog(const Bundle& bundle);

/// The picture of the printer with the finisher that is installed; nothing for an unknown finisher.
std::optional<QString> CopyDeviceMimicFilename();

} // namespace corvane
