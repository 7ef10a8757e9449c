#include "shell/panteo.h"

#include "common/device_profile.h"
#include "common/display_help.h"
#include "common/layout.h"
#include "common/ppd.h"
#include "common/utilities.h"
#include "model/booklet_layout.h"
#include "paper/printer_worker.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/property_list.h"
#include "shell/installed_features.h"
#include "shell/shell_items.h"

namespace corvane {

PanteoContext* gContext = nullptr;

namespace {

constexpr const char* PanelInterfaces[] = {
    "GetPaperOutputPanelInterface", "GetSpecialPagesPanelInterface",     "GetImageOptionsPanelInterface",
    "GetJobNotesPanelInterface",    "GetBookletWatermarkPanelInterface", "GetAdvancedPanelInterface",
};

constexpr std::string_view kManufacturer = "Corvane";

constexpr ControlID kShellView{"Kshl", 10};
constexpr ControlID kPanelArea{"Kshl", 15};
constexpr ControlID kPanelPopup{"Kshl", 16};
constexpr ControlID kPanelContainer{"Kshl", 17};
constexpr ControlID kPreviousButton{"Kshl", 1966};
constexpr ControlID kNextButton{"Kshl", 1967};
constexpr FourCC kPanelPaneSignature = "KSgb";

constexpr FourCC kNextPanelCommand = "KFup";
constexpr FourCC kPreviousPanelCommand = "KFdn";

/// The panel shown last, in this dialog session or an earlier one.
int lastTabIndex = 0;
/// The panel that Open shows.
int gSelectedPanel = 0;

NibWindow LoadShellWindow(const Bundle& bundle)
{
    return NibWindow(bundle, "Panteo", "Window");
}

void SetButtonPicture(const Control& button, const QString& name)
{
    const QImage picture = ImageImportManager::imageForFilename(name);
    button.setImage(picture);
    button.setVisible(!picture.isNull());
}

} // namespace

PanelDescription PanteoContext::Prolog()
{
    bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    gBundle = bundle_;
    gContext = this;
    gSelectedPanel = 0;
    LoadBuiltInPanels();
    return {.creator = "pde ",
            .kind = kPanteoKind,
            .title = bundle_.localized("Panteo"_key, "Panteo"),
            .maxH = 540,
            .maxV = 491};
}

void PanteoContext::LoadBuiltInPanels()
{
    for (const char* name : PanelInterfaces) {
        const PanelInterface* panel = nullptr;
        if (auto* getter = bundle_.function<PanelGetter>(name))
            getter(&panel);
        void* context = nullptr;
        PanelDescription description;
        if (!panel || !panel->table || panel->table->Prolog(&context, &description) != noErr)
            continue;
        panels_.push_back({.table = *panel->table,
                           .context = context,
                           .title = description.title,
                           .kind = description.kind,
                           .index = static_cast<int>(panels_.size()) + 1});
    }
}

OSStatus PanteoContext::Initialize(const Control& parentPane, PrintSession& session)
{
    ppd_file_t* ppd = PPDGetCurrent();
    if (!ppd || !ppd->manufacturer || ppd->manufacturer != kManufacturer) {
        Log("Initialize()::GetTicketFromSession() failed.\n");
        return kNoContextErr;
    }
    KDPInitialize();
    LoadInstallableOptions(ppd, InstalledFeatures);

    parentPane_ = parentPane;
    session_ = &session;
    parentPane_.window().defaultButton().setProperty(kPanteoBundleProperty, bundle_);
    RegisterMyHelpBook();
    installDialogHandlers();
    if (const OSStatus status = createPanes(); status != noErr)
        return status;
    return Sync(session, true);
}

OSStatus PanteoContext::RegisterMyHelpBook() const
{
    return bundle_ ? RegisterHelpBook(bundle_) : noErr;
}

void PanteoContext::installDialogHandlers()
{
    const Window window = parentPane_.window();
    const auto targets = RunningOn105OrLater() ? std::vector<Control>{window}
                                               : std::vector{window.defaultButton(), window.cancelButton()};
    for (const Control& target : targets) {
        handlers_ += OnHit(target, [this](const HitEvent& hit) { return handleHit(hit); });
        handlers_ +=
            On<CommandEvent>(target, [this](const CommandEvent& command) { return handleCommand(command); });
    }
}

OSStatus PanteoContext::createPanes()
{
    const NibWindow nib = LoadShellWindow(bundle_);
    if (!nib) {
        Log(nib.status() == kNibNotFoundErr ? "Initialize()::CreateNibReferenceWithCFBundle() failed.\n"
                                            : "Initialize()::CreateWindowFromNib() failed.\n");
        return kNoContextErr;
    }
    for (PanelEntry& panel : panels_) {
        panel.pane = Control::createUserPane(parentPane_, nib[kPanelContainer].frame());
        panel.pane.setID({kPanelPaneSignature, panel.index});
        panel.pane.setVisible(false);
        panel.table.Initialize(panel.context, &panel.pane, session_);
    }
    return noErr;
}

OSStatus PanteoContext::Sync(PrintSession& session, bool reinitialize)
{
    // The panel that the user worked on last has the last word on the items that panels share.
    for (const bool shownLast : {false, true}) {
        for (const PanelEntry& panel : panels_) {
            if ((panel.index == lastTabIndex) == shownLast)
                panel.table.Sync(panel.context, &session, reinitialize);
        }
    }
    if (Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket); ticket && !reinitialize) {
        // Of the panels' booklet items the shell settles only PMDuplexing; the back cover is the panels' own.
        SettleBookletDuplexing(*ticket);
        WriteShellItems(*ticket, ClientInformation::ofThisMachine());
    }
    return noErr;
}

void PanteoContext::GetSummaryText(QStringList& titles, QStringList& summaries)
{
    for (const PanelEntry& panel : panels_)
        panel.table.GetSummaryText(panel.context, &titles, &summaries);
}

OSStatus PanteoContext::Open()
{
    handlersWhileOpen_ = On<CommandEvent>(
        parentPane_.window(), [this](const CommandEvent& command) { return handleCommand(command); });
    startWorker();
    if (!std::exchange(opened_, true)) {
        images_.emplace(bundle_.resourcePath());
        loadView();
        gSelectedPanel = std::max(gSelectedPanel, 1);
    }
    for (const PanelEntry& panel : panels_)
        panel.table.Open(panel.context);
    selectPanel(gSelectedPanel);
    return noErr;
}

/// At every Open, since choosing another pane of the print dialog closes this one and with it the worker.
void PanteoContext::startWorker()
{
    const Window window = parentPane_.window();
    handlersWhileOpen_ += OnCustom(window, kQueryEndedEvent, [] {
        RefillPrinterStockLibraryList();
        return noErr;
    });
    const auto printer =
        session_ ? PrinterAddressFromDeviceURI(session_->currentPrinter.deviceURI) : std::nullopt;
    if (printer)
        MySpawnThread(bundle_, *printer, window);
}

void PanteoContext::loadView()
{
    const NibWindow nib = LoadShellWindow(bundle_);
    view_ = nib[kShellView];
    EmbedCentered(view_, parentPane_);
    TranslateView(view_, std::max(-view_.frame().x(), 0), 0);

    const Menu titles = view_[kPanelPopup].menu();
    titles.clear();
    for (const PanelEntry& panel : panels_) {
        titles.append({.text = panel.title});
        EmbedCentered(panel.pane, view_[kPanelContainer]);
        panel.pane.setVisible(false);
    }
    SetButtonPicture(view_[kPreviousButton], "ButtonGraphic_MacUp.png");
    SetButtonPicture(view_[kNextButton], "ButtonGraphic_MacDown.png");
    handlers_ += OnHit(view_, [this](const HitEvent& hit) { return handleHit(hit); });
}

OSStatus PanteoContext::Close()
{
    for (const PanelEntry& panel : panels_)
        panel.table.Close(panel.context);
    MyRemoveThread();
    handlersWhileOpen_.clear();
    return noErr;
}

OSStatus PanteoContext::Terminate(OSStatus status)
{
    for (const PanelEntry& panel : panels_)
        panel.table.Terminate(panel.context, status);
    MyRemoveThread();
    gContext = nullptr;
    PPDCloseCurrent();
    UnloadInstallableOptions();
    KDPFinalize();
    return noErr;
}

void PanteoContext::selectPanel(int index)
{
    for (const PanelEntry& panel : panels_) {
        if (panel.index == lastTabIndex)
            panel.table.Sync(panel.context, session_, false);
    }
    view_[kPanelArea].setVisible(false);
    for (const PanelEntry& panel : panels_) {
        if (panel.index != lastTabIndex)
            panel.table.Sync(panel.context, session_, true);
        const bool shown = panel.index == index;
        panel.pane.setActive(shown);
        panel.pane.setVisible(shown);
        panel.pane.setEnabled(shown);
        if (shown)
            gSelectedPanel = index;
    }
    lastTabIndex = index;
    view_[kPanelPopup].setValue(index);
    view_[kPanelArea].setVisible(true);
}

void PanteoContext::stepPanel(int step)
{
    if (const int count = static_cast<int>(panels_.size()); count > 0)
        selectPanel((lastTabIndex - 1 + step + count) % count + 1);
}

OSStatus PanteoContext::handleHit(const HitEvent& hit)
{
    const ControlID id = hit.control.id();
    if (id == kPanelPopup && hit.control.value() != lastTabIndex)
        selectPanel(hit.control.value());
    else if (id == kNextButton)
        stepPanel(+1);
    else if (id == kPreviousButton)
        stepPanel(-1);
    else
        return eventNotHandledErr;
    return noErr;
}

OSStatus PanteoContext::handleCommand(const CommandEvent& command)
{
    if (command.id == commands::PrintDialogHelp)
        return DisplayHelp(bundle_);
    if (command.id != kNextPanelCommand && command.id != kPreviousPanelCommand)
        return eventNotHandledErr;
    stepPanel(command.id == kNextPanelCommand ? +1 : -1);
    // Taken, or the handler that Initialize put on the same window would step a second time.
    return noErr;
}

Value CreatePropertiesFromXMLFile(const QString& path)
{
    return ReadPropertyList(path, read_limits::kSettings);
}

} // namespace corvane
