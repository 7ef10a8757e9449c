// Makes a window of controls from a Qt Designer form.
#pragma once

#include "platform/bundle.h"

class QObject;

namespace corvane {

/// The caller owns the window. Null when the form cannot be read.
QObject* LoadForm(const Bundle& bundle, const QString& path);

} // namespace corvane
