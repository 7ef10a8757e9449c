// Help books and their viewer.
#pragma once

#include "platform/bundle.h"
#include "platform/status.h"

namespace corvane {

/// Makes the folder "CFBundleHelpBookFolder" of the bundle's resources known under "CFBundleHelpBookName".
OSStatus RegisterHelpBook(const Bundle& bundle);

/// Shows a page of a registered book, or its start page when `page` is empty. Page paths ignore letter case.
OSStatus GotoHelpPage(const QString& book, const QString& page, const QString& anchor = {});

/// Shows the page of the book that holds the anchor.
OSStatus LookupHelpAnchor(const QString& book, const QString& anchor);

/// The file of a page, or nothing when the book does not have it.
std::optional<QString> FindHelpPage(const QString& book, const QString& page);

} // namespace corvane
