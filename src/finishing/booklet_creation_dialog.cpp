/*
 * Runs the two booklet dialogs and names the picture for their preview. Both leave the work to
 * BookletCreationContext and differ in the window they load; only the creation dialog passes
 * finishing settings and updates the staple items of a menu.
 */
#include "finishing/booklet_creation_dialog.h"

#include "common/features.h"
#include "common/installed_options.h"
#include "finishing/booklet_creation_context.h"
#include "finishing/finishing_menu.h"
#include "finishing/positions.h"

namespace corvane {
namespace {

constexpr auto kHelpPage = "Paper_Output/Finishing/db_booklet_creation_d.htm";

} // namespace

DialogResult RunModalBookletCreationDialog(const Bundle& bundle, BookletCreationParams& params,
                                           FinishingSettings& finishing, const Menu& finishingMenu)
{
    ModalDialog dialog(bundle, "BookletCreation", "BookletCreation", kHelpPage);
    // The context refers to the dialog and is gone at the end of this statement, before the dialog
    // is.
    const DialogResult result = BookletCreationContext(dialog, params, &finishing).run(params);
    if (result == DialogResult::Ok) {
        // A layout or a fold alone makes a booklet. After Cancel the menu is not touched.
        const bool booklet = params.bookletLayout == kBookletLayoutOn || IsBookletFold(params.bookletFold);
        EnableStapleItems(finishingMenu, !booklet);
    }
    return result;
}

DialogResult RunModalBookletOptionsDialog(const Bundle& bundle, BookletCreationParams& params)
{
    if (BookletFolderInstalled() || getInstalledFeature(features::BookletFold)) {
        ModalDialog dialog(bundle, "BookletCreation", "BookletFinishingOptions", kHelpPage);
        return BookletCreationContext(dialog, params).run(params);
    }
    ModalDialog dialog(bundle, "BookletCreation", "BookletOptions", kHelpPage);
    return BookletCreationContext(dialog, params).run(params);
}

QString BookletPicture(const BookletCreationParams& params)
{
    const bool laidOut = params.bookletLayout == kBookletLayoutOn;
    // The order of these tests is the order in the file name. Layout, fold with staple and
    // outlines give BookletCreation_Booklet-Fold-Staple-Outlines.gif. Outlines without a layout
    // are ignored.
    QStringList parts;
    if (laidOut)
        parts += "Booklet";
    if (IsBookletFold(params.bookletFold))
        parts += "Fold";
    if (params.bookletFold == kBookletFoldAndStaple)
        parts += "Staple";
    if (laidOut && params.drawOutlines == kBookletOutlinesOn)
        parts += "Outlines";
    return Format("BookletCreation_%@.gif", parts.isEmpty() ? "None" : parts.join('-'));
}

} // namespace corvane
