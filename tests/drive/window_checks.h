// What no window may show: a missing string, a cut-off text, a control out of bounds or on top of another.
#pragma once

#include "platform/bundle.h"

class QWidget;

namespace corvane {

/// Throws StepError with all that is wrong. The toolkit's own dialogs are not looked at.
void CheckWindow(QWidget* window, const std::vector<Bundle>& bundles);

} // namespace corvane
