// The dialogs that lay a job out as a booklet and have it folded and stapled.
#pragma once

#include "common/modal_dialog.h"
#include "model/finishing.h"

namespace corvane {

struct BookletCreationParams {
    /// Any value but kBookletFold and kBookletFoldAndStaple is none.
    int bookletFold = kBookletFoldNone;
    int bookletLayout = kBookletLayoutOff;
    int drawOutlines = kBookletOutlinesOff;
    /// The size to fit the booklet to, or kPrinterDefaultValue for the document's own.
    int newPaperSize = kPrinterDefaultValue;
    int gutter = kDefaultGutter;
    int creep = kDefaultCreep;

    bool operator==(const BookletCreationParams&) const = default;
};

/// For the Paper/Output panel. OK changes `params`, and leaves the menu's staple items enabled only when
/// there is no booklet. Of `finishing` only square fold and trim can change, and they do so also on Cancel.
DialogResult RunModalBookletCreationDialog(const Bundle& bundle, BookletCreationParams& params,
                                           FinishingSettings& finishing, const Menu& finishingMenu);

/// For the Booklet/Watermark panel. Offers the folds only when the printer has a booklet maker.
DialogResult RunModalBookletOptionsDialog(const Bundle& bundle, BookletCreationParams& params);

/// The file name of the picture that shows the booklet's fold, layout and outlines.
QString BookletPicture(const BookletCreationParams& params);

} // namespace corvane
