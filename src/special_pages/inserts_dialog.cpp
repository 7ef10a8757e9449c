/*
 * Asks for the place, quantity and paper of inserted sheets and turns the answer into Insert
 * records. RunModalInsertsDialog builds the window, then an InsertsDialog that wires the controls
 * and fills them from the edited insert or from defaults. While the dialog runs, the position
 * pop-up governs the pages field, its labels and the picture. OK goes through apply(), which
 * parses the pages, checks the quantity and fills the caller's vector only once both are good.
 */
#include "special_pages/inserts_dialog.h"

#include "common/localization.h"
#include "controls/spin_control.h"
#include "platform/standard_dialogs.h"
#include "special_pages/page_ranges.h"
#include "special_pages/special_page_dialog.h"

namespace corvane {

namespace {

constexpr ControlID kPositionPopup{"KPDE", 4100};
constexpr ControlID kPositionPicture{"KPDE", 4101};
constexpr ControlID kQuantityField{"KPDE", 4110};
constexpr ControlID kQuantityArrows{"KPDE", 4111};
constexpr ControlID kPagesField{"KPDE", 4120};
constexpr ControlID kPagesLabel{"KPDE", 4121};
constexpr ControlID kPagesInstructions{"KPDE", 4122};
constexpr ControlID kPaperSummary{"KPDE", 4130};
constexpr ControlID kPaperButton{"KPDE", 4135};
constexpr ControlID kPaperPicture{"KPDE", 4136};
constexpr ControlID kJobPaperSummary{"KPDE", 4140};
constexpr ControlID kJobPaperPicture{"KPDE", 4141};

constexpr FourCC kPositionCommand = "Iopt";

constexpr int kFewestSheets = 1, kMostSheets = 9999999;
constexpr int kInsertAfterPages = 1, kInsertBeforeFirstPage = 2;

constexpr SettingMap InsertOptionsMap[] = {
    {"After Page"_key, kInsertAfterPages},
    {"SpecialPageSummaryBefore1"_key, kInsertBeforeFirstPage},
};

class InsertsDialog {
public:
    InsertsDialog(ModalDialog& dialog, const Insert* edited);

    /// False after telling the user what is wrong.
    bool apply(std::vector<Insert>& inserts);

private:
    bool isBeforeFirstPage() const;
    void showPosition(int position) const;
    void positionChosen() const;
    void DefaultInserts();

    ModalDialog& dialog_;
    // paperMenu_ is built with a pointer to this stock, so the stock stays declared before it.
    Stock paper_;
    SpinControl quantity_;
    StockMenuButton paperMenu_;
};

InsertsDialog::InsertsDialog(ModalDialog& dialog, const Insert* edited)
    : dialog_(dialog), paper_(edited ? edited->stock() : Stock()),
      quantity_(dialog[kQuantityArrows], kFewestSheets, kMostSheets, SpinControl::ReturnKey::Refused),
      paperMenu_(dialog[kPaperButton],
                 PaperMenuData(dialog, kPaperSummary, kPaperPicture, &paper_,
                               edited ? DialogMode::Edit : DialogMode::New, JobContext::Insert))
{
    PopulatePopupButtonFromMap(dialog.bundle(), dialog[kPositionPopup], InsertOptionsMap, JobContext::Insert,
                               kPositionCommand);
    // Pictures are picked by item position, so they have to stay in the order of the pop-up's
    // items.
    ShowPictureOfChoice(
        dialog, kPositionPicture, kPositionPopup,
        {"SpclPgs_InsertsOptions-AfterPage(s).gif", "SpclPgs_InsertsOptions-BeforePage1.gif"});
    SetUpPagesField(dialog, kPagesField);
    dialog.onCommand(kPositionCommand, [this] { positionChosen(); });
    dialog.onCommand(commands::Defaults, [this] { DefaultInserts(); });

    if (edited) {
        dialog[kPagesField].setText(QString::number(edited->startPage()));
        // Comes after the text is set, because showPosition() empties the field again for an
        // insert before page 1.
        showPosition(edited->startPage() == kBeforeFirstPage ? kInsertBeforeFirstPage : kInsertAfterPages);
        quantity_.setValue(edited->quantity());
    } else {
        DefaultInserts();
        // DefaultInserts() has just emptied the pages field, so there is nothing to accept until
        // the user types a page or chooses the place before page 1.
        dialog.defaultButton().setEnabled(false);
    }
    // The pages field is disabled for an insert before the first page, so typing starts in the
    // quantity instead.
    dialog[isBeforeFirstPage() ? kQuantityField : kPagesField].focus();
}

bool InsertsDialog::apply(std::vector<Insert>& inserts)
{
    // The place before the first page needs no text and skips the parser. Otherwise each page gets
    // a range of its own, so "3-5" makes three inserts, at 3, 4 and 5, with the same quantity and
    // paper.
    const PageRanges pages =
        isBeforeFirstPage()
            ? PageRanges{noErr, {{kBeforeFirstPage, 1}}}
            : CreatePageRangesBySeparatingString(dialog_[kPagesField].text(), PageRecords::OnePerPage);
    if (pages.status != noErr) {
        SpecialPagesUserNotification(pages.status, dialog_.bundle());
        return false;
    }
    if (!quantity_.isInputValid()) {
        // A quantity outside the limits is not stored unseen: the first OK beeps and shows the limited
        // quantity, and the next OK stores it.
        Beep();
        quantity_.setValue(quantity_.value());
        dialog_[kQuantityField].focus();
        return false;
    }

    // Reached only after both checks have passed, so a refused OK leaves the caller's vector as it
    // was.
    inserts.clear();
    for (const PageRange& page : pages.ranges) {
        Insert& insert = inserts.emplace_back();
        insert.setStartPage(page.firstPage);
        insert.setQuantity(quantity_.value());
        insert.stock() = paper_;
    }
    return true;
}

bool InsertsDialog::isBeforeFirstPage() const
{
    return GetPopupButtonTicketValue(dialog_[kPositionPopup]) == kInsertBeforeFirstPage;
}

// Sets the pop-up first, since isBeforeFirstPage() reads the answer back from it for the steps
// that follow.
void InsertsDialog::showPosition(int position) const
{
    SetPopupButtonToTicketValue(dialog_[kPositionPopup], position);
    if (isBeforeFirstPage())
        dialog_[kPagesField].setText({});
    for (const ControlID control : {kPagesField, kPagesLabel, kPagesInstructions})
        dialog_[control].setEnabled(!isBeforeFirstPage());
    dialog_[kPositionPicture].redraw();
}

void InsertsDialog::positionChosen() const
{
    showPosition(GetPopupButtonTicketValue(dialog_[kPositionPopup]));
    // The pages field may rightly be empty here, so OK is set by hand rather than left to follow
    // the text.
    dialog_.defaultButton().setEnabled(isBeforeFirstPage() || !dialog_[kPagesField].text().isEmpty());
}

void InsertsDialog::DefaultInserts()
{
    DefaultStock(paper_, JobContext::Insert);
    paperMenu_.refresh();
    quantity_.setValue(kFewestSheets);
    dialog_[kPagesField].setText({});
    showPosition(kInsertAfterPages);
}

} // namespace

DialogResult RunModalInsertsDialog(const Bundle& bundle, const std::optional<Stock>& jobPaper,
                                   const Insert* edited, std::vector<Insert>& inserts)
{
    ModalDialog dialog(bundle, "SpecialPages", "Inserts", "special_pages/db_add_inserts_d.html");
    SetLocalizedWindowTitle(bundle, edited ? "InsertsDialogTitleEdit"_key : "InsertsDialogTitleAdd"_key,
                            dialog);
    ShowJobPaper(dialog, kJobPaperSummary, kJobPaperPicture, jobPaper);
    // Declared after the dialog whose handlers call into it, and alive until run() returns.
    InsertsDialog controls(dialog, edited);
    dialog.validateWith([&] { return controls.apply(inserts); });
    return dialog.run();
}

} // namespace corvane
