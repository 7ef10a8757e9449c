// The Booklet/Watermark panel: booklet layout, the job's watermark, and a background form to print over.

#include "booklet_watermark/background_form_dialogs.h"
#include "booklet_watermark/booklet_watermark_context.h"
#include "booklet_watermark/watermark_editor_dialog.h"
#include "booklet_watermark/watermark_library.h"
#include "booklet_watermark/watermark_preview.h"
#include "common/images.h"
#include "common/layout.h"
#include "common/panel.h"
#include "common/watermark_store.h"
#include "finishing/booklet_creation_dialog.h"
#include "model/booklet_layout.h"
#include "platform/standard_dialogs.h"

namespace corvane {
namespace {

constexpr ControlID kPanelView{"KPDE", 6000};
constexpr ControlID kBookletLayoutPopup{"KPDE", 6002};
constexpr ControlID kPageBordersPopup{"KPDE", 6003};
constexpr ControlID kBookletPicture{"KPDE", 6004};
constexpr ControlID kBookletOptionsButton{"KPDE", 6005};
constexpr ControlID kWatermarkPopup{"KPDE", 6007};
constexpr ControlID kWatermarkPreview{"KPDE", 6008};
constexpr ControlID kBackgroundFormsPopup{"KPDE", 6010};

constexpr FourCC kNoWatermarkCommand = "KWmX";
constexpr FourCC kSavedWatermarkCommand = "KWmW";
constexpr FourCC kOptionsCommand = "KWmO";
constexpr FourCC kNewCommand = "KWmN";
constexpr FourCC kEditCommand = "KWmE";
constexpr FourCC kDeleteCommand = "KWmD";
constexpr FourCC kNoFormCommand = "BfCn";
constexpr FourCC kExistingFormCommand = "BfCe";
constexpr FourCC kFormSetupCommand = "BfCs";

/// "No Watermark" and "None" head their menus, and the saved names follow them.
constexpr int kNoneItem = 1;

constexpr SettingMap EnabledDisabledMap[] = {
    {"Enabled"_key, kBookletLayoutOn},
    {"Disabled"_key, kBookletLayoutOff},
};

constexpr SettingMap PageBordersMap[] = {
    {"No Page Borders"_key, kBookletOutlinesOff},
    {"Draw Page Borders"_key, kBookletOutlinesOn},
};

// The handlers tell these items apart by command and not by position, because the saved names are
// inserted after the first item and push the others down.
constexpr SettingMap WatermarkMap[] = {
    {"NoWatermark"_key, 1, kNoWatermarkCommand}, {"-"_key, -5},
    {"Options"_key, -6, kOptionsCommand},        {"New..."_key, -7, kNewCommand},
    {"Edit..."_key, -8, kEditCommand},           {"Delete"_key, -9, kDeleteCommand},
};

// Two independent choices share this submenu: the layer and the pages. IsPagesOption tells them
// apart by value alone, so the values of the two groups must not overlap.
constexpr SettingMap WatermarkOptionsMap[] = {
    {"WatermarkBackground"_key, kWatermarkBackground, "KWmB"},
    {"WatermarkBlend"_key, kWatermarkBlend, "KWmL"},
    {"WatermarkForeground"_key, kWatermarkForeground, "KWmF"},
    {"-"_key, -5},
    {"WatermarkPrintOnAllPages"_key, kWatermarkAllPages, "KWmA"},
    {"WatermarmPrintOnPage1Only"_key, kWatermarkFirstPageOnly, "KWm1"},
};

constexpr SettingMap BookletWatermarkBackgroundFormsMap[] = {
    {"None"_key, 1, kNoFormCommand},
    {"-"_key, 2},
    {"Setup..."_key, 3, kFormSetupCommand},
};

bool IsPagesOption(int option)
{
    return option == kWatermarkAllPages || option == kWatermarkFirstPageOnly;
}

void PopulateWatermarkMenuFromMapAndHistory(const Bundle& bundle, const Menu& menu, const QStringList& names)
{
    menu.clear();
    PopulateMenuFromMap(bundle, menu, WatermarkMap);
    // With the names A and B, A goes in after item 1 and becomes item 2, and B becomes item 3.
    // Each item carries its index in `names` as its value, which handleWatermarkCommand uses to
    // find the name again.
    for (int index = 0; index < names.size(); ++index)
        menu.insertAfter(kNoneItem + index, {names[index], kSavedWatermarkCommand, index});

    const Menu options = Menu::create();
    PopulateMenuFromMap(bundle, options, WatermarkOptionsMap);
    // Found by command, as the names inserted above have moved the item.
    menu.setSubmenu(menu.findCommand(kOptionsCommand), options);
}

void MarkWatermarkMenu(const Menu& menu, const BookletWatermarkContext& context)
{
    const bool hasWatermark = !context.watermarkName.isEmpty();
    for (const FourCC command : {kEditCommand, kDeleteCommand})
        menu.setEnabled(menu.findCommand(command), hasWatermark);

    const Menu options = menu.item(menu.findCommand(kOptionsCommand)).submenu;
    // Each item is compared with the setting of its own group, so two ticks can show at once, one
    // for the layer and one for the pages. Without a watermark the items are disabled but keep
    // their ticks.
    for (int item = 1; item <= options.count(); ++item) {
        const int option = options.item(item).value;
        options.setEnabled(item, hasWatermark);
        options.setChecked(
            item, option == (IsPagesOption(option) ? context.watermarkPages : context.watermarkLayer));
    }
}

/// A form that the history does not have, as one from an imported ticket, is given an item.
int ItemForForm(const Menu& menu, const QString& name)
{
    for (int index = 1; index <= menu.count(); ++index) {
        const MenuItem item = menu.item(index);
        // The command is compared as well as the text, so a form that happens to be called "None"
        // is not mistaken for the fixed item.
        if (item.command == kExistingFormCommand && item.text.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return menu.insertAfter(kNoneItem, {name, kExistingFormCommand});
}

// Keeps the panel's settings in `context_`, between the print settings ticket and the controls.
// Initialize reads the ticket before there are controls, and Open builds them and fills them from
// the context. After that a handler changes the context first and then refreshes the controls from
// it, except where the popup already shows the choice. Sync copies in one direction per call: from
// the ticket when reinitializing, otherwise to it.
class BookletWatermarkPanel final : public Panel {
public:
    PanelDescription Prolog() override;
    OSStatus Initialize(const Control& parentPane, PrintSession& session) override;
    OSStatus Sync(PrintSession& session, bool reinitialize) override;
    OSStatus Open() override;

private:
    void InstallEventHandlers();
    void SyncToUI();

    BookletCreationParams bookletParams() const;
    void showBooklet() const;
    void bookletChanged();
    void editBookletOptions();

    void showWatermarks();
    void renderWatermark();
    OSStatus handleWatermarkCommand(const CommandEvent& event);
    void editWatermark(WatermarkData watermark);
    void deleteWatermark();

    void showBackgroundForms() const;
    OSStatus handleBackgroundFormCommand(const CommandEvent& event);

    Bundle bundle_;
    // Belongs to the caller of Initialize. It is kept because bookletChanged needs the ticket
    // outside a Sync.
    PrintSession* session_ = nullptr;
    BookletWatermarkContext context_;
    bool opened_ = false;
    Control hostPane_;
    /// Empty until the panel is opened.
    Control panelView_;
    // Made in Open, since it needs a control of the view; until then renderWatermark does nothing.
    std::optional<WatermarkPreview> preview_;
    EventHandlers handlers_;
};

PanelDescription BookletWatermarkPanel::Prolog()
{
    bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    const QString title = bundle_.localized("BookletWatermarkPanelTitle"_key, "BookletWatermarkPanelTitle");
    return {.creator = "Kshl", .kind = kPanteoKind, .title = title};
}

OSStatus BookletWatermarkPanel::Initialize(const Control& parentPane, PrintSession& session)
{
    hostPane_ = parentPane;
    session_ = &session;
    // Filled before Sync, which looks the ticket's watermark up in this list.
    context_.listOfWatermarks = SavedWatermarkNames(bundle_);

    const Ticket* pageFormat = GetTicketFromSession(&session, kPageFormatTicket);
    // The printer's ticket is only checked for being there; nothing is read from it here.
    if (!pageFormat || !GetTicketFromSession(&session, kPrinterInfoTicket))
        return kInvalidParameterErr;
    const std::optional<QSizeF> page = ReadPageSize(*pageFormat);
    if (!page)
        return kKeyNotFoundErr;
    // Set before Sync too, because a watermark is laid out on this page size.
    context_.pagePoints = *page;
    return Sync(session, true);
}

OSStatus BookletWatermarkPanel::Sync(PrintSession& session, bool reinitialize)
{
    Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
    if (!ticket)
        return kInvalidParameterErr;
    if (reinitialize) {
        // Reading drops edits that were not yet written, and clears `bookletEdited` with them.
        ReadBookletWatermarkSettings(*ticket, context_);
        SyncToUI();
        return noErr;
    }

    // While another panel is shown, the booklet may have been changed there.
    if (context_.bookletEdited && panelView_.isActive())
        WriteBooklet(*ticket, context_.booklet);
    // Unlike the booklet, the form and the watermark are written whether or not this panel is the
    // one shown. `bookletEdited` also stays set after a write, so later calls write the booklet
    // again until the ticket is next read.
    WriteBackgroundForm(*ticket, context_.backgroundForms);
    WriteWatermark(*ticket, context_);
    return noErr;
}

OSStatus BookletWatermarkPanel::Open()
{
    // The view is built on the first call only; later calls just load the watermark again and
    // redraw it. The flag is set before the view is loaded, so a view that is not found is not
    // looked for again, and the other methods then do without it.
    if (std::exchange(opened_, true)) {
        renderWatermark();
        return noErr;
    }
    const NibWindow nib(bundle_, "BookletWatermarkPanel", "Panel");
    panelView_ = nib[kPanelView];
    if (!panelView_)
        return noErr;
    EmbedCentered(panelView_, hostPane_);

    FitControls(panelView_, {kBookletOptionsButton}, kFitRightwards);
    PopulatePopupButtonFromMap(bundle_, panelView_[kBookletLayoutPopup], EnabledDisabledMap);
    PopulatePopupButtonFromMap(bundle_, panelView_[kPageBordersPopup], PageBordersMap);
    preview_.emplace(panelView_[kWatermarkPreview]);
    InstallEventHandlers();
    // Comes last, because it selects items in the popups filled above and draws in `preview_`.
    SyncToUI();
    return noErr;
}

void BookletWatermarkPanel::InstallEventHandlers()
{
    handlers_ += OnHit(panelView_[kBookletLayoutPopup], [this](const HitEvent& event) {
        context_.booklet.bookletLayout = GetPopupButtonTicketValue(event.control);
        bookletChanged();
    });
    handlers_ += OnHit(panelView_[kPageBordersPopup], [this](const HitEvent& event) {
        context_.booklet.bookletDrawOutlines = GetPopupButtonTicketValue(event.control);
        bookletChanged();
    });
    handlers_ += OnHit(panelView_[kBookletOptionsButton], [this] { editBookletOptions(); });
    // The picture is worked out by a callback from the current context, so the redraw in
    // showBooklet is enough to bring it up to date.
    handlers_ += ShowPictures(panelView_[kBookletPicture],
                              [this] { return QStringList{BookletPicture(bookletParams())}; });
    handlers_ += On<CommandEvent>(panelView_[kWatermarkPopup], [this](const CommandEvent& event) {
        return handleWatermarkCommand(event);
    });
    handlers_ += On<CommandEvent>(panelView_[kBackgroundFormsPopup], [this](const CommandEvent& event) {
        return handleBackgroundFormCommand(event);
    });
}

void BookletWatermarkPanel::SyncToUI()
{
    // Initialize gets here through Sync before the panel is opened, when there are no controls to
    // fill.
    if (!panelView_)
        return;
    showBooklet();
    showWatermarks();
    showBackgroundForms();
}

BookletCreationParams BookletWatermarkPanel::bookletParams() const
{
    const FinishingSettings& booklet = context_.booklet;
    // The values are matched to the fields by position, so their order must follow
    // BookletCreationParams.
    return {booklet.foldValue,        booklet.bookletLayout, booklet.bookletDrawOutlines,
            booklet.bookletPaperSize, booklet.gutter,        booklet.creep};
}

void BookletWatermarkPanel::showBooklet() const
{
    const FinishingSettings& booklet = context_.booklet;
    SetPopupButtonToTicketValue(panelView_[kBookletLayoutPopup], booklet.bookletLayout);
    panelView_[kBookletLayoutPopup].setEnabled(context_.bookletLayoutAllowed);
    // Outlines that the menu has no item for are shown as "No Page Borders". Only the popup
    // changes; the context keeps the value it read.
    if (!SetPopupButtonToTicketValue(panelView_[kPageBordersPopup], booklet.bookletDrawOutlines))
        SetPopupButtonToTicketValue(panelView_[kPageBordersPopup], kBookletOutlinesOff);
    // Page borders can be chosen only while the booklet layout is on.
    panelView_[kPageBordersPopup].setEnabled(booklet.bookletLayout == kBookletLayoutOn);
    panelView_[kBookletPicture].redraw();
}

// Every change to the booklet made in this panel ends here. The flag lets the next Sync write the
// whole booklet, while the layout's on or off state goes to the ticket at once.
void BookletWatermarkPanel::bookletChanged()
{
    context_.bookletEdited = true;
    if (Ticket* ticket = GetTicketFromSession(session_, kPrintSettingsTicket))
        SetBookletLayout(*ticket, context_.booklet.bookletLayout == kBookletLayoutOn);
    showBooklet();
}

void BookletWatermarkPanel::editBookletOptions()
{
    // The dialog works on a copy, so leaving it without OK changes nothing in the context.
    BookletCreationParams params = bookletParams();
    if (RunModalBookletOptionsDialog(bundle_, params) != DialogResult::Ok)
        return;
    // If the ticket has a C-fold and the dialog returns no fold, neither is a booklet's, and the
    // C-fold is kept. If the old fold was a booklet's, no fold is taken as the user's choice and
    // clears it.
    FinishingSettings& booklet = context_.booklet;
    // The dialog takes a fold that is no booklet's, such as a C-fold, for none.
    if (IsBookletFold(params.bookletFold) || IsBookletFold(booklet.foldValue))
        booklet.foldValue = params.bookletFold;
    booklet.bookletLayout = params.bookletLayout;
    booklet.bookletDrawOutlines = params.drawOutlines;
    booklet.bookletPaperSize = params.newPaperSize;
    booklet.gutter = params.gutter;
    booklet.creep = params.creep;
    bookletChanged();
}

void BookletWatermarkPanel::showWatermarks()
{
    const Control popup = panelView_[kWatermarkPopup];
    const QStringList& names = context_.listOfWatermarks;
    // The menu is built anew each time, which also drops its ticks and enabled states, so
    // MarkWatermarkMenu has to follow.
    PopulateWatermarkMenuFromMapAndHistory(bundle_, popup.menu(), names);
    MarkWatermarkMenu(popup.menu(), context_);
    const int index = context_.watermarkName.isEmpty() ? -1 : IndexOfWatermark(names, context_.watermarkName);
    // The names start at item 2. No watermark gives 1 + 1 - 1 = 1, the "No Watermark" item, and
    // the first name gives 1 + 1 + 0 = 2.
    popup.setValue(kNoneItem + 1 + index);
    renderWatermark();
}

void BookletWatermarkPanel::renderWatermark()
{
    if (preview_)
        preview_->show(LoadChosenWatermark(context_));
}

OSStatus BookletWatermarkPanel::handleWatermarkCommand(const CommandEvent& event)
{
    const auto option = std::ranges::find(WatermarkOptionsMap, event.id, &SettingMap::command);
    // Edit and Delete without a watermark match none of the branches below and are reported as not
    // handled.
    const bool hasWatermark = !context_.watermarkName.isEmpty();
    // The conditional picks which of the two fields is assigned, so choosing a layer leaves the
    // pages as they were, and the other way round.
    if (option != std::end(WatermarkOptionsMap)) {
        (IsPagesOption(option->value) ? context_.watermarkPages : context_.watermarkLayer) = option->value;
    } else if (event.id == kNoWatermarkCommand) {
        context_.watermarkName.clear();
    } else if (event.id == kSavedWatermarkCommand) {
        context_.watermarkName = context_.listOfWatermarks.value(event.itemValue());
    } else if (event.id == kNewCommand) {
        editWatermark({});
    } else if (event.id == kEditCommand && hasWatermark) {
        // The record is loaded afresh from the file. If it can't be loaded, no editor opens and
        // the menu is just refreshed.
        if (const auto watermark = loadWatermarkData(kWatermarkFile, context_.watermarkName))
            editWatermark(*watermark);
    } else if (event.id == kDeleteCommand && hasWatermark) {
        deleteWatermark();
    } else {
        return eventNotHandledErr;
    }
    // New, Edit, Delete and the options are actions and not choices, so the popup must be set back
    // to the current watermark, even after a cancelled dialog.
    showWatermarks();
    return noErr;
}

void BookletWatermarkPanel::editWatermark(WatermarkData watermark)
{
    // The editor gets the job's page size, also for a new watermark, whose record is otherwise
    // blank.
    watermark.pageWidthPoints = context_.pagePoints.width();
    watermark.pageHeightPoints = context_.pagePoints.height();
    if (RunModalWatermarkEditorDialog(bundle_, watermark) != DialogResult::Ok)
        return;
    // The names are read again first, because ChooseWatermark accepts only a name in the list and
    // the one just saved may be new.
    context_.listOfWatermarks = SavedWatermarkNames(bundle_);
    ChooseWatermark(context_, watermark.name());
}

void BookletWatermarkPanel::deleteWatermark()
{
    const AlertAnswer answer =
        RunAlert({.message = bundle_.localized("Delete Watermark Header"_key),
                  .explanation = bundle_.format("Delete Watermark Message"_key, context_.watermarkName),
                  .defaultButton = bundle_.localized("Yes Command"_key),
                  .alternateButton = bundle_.localized("No Command"_key)});
    // Any answer but the default "Yes" button leaves the watermark in place.
    if (answer != AlertAnswer::Default)
        return;
    // The context changes only after the file does. On failure the alert explains the problem, and
    // the watermark stays in the list and stays chosen.
    if (!removeWatermarkData(kWatermarkFile, context_.watermarkName)) {
        RunAlert({.kind = AlertKind::Stop,
                  .message = bundle_.localized("Watermark Not Deleted Header"_key),
                  .explanation = WatermarkFileProblem(bundle_),
                  .defaultButton = bundle_.localized("OK Command"_key)});
        return;
    }
    context_.listOfWatermarks = SavedWatermarkNames(bundle_);
    context_.watermarkName.clear();
}

void BookletWatermarkPanel::showBackgroundForms() const
{
    const Control popup = panelView_[kBackgroundFormsPopup];
    // This is the history that the setup dialog saves to on OK, so a name typed there appears here
    // at the next refresh.
    PopulatePopupButtonFromMapAndHistory(bundle_, popup, BookletWatermarkBackgroundFormsMap, JobContext::Job,
                                         kExistingFormsHistory, kNoneItem, kExistingFormCommand);
    const BackgroundFormsOptions& forms = context_.backgroundForms;
    const QString name = forms.mergeWithString().value_or(QString());
    // Both the flag and a name are needed; with either missing the popup shows "None".
    const bool usesForm = forms.useExistingForm() == kUseExistingForm && !name.isEmpty();
    // Must follow the filling of the menu, as ItemForForm may add an item to it, which a refill
    // would remove.
    popup.setValue(usesForm ? ItemForForm(popup.menu(), name) : kNoneItem);
}

OSStatus BookletWatermarkPanel::handleBackgroundFormCommand(const CommandEvent& event)
{
    BackgroundFormsOptions& forms = context_.backgroundForms;
    if (event.id == kNoFormCommand) {
        // The name is cleared along with the flag, so the setup dialog opens with an empty name
        // next time.
        forms.setMergeWithString(std::nullopt);
        forms.setUseExistingForm(kNoExistingForm);
    } else if (event.id == kExistingFormCommand && event.menu) {
        forms.setMergeWithString(event.menu.item(event.item).text);
        forms.setUseExistingForm(kUseExistingForm);
    } else if (event.id == kFormSetupCommand) {
        if (RunModalBackgroundFormSetup(bundle_, forms) == DialogResult::Ok)
            forms.setUseExistingForm(kUseExistingForm);
        // "Setup..." is an action too, so the popup is set back to the form in use, or to "None",
        // whether or not the dialog was confirmed.
        showBackgroundForms();
        return noErr;
    }
    // Also reached after a form or "None" was chosen. The context is up to date by then, but the
    // popup has not been touched here, so the event is passed on for the usual handling of a menu
    // choice.
    return eventNotHandledErr;
}

} // namespace

PLUGIN_EXPORT OSStatus GetBookletWatermarkPanelInterface(const PanelInterface** out)
{
    return GetPanelInterface<BookletWatermarkPanel>(out);
}

} // namespace corvane
