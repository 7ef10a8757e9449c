#include "special_pages/covers_dialog.h"

#include "common/localization.h"
#include "common/ppd.h"
#include "model/booklet_layout.h"
#include "special_pages/special_page_dialog.h"

namespace corvane {

namespace {

constexpr ControlID kOptionsPopup{"KPDE", 3001};
constexpr ControlID kOptionsPicture{"KPDE", 3002};
constexpr ControlID kJobPaperSummary{"KPDE", 3120};
constexpr ControlID kJobPaperPicture{"KPDE", 3121};

constexpr FourCC kOptionCommand = "Copt";

struct SideLayout {
    ControlID paperSummary;
    ControlID paperButton;
    ControlID printingPopup;
    ControlID printingPicture;
    ControlID paperPicture;
    ControlID sourcePopup;
    FourCC printingCommand;
    const char* sourceKeyword;
};

constexpr SideLayout kFront{
    .paperSummary = {"KPDE", 3100},
    .paperButton = {"KPDE", 3101},
    .printingPopup = {"KPDE", 3102},
    .printingPicture = {"KPDE", 3103},
    .paperPicture = {"KPDE", 3104},
    .sourcePopup = {"KPDE", 3107},
    .printingCommand = "Cfpo",
    .sourceKeyword = ppd_keywords::QVFrontCoverSheet,
};

constexpr SideLayout kBack{
    .paperSummary = {"KPDE", 3110},
    .paperButton = {"KPDE", 3111},
    .printingPopup = {"KPDE", 3112},
    .printingPicture = {"KPDE", 3113},
    .paperPicture = {"KPDE", 3114},
    .sourcePopup = {"KPDE", 3117},
    .printingCommand = "Cbpo",
    .sourceKeyword = ppd_keywords::QVBackCoverSheet,
};

/// A source takes the place of a paper's description in summaries and job tickets. The automatic one names no
/// tray, so it is recorded only for a paper that has no description to lose.
void SetSource(Stock& paper, int source)
{
    paper.setSource(kPrinterDefaultValue);
    if (source != kSourceAutomatic || paper == Stock())
        paper.setSource(source);
}

void DisableChoices(const Control& popup, std::initializer_list<int> values)
{
    for (const int value : values)
        popup.menu().setEnabled(popup.menu().findValue(value), false);
}

/// The controls of the front or of the back, and the cover that they edit.
class CoverSide {
public:
    CoverSide(ModalDialog& dialog, const SideLayout& layout, DialogMode mode, std::optional<Cover> cover);

    const std::optional<Cover>& cover() const { return cover_; }
    void setCover(std::optional<Cover> cover);
    /// Makes a cover when there is none, or removes it.
    void setPresent(bool present);
    void setInputEnabled(bool enabled) const;
    /// A booklet's cover is one folded sheet, which is printed on both sides or not at all.
    void limitToBooklet();

    /// Called after the user has changed the cover.
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void SyncToUI();
    void showSource(int source) const;
    void edit(const std::function<void(Cover&)>& change);
    int chosenSource() const { return GetPopupButtonTicketValue(sourcePopup_); }

    Bundle bundle_;
    std::optional<Cover> cover_;
    Control paperButton_;
    Control printingPopup_;
    Control printingPicture_;
    Control sourcePopup_;
    StockMenuButton paperMenu_;
    std::function<void()> listener_;
};

CoverSide::CoverSide(ModalDialog& dialog, const SideLayout& layout, DialogMode mode,
                     std::optional<Cover> cover)
    : bundle_(dialog.bundle()), cover_(std::move(cover)), paperButton_(dialog[layout.paperButton]),
      printingPopup_(dialog[layout.printingPopup]), printingPicture_(dialog[layout.printingPicture]),
      sourcePopup_(dialog[layout.sourcePopup]),
      paperMenu_(paperButton_, PaperMenuData(dialog, layout.paperSummary, layout.paperPicture, nullptr, mode,
                                             JobContext::Cover))
{
    PopulatePopupButtonFromMap(dialog.bundle(), printingPopup_, CoverSidesImagedMap, JobContext::Cover);
    PPDPopulatePopupWithChoices(sourcePopup_, PPDGetCurrent(), layout.sourceKeyword, Constraints::Honor);
    // A cover without a source needs an item to show.
    if (sourcePopup_.menu().findValue(kSourceAutomatic) == 0)
        sourcePopup_.menu().append(
            {.text = bundle_.localized("UseJobSetting"_key), .value = kPrinterDefaultValue});
    ShowPictureOfChoice(dialog, layout.printingPicture, layout.printingPopup,
                        {"SpclPgs_CoversPrinting-Blank.gif", "SpclPgs_CoversPrinting-FrontSide.gif",
                         "SpclPgs_CoversPrinting-BackSide.gif", "SpclPgs_CoversPrinting-BothSides.gif"});

    dialog.onCommand(layout.printingCommand, [this] {
        edit([&](Cover& edited) { edited.setSidesImaged(GetPopupButtonTicketValue(printingPopup_)); });
    });
    dialog.keep(OnCommand(sourcePopup_, commands::StockSource, [this] {
        edit([&](Cover& edited) { SetSource(edited.stock(), chosenSource()); });
    }));
    paperMenu_.onChange(
        [this] { edit([](Cover& edited) { SetSource(edited.stock(), edited.stock().source()); }); });
    SyncToUI();
}

void CoverSide::setCover(std::optional<Cover> cover)
{
    cover_ = std::move(cover);
    SyncToUI();
}

void CoverSide::setPresent(bool present)
{
    if (!present) {
        cover_.reset();
    } else if (!cover_) {
        DefaultStock(cover_.emplace().stock(), JobContext::Cover);
        SetSource(cover_->stock(), chosenSource());
    }
    SyncToUI();
}

void CoverSide::setInputEnabled(bool enabled) const
{
    paperButton_.setEnabled(enabled);
    printingPopup_.setEnabled(enabled);
    sourcePopup_.setEnabled(enabled);
}

void CoverSide::limitToBooklet()
{
    DisableChoices(printingPopup_, {kCoverPrintSide1, kCoverPrintSide2});
    if (cover_ && cover_->sidesImaged() != kCoverPrintBothSides)
        edit([](Cover& edited) { edited.setSidesImaged(kCoverBlank); });
}

void CoverSide::SyncToUI()
{
    if (!cover_ || !SetPopupButtonToTicketValue(printingPopup_, cover_->sidesImaged()))
        SetPopupButtonToTicketValue(printingPopup_, kCoverBlank);
    printingPicture_.redraw();
    paperMenu_.setStock(cover_ ? &cover_->stock() : nullptr);
    if (cover_) {
        cover_->setSidesImaged(GetPopupButtonTicketValue(printingPopup_));
        showSource(cover_->stock().source());
    } else {
        sourcePopup_.setValue(1);
    }
}

void CoverSide::showSource(int source) const
{
    const bool asAutomatic =
        source == kPrinterDefaultValue && sourcePopup_.menu().findValue(kSourceAutomatic) != 0;
    ShowTicketValueInPopup(bundle_, sourcePopup_, asAutomatic ? kSourceAutomatic : source);
}

void CoverSide::edit(const std::function<void(Cover&)>& change)
{
    if (!cover_)
        return;
    change(*cover_);
    SyncToUI();
    if (listener_)
        listener_();
}

class CoversDialog {
public:
    CoversDialog(ModalDialog& dialog, DialogMode mode, const Covers& covers, bool booklet);

    Covers covers() const { return {front_.cover(), back_.cover()}; }

private:
    int option() const { return GetPopupButtonTicketValue(optionsPopup_); }
    void applyOption();
    void letBackFollow();
    void DefaultCovers();

    Control optionsPopup_;
    Control optionsPicture_;
    CoverSide front_;
    CoverSide back_;
};

CoversDialog::CoversDialog(ModalDialog& dialog, DialogMode mode, const Covers& covers, bool booklet)
    : optionsPopup_(dialog[kOptionsPopup]), optionsPicture_(dialog[kOptionsPicture]),
      front_(dialog, kFront, mode, covers.front), back_(dialog, kBack, mode, covers.back)
{
    PopulatePopupButtonFromMap(dialog.bundle(), optionsPopup_, CoverOptionsMap, JobContext::Cover,
                               kOptionCommand);
    ShowPictureOfChoice(dialog, kOptionsPicture, kOptionsPopup,
                        {"SpclPgs_CoversOptions_None.gif", "SpclPgs_CoversOptions_FrontOnly.gif",
                         "SpclPgs_CoversOptions_BackOnly.gif", "SpclPgs_CoversOptions_Same.gif",
                         "SpclPgs_CoversOptions_Different.gif"});
    dialog.onCommand(kOptionCommand, [this] { applyOption(); });
    dialog.onCommand(commands::Defaults, [this] { DefaultCovers(); });
    front_.onChange([this] { letBackFollow(); });

    SetPopupButtonToTicketValue(optionsPopup_, covers.option());
    applyOption();
    if (booklet) {
        DisableChoices(optionsPopup_, {kFrontCoverOnly, kBackCoverOnly, kDifferentCovers});
        front_.limitToBooklet();
    }
}

void CoversDialog::applyOption()
{
    const bool hasFront = option() != kNoCovers && option() != kBackCoverOnly;
    const bool hasBack = option() != kNoCovers && option() != kFrontCoverOnly;
    front_.setPresent(hasFront);
    back_.setPresent(hasBack);
    front_.setInputEnabled(hasFront);
    back_.setInputEnabled(hasBack && option() != kSameCovers);
    letBackFollow();
    optionsPicture_.redraw();
}

void CoversDialog::letBackFollow()
{
    if (option() == kSameCovers)
        back_.setCover(front_.cover());
}

void CoversDialog::DefaultCovers()
{
    SetPopupButtonToTicketValue(optionsPopup_, kNoCovers);
    applyOption();
}

} // namespace

DialogResult RunModalCoversDialog(const Bundle& bundle, DialogMode mode, const std::optional<Stock>& jobPaper,
                                  Ticket& printSettings, Covers& covers)
{
    ModalDialog dialog(bundle, "SpecialPages", "Covers", "special_pages/db_add_covers_d.html");
    SetLocalizedWindowTitle(
        bundle, covers.option() == kNoCovers ? "Covers Dialog Title Add"_key : "Covers Dialog Title Edit"_key,
        dialog);
    ShowJobPaper(dialog, kJobPaperSummary, kJobPaperPicture, jobPaper);
    CoversDialog controls(dialog, mode, covers, HasBookletLayout(printSettings));

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok) {
        covers = controls.covers();
        WriteCovers(printSettings, covers);
    }
    return result;
}

} // namespace corvane
