#include "paper/stock_library_dialog.h"

#include "common/images.h"
#include "common/layout.h"
#include "common/localization.h"
#include "common/preferences.h"
#include "common/setting_maps.h"
#include "paper/advanced_stock_selection.h"
#include "paper/papers_in_use.h"
#include "paper/printer_worker.h"
#include "paper/stock_library_browser.h"
#include "paper/stock_library_lists.h"
#include "platform/files.h"
#include "platform/standard_dialogs.h"

#include <QScopedValueRollback>

namespace corvane {

namespace {

constexpr ControlID kListView{"KPDE", 27100};
constexpr ControlID kListPopup{"KPDE", 27101};
constexpr ControlID kSearchField{"KPDE", 27102};
constexpr ControlID kNewButton{"KPDE", 27103};
constexpr ControlID kEditButton{"KPDE", 27104};
constexpr ControlID kDeleteButton{"KPDE", 27105};
constexpr ControlID kCountText{"KPDE", 27106};
constexpr ControlID kHelpButton{"KPDE", 27107};
constexpr ControlID kPreferencesButton{"KPDE", 27108};
constexpr ControlID kCloseButton{"KPDE", 27109};
constexpr ControlID kUseButton{"KPDE", 27110};
constexpr ControlID kCopyButton{"KPDE", 27111};
constexpr ControlID kProgressIndicator{"KPDE", 27123};
constexpr ControlID kRefreshButton{"KPDE", 27124};
constexpr ControlID kAddedNote{"KPDE", 27125};

constexpr FourCC kNewCommand = "SnpN";
constexpr FourCC kCopyCommand = "SnpC";
constexpr FourCC kEditCommand = "SnpE";
constexpr FourCC kDeleteCommand = "SnpD";
constexpr FourCC kPreferencesCommand = "SnpP";
constexpr FourCC kAddToMyListCommand = "Napl";
constexpr FourCC kRefreshCommand = "KbdR";

constexpr int kControlGap = 8;

constexpr SettingMap NamedPaperPaperListMap[] = {
    {"My Paper List"_key, 0, commands::MyPaperList},
    {"Printer Paper List"_key, 0, commands::PrinterPaperList},
};

/// What stands beside the list pop-up.
enum class QueryControl { None, Progress, Refresh };

/// Why the printer's papers are not listed: only a printer that may be off or out of reach is one to check.
QString QueryFailureText(const Bundle& bundle)
{
    switch (gPrinterStockQueryFailure.status) {
    case kPrinterAddressErr:
        return bundle.localized("NamedPaperAddressError"_key);
    case kPrinterSettingsErr:
        return bundle.format("NamedPaperSettingsError"_key, DisplayPath(gPrinterStockQueryFailure.file));
    default:
        return bundle.localized("NamedPaperCommError"_key);
    }
}

bool ShowsPrinterList()
{
    return CurrentPaperList() == PaperList::Printer;
}

void markStockStatus()
{
    currentStockLibraryList().markInUse(PapersInUse());
}

int RightEdge(const Control& control)
{
    return control.frame().x() + control.frame().width();
}

void PlaceAfter(const Control& control, const Control& before)
{
    TranslateView(control, RightEdge(before) + kControlGap - control.frame().x(), 0);
}

void ResizeControl(const Control& control, int dw, int dh)
{
    control.setFrame(control.frame().adjusted(0, 0, dw, dh));
}

class StockLibraryDialog {
public:
    StockLibraryDialog(const Bundle& bundle, JobContext jobContext)
        : dialog_(bundle, "StockLibrary", "NamedPaper", "paper_output/paper/db_named_paper_d.htm"),
          browser_(bundle, dialog_[kListView]), jobContext_(jobContext)
    {}

    DialogResult run(Stock& stock);

private:
    void InitializeStockLibrary(bool revealLastUsed);
    void ConfigurePropertyList(const StockLibraryPrefs& prefs);
    void installHandlers();
    void storeViewState(DialogResult result) const;

    void selectList(PaperList list);
    void setMyPaperDisplay();
    void setPrinterPaperDisplay();
    void showQueryControl(QueryControl shown);
    void showMyPaperList();
    void showPrinterPaperList();
    void openOnPrinterPaperList();
    void ask(WorkerRequest request);
    void queryEnded();

    void newPaper();
    void copyPaper();
    void editPaper();
    void runPaperDialog(DialogMode mode, Stock stock, const QString& editedUUID = {});
    void deletePapers();
    void addToMyPaperList();
    void editPreferences();

    void reload(const QString& alsoShown = {});
    void SyncToUI();
    void UpdateStockLibraryCommandButtons();
    void showSelectedAndItemCounts();
    void resized(const ResizedEvent& event);

    const Bundle& bundle() const { return dialog_.bundle(); }

    ModalDialog dialog_;
    StockLibraryBrowser browser_;
    JobContext jobContext_;
    bool allowDuplicateNames_ = true;
    bool showsCommunicationAlert_ = false;
};

DialogResult StockLibraryDialog::run(Stock& stock)
{
    if (!dialog_)
        return DialogResult::Unavailable;
    const bool named = !stock.customName().isEmpty();
    InitializeStockLibrary(named);
    const DialogResult result = dialog_.run();
    storeViewState(result);
    if (result != DialogResult::Ok)
        return result;

    if (const auto paper = browser_.soleSelection())
        stock = paper->entry().stock();
    else if (!named)
        stock = Stock();
    validateAndFixStockEntry(stock);
    return result;
}

void StockLibraryDialog::InitializeStockLibrary(bool revealLastUsed)
{
    dialog_[kRefreshButton].setImage(ImageImportManager::imageForFilename("ButtonGraphic_Refresh.gif"));
    int dx = 0;
    for (const ControlID button : {kNewButton, kCopyButton, kEditButton, kDeleteButton})
        SetControlBestRect(dialog_[button], kFitRightwards, &dx);
    SetControlBestRect(dialog_[kPreferencesButton], kFitRightwards);
    PopulatePopupButtonFromMap(bundle(), dialog_[kListPopup], NamedPaperPaperListMap, jobContext_);
    installHandlers();
    browser_.ConfigureStockLibraryListAndInstallCallbacks(jobContext_);

    const Dictionary preferences = CopyUserOrShippedPreferences(kStockLibraryFile).value_or(Dictionary());
    const auto prefs = StockLibraryPrefs::fromStored(preferences[library_keys::Preferences]);
    ConfigurePropertyList(prefs);
    browser_.setColumnWidths(preferences);

    if (!prefs.opensOnMyPaperList)
        return openOnPrinterPaperList();
    showMyPaperList();
    if (revealLastUsed)
        browser_.setSelectedRow(preferences);
}

/// The choice of list is left out, since it counts only at opening.
void StockLibraryDialog::ConfigurePropertyList(const StockLibraryPrefs& prefs)
{
    allowDuplicateNames_ = prefs.allowDuplicateNames;
    browser_.BuildDataBrowserControl(prefs);
}

void StockLibraryDialog::installHandlers()
{
    dialog_.onCommand(kNewCommand, [this] { newPaper(); });
    dialog_.onCommand(kCopyCommand, [this] { copyPaper(); });
    dialog_.onCommand(kEditCommand, [this] { editPaper(); });
    dialog_.onCommand(kDeleteCommand, [this] { deletePapers(); });
    dialog_.onCommand(kPreferencesCommand, [this] { editPreferences(); });
    dialog_.onCommand(kAddToMyListCommand, [this] { addToMyPaperList(); });
    dialog_.onCommand(commands::MyPaperList, [this] {
        if (gPrinterStockBiDiStatus == QueryState::Querying)
            SendMessageToThread(WorkerRequest::End, dialog_);
        showMyPaperList();
    });
    dialog_.onCommand(commands::PrinterPaperList, [this] { showPrinterPaperList(); });
    dialog_.onCommand(kRefreshCommand, [this] {
        selectList(PaperList::Printer);
        ask(WorkerRequest::Query);
    });

    dialog_.keep(OnCustom(dialog_, kQueryEndedEvent, [this] { queryEnded(); }));
    dialog_.keep(OnCustom(dialog_, kTickEvent, [this] { dialog_[kAddedNote].setVisible(false); }));
    dialog_.keep(On<ResizedEvent>(dialog_, [this](const ResizedEvent& event) { resized(event); }));
    dialog_.keep(On<TextEditedEvent>(dialog_[kSearchField], [this] {
        browser_.UpdateStockLibraryBrowser(dialog_[kSearchField].text());
        SyncToUI();
    }));
    dialog_.keep(On<SelectionChangedEvent>(dialog_[kListView], [this] { SyncToUI(); }));
    dialog_.keep(On<DoubleClickEvent>(dialog_[kListView], [this] {
        if (!ShowsPrinterList() && browser_.selectedCount() == 1)
            Send(dialog_, CommandEvent{commands::OK});
    }));
}

void StockLibraryDialog::storeViewState(DialogResult result) const
{
    Dictionary preferences = CopyUserPreferences(kStockLibraryFile).value_or(Dictionary());
    browser_.storeColumnWidths(preferences);
    if (result == DialogResult::Ok)
        browser_.storeSelectedRow(preferences);
    WriteUserPreferences(kStockLibraryFile, preferences, "Kept Named Paper Layout"_key);
}

/// Makes the list current and lays the window out for it, with no rows yet.
void StockLibraryDialog::selectList(PaperList list)
{
    SetCurrentPaperList(list);
    const Control popup = dialog_[kListPopup];
    popup.setValue(
        popup.menu().findCommand(ShowsPrinterList() ? commands::PrinterPaperList : commands::MyPaperList));
    browser_.clear();
    showQueryControl(QueryControl::None);
    dialog_[kAddedNote].setVisible(false);
    for (const ControlID button : {kCopyButton, kEditButton, kDeleteButton})
        dialog_[button].setVisible(!ShowsPrinterList());
    if (ShowsPrinterList())
        setPrinterPaperDisplay();
    else
        setMyPaperDisplay();
    SyncToUI();
}

void StockLibraryDialog::setMyPaperDisplay()
{
    SetLocalizedControlTitle(bundle(), "New..."_key, dialog_[kNewButton]);
    dialog_[kNewButton].setCommand(kNewCommand);
    Control before;
    for (const ControlID id : {kNewButton, kCopyButton, kEditButton, kDeleteButton}) {
        const Control button = dialog_[id];
        SetControlBestRect(button, kFitRightwards);
        if (before && button.frame().x() < RightEdge(before))
            PlaceAfter(button, before);
        before = button;
    }
}

void StockLibraryDialog::setPrinterPaperDisplay()
{
    const Control button = dialog_[kNewButton];
    SetLocalizedControlTitle(bundle(), "Add To My Paper List"_key, button);
    button.setCommand(kAddToMyListCommand);
    SetControlBestRect(button, kFitRightwards);
    PlaceAfter(dialog_[kAddedNote], button);
}

void StockLibraryDialog::showQueryControl(QueryControl shown)
{
    dialog_[kProgressIndicator].setVisible(shown == QueryControl::Progress);
    dialog_[kRefreshButton].setVisible(shown == QueryControl::Refresh);
}

void StockLibraryDialog::showMyPaperList()
{
    selectList(PaperList::User);
    // The marks that the file holds are those of an earlier job.
    markStockStatus();
    reload();
}

void StockLibraryDialog::showPrinterPaperList()
{
    PrinterStockLibraryList();
    selectList(PaperList::Printer);
    switch (gPrinterStockBiDiStatus) {
    case QueryState::Done:
        return ask(WorkerRequest::DelayedSuccess);
    case QueryState::Failed:
        return ask(WorkerRequest::Query);
    case QueryState::Querying:
        return ask(WorkerRequest::ReportState);
    case QueryState::Idle:
        return;
    }
}

void StockLibraryDialog::openOnPrinterPaperList()
{
    selectList(PaperList::Printer);
    const bool querying = gPrinterStockBiDiStatus == QueryState::Querying;
    if (querying)
        showQueryControl(QueryControl::Progress);
    if (gPrinterStockLibraryList)
        SendMessageToThread(WorkerRequest::DelayedSuccess, dialog_);
    else if (querying)
        SendMessageToThread(WorkerRequest::ReportState, dialog_);
    else if (gPrinterStockBiDiStatus == QueryState::Failed)
        showQueryControl(QueryControl::Refresh);
}

void StockLibraryDialog::ask(WorkerRequest request)
{
    showQueryControl(QueryControl::Progress);
    SendMessageToThread(request, dialog_);
}

void StockLibraryDialog::queryEnded()
{
    showQueryControl(QueryControl::None);
    RefillPrinterStockLibraryList();
    if (!ShowsPrinterList())
        return;
    const bool done = gPrinterStockBiDiStatus == QueryState::Done;
    if (done) {
        reload();
        showQueryControl(QueryControl::Refresh);
    }
    // Papers left out are not left out silently: each showing of a list that lacks some says so.
    const bool morePapers = done && gPrinterOffersMorePapers && gPrinterStockListParams;
    if ((!done || morePapers) && !showsCommunicationAlert_) {
        // Answers keep arriving while the alert is up.
        const QScopedValueRollback alerting(showsCommunicationAlert_, true);
        const auto listed = static_cast<int>(morePapers ? gPrinterStockListParams->size() : 0);
        RunAlert({.message = morePapers
                                 ? bundle().format("NamedPaperTooManyError"_key,
                                                   CreateLocalizedCFStringFromNumberWithDecimals(listed, 0))
                                 : QueryFailureText(bundle()),
                  .defaultButton = bundle().localized("OK"_key)});
    }
}

void StockLibraryDialog::newPaper()
{
    runPaperDialog(DialogMode::New, Stock());
}

void StockLibraryDialog::copyPaper()
{
    if (const auto paper = browser_.soleSelection()) {
        Stock copy = paper->entry().stock();
        copy.setCustomName(copy.customName() + ' ' + bundle().localized("CopyWatermark"_key));
        runPaperDialog(DialogMode::Copy, copy);
    }
}

void StockLibraryDialog::editPaper()
{
    if (const auto paper = browser_.soleSelection())
        runPaperDialog(DialogMode::Edit, paper->entry().stock(), paper->uuid());
}

void StockLibraryDialog::runPaperDialog(DialogMode mode, Stock stock, const QString& editedUUID)
{
    StockLibraryList& list = currentStockLibraryList();
    const QString formerName = stock.customName();
    bool replace = false;
    if (RunModalNamedPaperStockSelection(bundle(), mode, jobContext_, stock,
                                         allowDuplicateNames_ ? nullptr : &list, replace) != DialogResult::Ok)
        return;

    StockLibrary entry = EntryForStock(stock);
    entry.setUUID(editedUUID);
    // Going by a name that was kept could hit a namesake from the time when duplicates were allowed.
    const bool keptName =
        mode == DialogMode::Edit && stock.customName().compare(formerName, Qt::CaseInsensitive) == 0;
    QString added;
    if (replace && !allowDuplicateNames_ && !keptName)
        list.replace(entry);
    else if (mode == DialogMode::Edit)
        list.update(editedUUID, entry);
    else
        added = list.add(entry);
    reload(added);
}

void StockLibraryDialog::deletePapers()
{
    QStringList uuids;
    for (const PaperRow& paper : browser_.selection())
        uuids += paper.uuid();
    currentStockLibraryList().remove(uuids);
    reload();
}

void StockLibraryDialog::addToMyPaperList()
{
    const std::vector<PaperRow> papers = browser_.selection();
    if (papers.empty())
        return;
    dialog_[kAddedNote].setVisible(true);
    StockLibraryList& list = UserStockLibraryList();
    const StockLibraryList::Batch batch(list);
    for (const PaperRow& paper : papers) {
        const QString& name = paper.entry().stock().customName();
        if (allowDuplicateNames_ || !list.isDuplicate(name))
            list.add(paper.entry());
        else if (ConfirmReplaceNamedPaper(bundle(), name))
            list.replace(paper.entry());
    }
    SendMessageToThread(WorkerRequest::Tick, dialog_);
}

void StockLibraryDialog::editPreferences()
{
    if (RunModalStockLibraryPrefsNameDialog(bundle()) == DialogResult::Ok)
        ConfigurePropertyList(ReadStockLibraryPrefs());
}

void StockLibraryDialog::reload(const QString& alsoShown)
{
    browser_.load(currentStockLibraryList(), alsoShown);
    SyncToUI();
}

void StockLibraryDialog::SyncToUI()
{
    UpdateStockLibraryCommandButtons();
    showSelectedAndItemCounts();
}

void StockLibraryDialog::UpdateStockLibraryCommandButtons()
{
    const bool any = browser_.selectedCount() > 0;
    const auto paper = browser_.soleSelection();
    const auto is = [&paper](EntryStatus status) { return paper && paper->entry().status() == status; };
    dialog_[kNewButton].setEnabled(any || !ShowsPrinterList());
    dialog_[kCopyButton].setEnabled(paper.has_value());
    dialog_[kEditButton].setEnabled(is(EntryStatus::NotInUse));
    dialog_[kDeleteButton].setEnabled(any);
    dialog_[kUseButton].setEnabled(is(EntryStatus::NotInUse) || is(EntryStatus::UnsupportedAttributes));
}

void StockLibraryDialog::showSelectedAndItemCounts()
{
    const Control text = dialog_[kCountText];
    text.setText(Format("%d %@/%d %@", browser_.selectedCount(), bundle().localized("Selected"_key),
                        browser_.rowCount(), bundle().localized("Items"_key)));
    SetControlBestRect(text, kFitLeftwards);
}

void StockLibraryDialog::resized(const ResizedEvent& event)
{
    for (const ControlID control : {kUseButton, kCloseButton, kCountText})
        TranslateView(dialog_[control], event.dx, event.dy);
    TranslateView(dialog_[kSearchField], event.dx, 0);
    for (const ControlID control :
         {kNewButton, kCopyButton, kEditButton, kDeleteButton, kPreferencesButton, kHelpButton, kAddedNote})
        TranslateView(dialog_[control], 0, event.dy);
    ResizeControl(dialog_[kListView], event.dx, event.dy);
}

} // namespace

DialogResult RunModalStockLibraryDialog(const Bundle& bundle, JobContext jobContext, Stock& stock)
{
    return StockLibraryDialog(bundle, jobContext).run(stock);
}

void validateAndFixStockEntry(Stock& stock)
{
    bool changed = false;
    const auto unsetUnless = [&](bool offered, void (Stock::*set)(int)) {
        if (!offered)
            (stock.*set)(kPrinterDefaultValue);
        changed |= !offered;
    };
    const OfferedValues offered = OfferedValuesOf(stock);
    unsetUnless(offered.color, &Stock::setColor);
    unsetUnless(offered.type, &Stock::setType);
    unsetUnless(offered.punched, &Stock::setPunched);
    unsetUnless(offered.weight, &Stock::setWeight);
    unsetUnless(offered.sidesCoated, &Stock::setCoatingType);
    unsetUnless(offered.finish, &Stock::setFinish);
    unsetUnless(offered.grain, &Stock::setGrain);
    if (changed) {
        stock.setCustomName({});
        stock.setCustomNameOnly(false);
    }
}

OSStatus StockLibraryDrawEventHandler(const DrawEvent& event, const Control& inUseLegend,
                                      const Control& unsupportedLegend)
{
    if (event.control == inUseLegend)
        DrawImage("NamedPaper_InUse.gif", event);
    else if (event.control == unsupportedLegend)
        DrawImage("NamedPaper_Unsupported.gif", event);
    else
        return eventNotHandledErr;
    return noErr;
}

} // namespace corvane
