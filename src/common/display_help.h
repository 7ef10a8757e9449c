// Opens a bundle's help book.
#pragma once

#include "platform/bundle.h"
#include "platform/status.h"

namespace corvane {

/// Without a page: the page that holds the anchor, or else the start page. paramErr when the bundle names no
/// book.
OSStatus DisplayHelp(const Bundle& bundle, const QString& page = {}, const QString& anchor = {});

} // namespace corvane
