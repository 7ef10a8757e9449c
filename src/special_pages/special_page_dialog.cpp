/*
 * Holds the set-up steps that the special page dialogs share: paper summaries with pictures, the
 * pages field and the picture that follows a pop-up. What must live as long as the window is
 * handed to dialog.keep().
 */
#include "special_pages/special_page_dialog.h"

#include "common/control_utilities.h"
#include "common/images.h"
#include "common/input_limiter.h"
#include "paper/stock_picture.h"
#include "paper/stock_summary.h"

namespace corvane {

void ShowJobPaper(ModalDialog& dialog, ControlID summary, ControlID picture,
                  const std::optional<Stock>& jobPaper)
{
    SetupTextViewControl(dialog[summary], kSummaryFontSize);
    // Without a job paper the summary gets no text and no picture is set up.
    if (!jobPaper)
        return;
    ShowStockSummary(dialog.bundle(), dialog[summary], &*jobPaper, JobContext::Job);
    dialog.keep(ShowStockPicture(dialog[picture], *jobPaper));
}

StockMenuCommandEventHandlerData PaperMenuData(const ModalDialog& dialog, ControlID summary,
                                               ControlID picture, Stock* paper, DialogMode mode,
                                               JobContext context)
{
    SetupTextViewControl(dialog[summary], kSummaryFontSize);
    return {dialog.bundle(), paper, mode, context, dialog[summary], dialog[picture]};
}

void SetUpPagesField(ModalDialog& dialog, ControlID field)
{
    LimitInputLengthAndCharacters(dialog[field], 0, 0, CharactersOf("0123456789, -"));
    dialog.keep(EnableWhileFilled(dialog[field], dialog.defaultButton()));
}

void ShowPictureOfChoice(ModalDialog& dialog, ControlID pane, ControlID popup, const QStringList& pictures)
{
    // Pop-up values count from 1 and list positions from 0, so value 2 takes the picture at
    // position 1. A value past the last picture gives an empty list.
    const Control choice = dialog[popup];
    dialog.keep(
        ShowPictures(dialog[pane], [choice, pictures] { return pictures.mid(choice.value() - 1, 1); }));
}

} // namespace corvane
