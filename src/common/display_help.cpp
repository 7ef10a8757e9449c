/*
 * Turns a bundle's help-book name and an optional page and anchor into one platform help call,
 * whose status is returned unchanged.
 */
#include "common/display_help.h"

#include "platform/help.h"

namespace corvane {

OSStatus DisplayHelp(const Bundle& bundle, const QString& page, const QString& anchor)
{
    const auto book = bundle.info()["CFBundleHelpBookName"].string();
    if (!book)
        return paramErr;
    if (page.isEmpty() && !anchor.isEmpty())
        return LookupHelpAnchor(*book, anchor);
    return GotoHelpPage(*book, page, anchor);
}

} // namespace corvane
