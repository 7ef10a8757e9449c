// Renders a picture and writes it as GIF, PNG or ICNS.
#pragma once

#include "catalog.h"

#include <QDir>

namespace corvane::pictures {

// Writes the picture and its double-density form: a second file "NAME@2x" for GIF and PNG, a second
// entry for ICNS. False when a file cannot be written or the suffix names no known format.
bool writePicture(const Picture& picture, const QDir& folder);

} // namespace corvane::pictures
