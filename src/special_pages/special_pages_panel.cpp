/*
 * Runs the print dialog panel that lists a job's special pages and lets the user add, edit,
 * delete, reorder and undo them. Prolog finds the bundle, Initialize takes the pane and reads the
 * ticket through Sync, and Open loads the controls, which needs all of these. Each button's action
 * works on context_.pages, and UpdateSpecialPagesSummary then rebuilds the rows, the list and the
 * state of the buttons. The pages are written to the ticket when Sync is called without
 * reinitialize.
 */
#include "special_pages/special_pages_panel.h"

#include "common/images.h"
#include "common/keys.h"
#include "common/layout.h"
#include "common/panel.h"
#include "model/booklet_layout.h"
#include "paper/papers_in_use.h"
#include "platform/list_view.h"
#include "platform/standard_dialogs.h"
#include "special_pages/covers_dialog.h"
#include "special_pages/exceptions_dialog.h"
#include "special_pages/inserts_dialog.h"
#include "special_pages/special_page_summary.h"

#include <cstdio>
#include <functional>
#include <utility>

namespace corvane {

namespace {

constexpr ControlID kView{"KPDE", 1};
constexpr ControlID kAddCovers{"KPDE", 100};
constexpr ControlID kAddInserts{"KPDE", 200};
constexpr ControlID kAddExceptions{"KPDE", 300};
constexpr ControlID kList{"KPDE", 1000};
constexpr ControlID kEdit{"KPDE", 1200};
constexpr ControlID kDelete{"KPDE", 1300};
constexpr ControlID kDeleteAll{"KPDE", 1400};
constexpr ControlID kUndo{"KPDE", 1500};
constexpr ControlID kMoveUp{"KPDE", 1600};
constexpr ControlID kMoveDown{"KPDE", 1700};

struct Column {
    FourCC id;
    StringKey title;
    QString (*text)(const SpecialPageRow&, const Bundle&);
};

// The ids tie the columns to the cell callback, which looks up the text function by id. "ATTR" is
// also named where the list is set up, so the two must agree.
constexpr Column kColumns[] = {
    {"PAGE", "Page(s)"_key, SpecialPagePagesText},
    {"TYPE", "Type Title"_key, SpecialPageTypeText},
    {"ATTR", "Attributes Title"_key, CopySpecialPageSummary},
};

OSStatus ReportFailure(const char* line, OSStatus status)
{
    std::puts(line);
    return status;
}

struct SpecialPagesContext {
    SpecialPages pages;
    /// The pages before the last change. Changing the covers in their dialog does not count as one.
    std::optional<SpecialPages> undo;
    std::optional<Stock> jobPaper;
};

class SpecialPagesPanel : public Panel {
public:
    static constexpr OSStatus kSyncRefusal = kNoContextErr;

    PanelDescription Prolog() override;
    OSStatus Initialize(const Control& parentPane, PrintSession& session) override;
    OSStatus Sync(PrintSession& session, bool reinitialize) override;
    OSStatus Open() override;
    OSStatus Terminate(OSStatus status) override;

private:
    OSStatus loadView();
    void InitializeSpecialPages();
    void ConfigureSpecialPagesListAndInstallCallbacks();
    ListCell SpecialPagesListItemDataCallback(ItemID item, FourCC column) const;

    /// Must follow every change of the pages, since the rows point into them.
    void UpdateSpecialPagesSummary();
    void UpdateSpecialPagesCommandButtons() const;
    void UpdateSpecialPagesUI() const;
    bool isLayoutNUp() const { return (*ticket_)[keys::PMLayoutNUp].boolean().value_or(false); }

    void addCovers() { editCovers(DialogMode::New); }
    void addInserts();
    void addExceptions();
    void editSelection();
    void editCovers(DialogMode mode);
    void editInsert(const Insert* insert);
    void editException(const ExceptionPage* range);
    template <class Page>
    void apply(SpecialPageList<Page>& list, const Page* replaced, std::vector<Page> pages);

    void SaveUndoState() { context_.undo.emplace(context_.pages); }
    void PerformUndo();
    bool confirmDeletion(StringKey question) const;
    void DeleteSelectedSpecialPages();
    void DeleteAllSpecialPages();
    void moveUp();
    void moveDown();

    Bundle bundle_;
    Control pane_;
    ListView list_;
    bool opened_ = false;
    // Comes from the session and is fetched anew by each Sync. Null until the first one finds a
    // ticket.
    Ticket* ticket_ = nullptr;
    SpecialPagesContext context_;
    // Holds pointers into context_.pages, so it can be stale from a change of the pages until the
    // next UpdateSpecialPagesSummary().
    QHash<ItemID, SpecialPageRow> rows_;
    PaperUse paperUse_{PaperUser::SpecialPages, [this] { return context_.pages.papers(); }};
    // Declared last and so destroyed first, before the members that the handlers use.
    EventHandlers handlers_;
};

PanelDescription SpecialPagesPanel::Prolog()
{
    bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    return {.title = bundle_.localized("SpecialPagesTitle"_key)};
}

OSStatus SpecialPagesPanel::Initialize(const Control& parentPane, PrintSession& session)
{
    if (!parentPane)
        return kNoContextErr;
    pane_ = parentPane;
    return Sync(session, true);
}

// Works in two directions. With reinitialize the ticket replaces the panel's pages; without it the
// panel's pages are written to the ticket. Either way the ticket pointer and the Add buttons are
// brought up to date first.
OSStatus SpecialPagesPanel::Sync(PrintSession& session, bool reinitialize)
{
    Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
    if (!ticket)
        return kInvalidParameterErr;
    ticket_ = ticket;
    UpdateSpecialPagesUI();

    if (!reinitialize) {
        WriteSpecialPages(*ticket, context_.pages);
        return noErr;
    }
    context_.pages = ReadSpecialPages(*ticket);
    const auto jobStock = (*ticket)[keys::JobLevelStock].dictionary();
    context_.jobPaper = jobStock ? std::optional(Stock(*jobStock)) : std::nullopt;
    // The old selection must not carry over to pages just read, and UpdateSpecialPagesSummary()
    // would otherwise restore it.
    list_.select({});
    UpdateSpecialPagesSummary();
    // The pages are already read and listed at this point, so a ticket without a job paper still
    // fills the panel. The dialogs then have no job paper to show for comparison.
    return jobStock ? noErr : kKeyNotFoundErr;
}

OSStatus SpecialPagesPanel::Open()
{
    if (!ticket_)
        return kNoContextErr;
    // The flag is set before loading, so the view is loaded at most once. A second Open gets
    // kNoContextErr, even when the first load failed.
    const OSStatus status = std::exchange(opened_, true) ? kNoContextErr : loadView();
    // Sync has already run once before the view was loaded, so the state of the Add buttons is set
    // again afterwards.
    UpdateSpecialPagesUI();
    return status;
}

OSStatus SpecialPagesPanel::Terminate(OSStatus /*status*/)
{
    // The list outlives the panel.
    list_.setRows({});
    // The source is bound to this object, so a list that still held it could call into a panel
    // that is gone.
    list_.setSource({});
    return noErr;
}

OSStatus SpecialPagesPanel::loadView()
{
    const NibWindow nib(bundle_, "SpecialPages", "SpecialPages");
    if (nib.status() == kNibNotFoundErr)
        return ReportFailure("!! Failed to load nib from bundle.", nib.status());
    if (!nib)
        return ReportFailure("!! Failed to create window from nib.", nib.status());
    if (!nib[kView])
        return ReportFailure("!! Failed to get user pane control reference.", kControlNotFoundErr);
    // The controls have to be in pane_ before InitializeSpecialPages() looks them up there.
    EmbedCentered(nib[kView], pane_);
    InitializeSpecialPages();
    return noErr;
}

void SpecialPagesPanel::InitializeSpecialPages()
{
    struct Button {
        ControlID id;
        const char* icon;
        void (SpecialPagesPanel::*action)();
    };
    // Static because the hit handlers keep a reference to their entry long after this function has
    // returned.
    static constexpr Button buttons[] = {
        {kAddCovers, "ButtonGraphic_AddCovers.icns", &SpecialPagesPanel::addCovers},
        {kAddInserts, "ButtonGraphic_AddInserts.icns", &SpecialPagesPanel::addInserts},
        {kAddExceptions, "ButtonGraphic_AddExceptions.icns", &SpecialPagesPanel::addExceptions},
        {kEdit, "ButtonGraphic_Edit.icns", &SpecialPagesPanel::editSelection},
        {kDelete, "ButtonGraphic_Delete.icns", &SpecialPagesPanel::DeleteSelectedSpecialPages},
        {kDeleteAll, "ButtonGraphic_DeleteAll.icns", &SpecialPagesPanel::DeleteAllSpecialPages},
        {kUndo, "ButtonGraphic_Undo.icns", &SpecialPagesPanel::PerformUndo},
        {kMoveUp, "ButtonGraphic_Move_Up.icns", &SpecialPagesPanel::moveUp},
        {kMoveDown, "ButtonGraphic_Move_Down.icns", &SpecialPagesPanel::moveDown},
    };
    // Reading an icon family loads every image plug-in, so the icons wait until the panel is first seen.
    handlers_ += On<DrawEvent>(pane_, [this, hasIcons = false]() mutable {
        if (std::exchange(hasIcons, true))
            return;
        for (const Button& button : buttons)
            pane_[button.id].setImage(ImageImportManager::iconForFilename(button.icon));
    });
    for (const Button& button : buttons) {
        handlers_ += OnHit(pane_[button.id], [this, &button] {
            (this->*button.action)();
            // Follows each action at once, because the action may have moved or deleted the pages
            // that rows_ points to.
            UpdateSpecialPagesSummary();
            return noErr;
        });
    }
    ConfigureSpecialPagesListAndInstallCallbacks();
    UpdateSpecialPagesSummary();
}

void SpecialPagesPanel::ConfigureSpecialPagesListAndInstallCallbacks()
{
    list_ = ListView(pane_[kList]);
    for (const Column& column : kColumns)
        list_.setColumnTitle(column.id, bundle_.localized(column.title));
    list_.setSource({.cell = std::bind_front(&SpecialPagesPanel::SpecialPagesListItemDataCallback, this)});
    // Rather than cut a long text at its end, the column grows, so that the whole text can be scrolled to.
    list_.fitToLongestText("ATTR");
    handlers_ += On<SelectionChangedEvent>(list_, [this] { UpdateSpecialPagesCommandButtons(); });
}

ListCell SpecialPagesPanel::SpecialPagesListItemDataCallback(ItemID item, FourCC column) const
{
    const auto row = rows_.constFind(item);
    const Column* found = std::ranges::find(kColumns, column, &Column::id);
    if (row == rows_.cend() || found == std::end(kColumns))
        return {};
    return {found->text(*row, bundle_)};
}

void SpecialPagesPanel::UpdateSpecialPagesSummary()
{
    std::vector<ItemID> items;
    rows_.clear();
    for (const SpecialPageRow& row : context_.pages.rows()) {
        items.push_back(row.id);
        rows_.insert(row.id, row);
    }
    // Rows keep their selection across every change, Undo too, while their pages are still listed: the user
    // goes on with the row that was worked on rather than with none.
    const std::vector<ItemID> selection = list_.selection();
    // rows_ is complete by now, so the cell callback can find each new item. The selection was
    // read beforehand, since setting new rows may lose it.
    list_.setRows(std::move(items));
    list_.select(selection);
    UpdateSpecialPagesCommandButtons();
}

void SpecialPagesPanel::UpdateSpecialPagesCommandButtons() const
{
    const std::vector<ItemID> selection = list_.selection();
    const InsertList& inserts = context_.pages.inserts;
    pane_[kEdit].setEnabled(selection.size() == 1);
    pane_[kDelete].setEnabled(!selection.empty());
    pane_[kDeleteAll].setEnabled(!context_.pages.isEmpty());
    // The last selected row alone decides whether the Move buttons are enabled, and an empty
    // selection is ruled out before back() is called.
    pane_[kMoveUp].setEnabled(!selection.empty() && inserts.canPromote(selection.back()));
    pane_[kMoveDown].setEnabled(!selection.empty() && inserts.canDemote(selection.back()));
    pane_[kUndo].setEnabled(context_.undo.has_value());
}

// Reads through ticket_, so Sync and Open call it only once that is known not to be null.
void SpecialPagesPanel::UpdateSpecialPagesUI() const
{
    // With several pages on a sheet, a page cannot have a sheet of its own or one after it.
    const bool onePagePerSide = !isLayoutNUp() && !HasBookletLayout(*ticket_);
    pane_[kAddInserts].setEnabled(onePagePerSide);
    pane_[kAddExceptions].setEnabled(onePagePerSide);
}

// The print dialog can turn N-up on without a Sync, so both look again.

void SpecialPagesPanel::addInserts()
{
    if (isLayoutNUp())
        pane_[kAddInserts].setEnabled(false);
    else
        editInsert(nullptr);
}

void SpecialPagesPanel::addExceptions()
{
    if (isLayoutNUp())
        pane_[kAddExceptions].setEnabled(false);
    else
        editException(nullptr);
}

void SpecialPagesPanel::editSelection()
{
    const std::vector<ItemID> selection = list_.selection();
    if (selection.empty())
        return;
    // The row is a copy, but its pointer still leads into context_.pages, which the edit functions
    // leave unchanged until their dialog has returned. What is neither insert nor exception is a
    // cover, and the covers are edited together.
    const SpecialPageRow row = rows_.value(selection.front());
    if (const auto* insert = row.as<Insert>())
        editInsert(insert);
    else if (const auto* range = row.as<ExceptionPage>())
        editException(range);
    else
        editCovers(DialogMode::Edit);
}

void SpecialPagesPanel::editCovers(DialogMode mode)
{
    // The dialog works on a copy, so Cancel leaves the covers of the panel untouched.
    Covers covers = context_.pages.covers;
    if (RunModalCoversDialog(bundle_, mode, context_.jobPaper, *ticket_, covers) == DialogResult::Ok)
        context_.pages.covers = std::move(covers);
}

// With null for the insert this adds, otherwise it edits. One insert can turn into several, such
// as when "4" is changed to "4-6".
void SpecialPagesPanel::editInsert(const Insert* insert)
{
    std::vector<Insert> inserts;
    if (RunModalInsertsDialog(bundle_, context_.jobPaper, insert, inserts) == DialogResult::Ok)
        apply(context_.pages.inserts, insert, std::move(inserts));
}

void SpecialPagesPanel::editException(const ExceptionPage* range)
{
    std::vector<ExceptionPage> ranges;
    if (RunModalExceptionsDialog(bundle_, context_.jobPaper, *ticket_, range, ranges) == DialogResult::Ok)
        apply(context_.pages.exceptions, range, std::move(ranges));
}

// The undo copy is taken before the list changes. An edited page gives way to all the pages that
// came from the dialog. `replaced` points into the list, so it must not be used after update().
template <class Page>
void SpecialPagesPanel::apply(SpecialPageList<Page>& list, const Page* replaced, std::vector<Page> pages)
{
    SaveUndoState();
    if (replaced)
        list.update(replaced->id(), std::move(pages));
    else
        list.add(std::move(pages));
}

void SpecialPagesPanel::PerformUndo()
{
    // Taking the copy out leaves undo empty: there is one step back and no redo, and the Undo
    // button is disabled by the update that follows the action.
    if (auto undo = std::exchange(context_.undo, std::nullopt))
        context_.pages = std::move(*undo);
}

bool SpecialPagesPanel::confirmDeletion(StringKey question) const
{
    // No is the default button, so pressing Return keeps the pages. Only the alternate answer,
    // Yes, counts as consent.
    return RunAlert({.message = bundle_.localized("Delete Special Pages Title"_key),
                     .explanation = bundle_.localized(question),
                     .defaultButton = bundle_.localized("No Command"_key),
                     .alternateButton = bundle_.localized("Yes Command"_key)}) == AlertAnswer::Alternate;
}

void SpecialPagesPanel::DeleteSelectedSpecialPages()
{
    SaveUndoState();
    const std::vector<ItemID> selection = list_.selection();
    if (confirmDeletion("Delete Selected Special Pages"_key))
        context_.pages.remove({selection.begin(), selection.end()});
}

void SpecialPagesPanel::DeleteAllSpecialPages()
{
    SaveUndoState();
    if (confirmDeletion("Delete All Special Pages"_key))
        context_.pages = {};
}

void SpecialPagesPanel::moveUp()
{
    SaveUndoState();
    // Goes from the top, so that neighbours move together: with B and C selected in A, B, C, first
    // B passes A, then C passes A, giving B, C, A.
    for (const ItemID insert : list_.selection())
        context_.pages.inserts.promote(insert);
}

void SpecialPagesPanel::moveDown()
{
    SaveUndoState();
    // From the bottom, or two neighbours would only change places twice.
    std::vector<ItemID> selection = list_.selection();
    // With A and B selected in A, B, C, moving B first gives A, C, B, and moving A then gives C,
    // A, B.
    std::ranges::reverse(selection);
    for (const ItemID insert : selection)
        context_.pages.inserts.demote(insert);
}

} // namespace

// The only way in from outside, since the panel class itself is private to this file.
OSStatus GetSpecialPagesPanelInterface(const PanelInterface** out)
{
    return GetPanelInterface<SpecialPagesPanel>(out);
}

} // namespace corvane
