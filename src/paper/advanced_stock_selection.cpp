#include "paper/advanced_stock_selection.h"

#include "common/images.h"
#include "common/setting_maps.h"
#include "controls/k_combo_box.h"
#include "model/stock_library.h"
#include "paper/stock_menu.h"
#include "paper/stock_picture.h"
#include "platform/standard_dialogs.h"

namespace corvane {

namespace {

constexpr ControlID kPaperPicture{"KPDE", 22000};
constexpr ControlID kSizePopup{"KPDE", 22001};
constexpr ControlID kColorPopup{"KPDE", 22002};
constexpr ControlID kTypePopup{"KPDE", 22003};
constexpr ControlID kPunchedPopup{"KPDE", 22004};
constexpr ControlID kDescriptionPopup{"KPDE", 22007};
constexpr ControlID kSizeLabel{"KPDE", 22008};
constexpr ControlID kSidesCoatedPopup{"KPDE", 22022};
constexpr ControlID kCoatingTypePopup{"KPDE", 22024};
constexpr ControlID kWeightPopup{"KPDE", 22041};
constexpr ControlID kNameBox{"KPDE", 22060};
constexpr ControlID kNameOnlyCheckBox{"KPDE", 22061};
constexpr ControlID kCommentField{"KPDE", 22062};
constexpr ControlID kAttributesPane{"KPDE", 22066};

// Only the named-paper window has these.
constexpr ControlID kUnsupportedPane{"KPDE", 22030};
constexpr ControlID kFinishPopup{"KPDE", 22032};
constexpr ControlID kGrainPopup{"KPDE", 22034};
constexpr ControlID kUnsupportedIcons[] = {{"KPDE", 22107}, {"KPDE", 22108}};

constexpr FourCC kNameOnlyCommand = "NPrp";
constexpr FourCC kGrainCommand = "Sgrn";
constexpr FourCC kFinishCommand = "Sfin";

constexpr int kNoDescriptionItem = 1;
constexpr int kLongestName = 255;

constexpr SettingMap StockDescriptionMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Custom..."_key},
};

struct AttributePopup {
    ControlID popup;
    SettingRows map;
    FourCC command;
};

constexpr AttributePopup kPopups[] = {
    {kWeightPopup, WeightMap, commands::StockWeight},
    {kPunchedPopup, StockPunchedMap, commands::StockPunched},
    {kSidesCoatedPopup, SidesCoatedMap, commands::StockSidesCoated},
    {kDescriptionPopup, StockDescriptionMap, commands::StockDescription},
};

// The paper menu's window leaves out the pane of grain and finish, which it would only hide: their choices
// change nothing in the paper.
constexpr AttributePopup kUnsupportedPopups[] = {
    {kGrainPopup, GrainMap, kGrainCommand},
    {kFinishPopup, FinishMap, kFinishCommand},
};

void Populate(const Bundle& bundle, const Control& window, std::span<const AttributePopup> popups,
              JobContext context)
{
    for (const auto& [popup, map, command] : popups)
        PopulatePopupButtonFromMap(bundle, window[popup], map, context, command);
}

/// What both variants share: the name, the comment, the pop-ups and the picture, over a working copy of the
/// paper.
class AttributeEditor {
public:
    AttributeEditor(ModalDialog& dialog, DialogMode mode, JobContext context, const Stock& stock);

    const KComboBox& name() const { return name_; }

    /// After OK: the paper as the dialog shows it. Its name goes into the input history.
    const Stock& takeStock();

private:
    void populate() const;
    void showNameOnly(bool nameOnly);
    void SyncToUI();
    void show(ControlID popup, int value, std::optional<StringKey> name = {}) const;
    void showCoating() const;
    void RevertToDefaults();
    OSStatus AdvancedPaperSelectionEventHandler(const CommandEvent& command);

    Control window_;
    Stock stock_;
    StockMenuCommandEventHandlerData menuData_;
    KComboBox name_;
    EventHandlers handlers_;
};

AttributeEditor::AttributeEditor(ModalDialog& dialog, DialogMode mode, JobContext context, const Stock& stock)
    : window_(dialog), stock_(stock), menuData_{dialog.bundle(), &stock_, mode, context},
      name_(window_[kNameBox], {.bundle = dialog.bundle(),
                                .historyKey = "savedStockNames",
                                .historySize = 10,
                                .maximumLength = kLongestName})
{
    populate();
    handlers_ += ShowStockPicture(window_[kPaperPicture], stock_);
    handlers_ += On<CommandEvent>(
        window_, [this](const CommandEvent& command) { return AdvancedPaperSelectionEventHandler(command); });
    handlers_ += OnCommand(window_, commands::Defaults, [this] { RevertToDefaults(); });

    name_.setValue(stock.customName());
    name_.control().focus();
    window_[kCommentField].setText(stock.comment());
    showNameOnly(stock.customNameOnly());
    handlers_ += OnCommand(window_, kNameOnlyCommand,
                           [this] { showNameOnly(window_[kNameOnlyCheckBox].isChecked()); });
    SyncToUI();
}

const Stock& AttributeEditor::takeStock()
{
    stock_.setCustomName(name_.control().text());
    stock_.setComment(window_[kCommentField].text());
    name_.saveHistory();
    return stock_;
}

/// A paper asked for by its name alone needs none of the attributes.
void AttributeEditor::showNameOnly(bool nameOnly)
{
    stock_.setCustomNameOnly(nameOnly);
    window_[kNameOnlyCheckBox].setChecked(nameOnly);
    window_[kAttributesPane].setEnabled(!nameOnly);
}

void AttributeEditor::populate() const
{
    const Bundle& bundle = menuData_.bundle;
    const JobContext context = menuData_.jobContext;
    // The application sets the job's size, so there the pop-up is dimmed. It still shows the paper's size, as
    // every dimmed pop-up shows its value.
    for (const ControlID id : {kSizeLabel, kSizePopup})
        window_[id].setEnabled(context != JobContext::Job);
    PopulateStockSizeMenu(window_[kSizePopup].menu(), bundle, context);
    PopulateMenuFromMap(bundle, window_[kCoatingTypePopup].menu(), CoatingTypeMap, context,
                        commands::StockCoatingType);
    PopulateStockColorMenu(window_[kColorPopup].menu(), bundle, context);
    PopulateStockTypeMenu(window_[kTypePopup].menu(), bundle, context);
    Populate(bundle, window_, kPopups, context);
}

void AttributeEditor::SyncToUI()
{
    // OK hands a transparency back as clear, so it must not show another colour meanwhile.
    if (stock_.type() == kStockTypeTransparency)
        stock_.setColor(kStockColorClear);

    // A named paper or an import can bring a size or type that has a name, though the menu does not offer it.
    show(kSizePopup, stock_.size(), LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, stock_.size()));
    show(kTypePopup, stock_.type(), LocalizedKeyForTicketValue(CompleteStockTypeMap, stock_.type()));
    show(kColorPopup, stock_.color());
    show(kPunchedPopup, stock_.punched());
    if (!SetPopupButtonToTicketValue(window_[kWeightPopup], stock_.weight()))
        show(kWeightPopup, kWeightCustom);
    window_[kDescriptionPopup].setValue(stock_.description().isEmpty() ? kNoDescriptionItem
                                                                       : kCustomDescriptionItem);
    showCoating();
    window_[kPaperPicture].redraw();
}

void AttributeEditor::show(ControlID popup, int value, std::optional<StringKey> name) const
{
    ShowTicketValueInPopup(menuData_.bundle, window_[popup], value, name);
}

/// A paper without a coat has no type of coating to choose. The dimmed pop-up shows the type that a coat
/// would have, as the paper keeps it.
void AttributeEditor::showCoating() const
{
    const int sides = stock_.sidesCoated();
    show(kSidesCoatedPopup, sides);
    window_[kCoatingTypePopup].setEnabled(sides != kPrinterDefaultValue && sides != kSidesCoatedNone);
    show(kCoatingTypePopup, stock_.coatingType());
}

void AttributeEditor::RevertToDefaults()
{
    DefaultStock(stock_, menuData_.jobContext);
    showNameOnly(stock_.customNameOnly());
    SyncToUI();
}

OSStatus AttributeEditor::AdvancedPaperSelectionEventHandler(const CommandEvent& command)
{
    const OSStatus status = StockMenuCommandEventHandler(command, menuData_);
    // This also puts back a pop-up whose custom value was cancelled.
    SyncToUI();
    return status;
}

class NamedPaperDialog : public ModalDialog {
public:
    NamedPaperDialog(const Bundle& bundle, DialogMode mode, JobContext context, const Stock& stock,
                     const StockLibraryList* uniqueIn);

    const Stock& takeStock() { return attributes_.takeStock(); }
    bool replaces() const { return replaces_; }

private:
    void markUnsupportedAttributes(JobContext context) const;
    bool acceptName(const StockLibraryList& list);

    AttributeEditor attributes_;
    /// Empty unless a paper is being edited.
    QString nameBeforeEditing_;
    bool replaces_ = false;
};

NamedPaperDialog::NamedPaperDialog(const Bundle& bundle, DialogMode mode, JobContext context,
                                   const Stock& stock, const StockLibraryList* uniqueIn)
    : ModalDialog(bundle, "AdvancedStockSelection", "StockLibraryStockSelection",
                  "paper_output/paper/db_adv_paper_select_d.htm"),
      attributes_(*this, mode, context, stock),
      nameBeforeEditing_(mode == DialogMode::Edit ? stock.customName() : QString())
{
    setTitle(bundle.localized(mode == DialogMode::New ? "Add Named Paper"_key : "Edit Named Paper"_key));
    markUnsupportedAttributes(context);
    defaultButton().setEnabled(mode != DialogMode::New);
    keep(EnableWhileFilled(*this, defaultButton()));
    if (uniqueIn)
        validateWith([this, uniqueIn] { return acceptName(*uniqueIn); });
}

void NamedPaperDialog::markUnsupportedAttributes(JobContext context) const
{
    Populate(bundle(), *this, kUnsupportedPopups, context);
    (*this)[kUnsupportedPane].setEnabled(false);
    for (const ControlID id : kUnsupportedIcons) {
        const Control icon = (*this)[id];
        icon.setImage(ImageImportManager::iconForFilename("NamedPaper_Info.icns"));
        icon.setHelpTag(bundle().localized("Unsupported Attributes"_key));
    }
}

bool NamedPaperDialog::acceptName(const StockLibraryList& list)
{
    const QString name = attributes_.name().control().text();
    if (name.isEmpty())
        return true;
    const bool keptName = name.compare(nameBeforeEditing_, Qt::CaseInsensitive) == 0;
    if (!keptName && !list.isDuplicate(name))
        return true;
    replaces_ = keptName || ConfirmReplaceNamedPaper(bundle(), name);
    return replaces_;
}

} // namespace

DialogResult RunModalAdvancedStockSelection(const Bundle& bundle, DialogMode mode, JobContext context,
                                            Stock& stock)
{
    ModalDialog dialog(bundle, "AdvancedStockSelection", "AdvancedStockSelection",
                       "paper_output/paper/db_adv_paper_select_d.htm");
    // OK does not wait for a name here, as it does for a named paper: the paper menu drops the name after OK,
    // so emptying the box must not lock the user in.
    AttributeEditor attributes(dialog, mode, context, stock);
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        stock = attributes.takeStock();
    return result;
}

DialogResult RunModalNamedPaperStockSelection(const Bundle& bundle, DialogMode mode, JobContext context,
                                              Stock& stock, const StockLibraryList* uniqueIn, bool& replace)
{
    NamedPaperDialog dialog(bundle, mode, context, stock, uniqueIn);
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok) {
        stock = dialog.takeStock();
        replace = dialog.replaces();
    }
    return result;
}

bool ConfirmReplaceNamedPaper(const Bundle& bundle, const QString& name)
{
    return RunAlert({.message = bundle.format("Replace Named Paper Message"_key, name),
                     .defaultButton = bundle.localized("Replace"_key),
                     .alternateButton = bundle.localized("Cancel"_key)}) == AlertAnswer::Default;
}

} // namespace corvane
