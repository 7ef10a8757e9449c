#include "special_pages/exceptions_dialog.h"

#include "common/control_utilities.h"
#include "common/display_help.h"
#include "common/images.h"
#include "common/localization.h"
#include "common/output_pictures.h"
#include "image_options/full_color_setup_dialog.h"
#include "image_options/full_color_summary.h"
#include "image_options/image_pictures.h"
#include "image_options/image_setting_maps.h"
#include "image_options/image_shift_dialog.h"
#include "image_options/image_shift_summary.h"
#include "image_options/setting_popup.h"
#include "image_options/trc_combo_box.h"
#include "special_pages/page_ranges.h"
#include "special_pages/special_page_dialog.h"

namespace corvane {

namespace {

constexpr ControlID kTabs{"KPDE", 5000};
constexpr ControlID kPaperOutputPane{"KPDE", 5001};
constexpr ControlID kImageOptionsPane{"KPDE", 5002};
constexpr ControlID kPagesPicture{"KPDE", 5050};
constexpr ControlID kPagesField{"KPDE", 5100};
constexpr ControlID kPaperSummary{"KPDE", 5110};
constexpr ControlID kPaperButton{"KPDE", 5111};
constexpr ControlID kPaperPicture{"KPDE", 5112};
constexpr ControlID kJobPaperSummary{"KPDE", 5120};
constexpr ControlID kJobPaperPicture{"KPDE", 5121};
constexpr ControlID kShiftSummary{"KPDE", 5150};
constexpr ControlID kShiftPane{"KPDE", 5151};
constexpr ControlID kColorSummary{"KPDE", 5161};
constexpr ControlID kColorPane{"KPDE", 5162};
constexpr ControlID kTRCBox{"KPDE", 5187};
constexpr ControlID kLightenDarken{"KPDE", 5190};

constexpr FourCC kTabCommand = "Etab";
constexpr FourCC kColorSetupCommand = "Kclr";
constexpr FourCC kShiftSetupCommand = "Kisc";

constexpr int kPaperOutputTab = 1;

/// The halftone screens that a job ticket can name for a page.
constexpr int kFirstPageHalftone = 1, kLastPageHalftone = 47;

QString PageHalftonePicture(int screen)
{
    return screen >= kFirstPageHalftone && screen <= kLastPageHalftone ? ScreenPicture(screen) : "";
}

/// What a setting that is left to the job shows.
constexpr auto kJobSettingPicture = "SpclPgs_UseJobSetting.gif";

/// A setting of the page that is chosen from a pop-up with a picture beside it.
struct PopupSetting {
    ControlID popup;
    ControlID pane;
    FourCC command;
    SettingRows map;
    QString (*picture)(int);
    int (ExceptionPage::*get)() const;
    void (ExceptionPage::*set)(int);
};

constexpr PopupSetting kPopupSettings[] = {
    {{"KPDE", 5130},
     {"KPDE", 5131},
     "Eplx",
     PlexMap,
     DuplexPicture,
     &ExceptionPage::plex,
     &ExceptionPage::setPlex},
    {{"KPDE", 5171},
     {"KPDE", 5172},
     "Ehlf",
     HalftoneScreenMap,
     PageHalftonePicture,
     &ExceptionPage::halftoneScreen,
     &ExceptionPage::setHalftoneScreen},
    {{"KPDE", 5181},
     {"KPDE", 5182},
     "Eals",
     AntialiasingMap,
     AntialiasingPicture,
     &ExceptionPage::antialiasing,
     &ExceptionPage::setAntialiasing},
    {{"KPDE", 5184},
     {"KPDE", 5185},
     "Eocl",
     OutputColorMap,
     OutputColorPicture,
     &ExceptionPage::outputColor,
     &ExceptionPage::setOutputColor},
};

class ExceptionsDialog {
public:
    ExceptionsDialog(ModalDialog& dialog, const Ticket& printSettings, const ExceptionPage* edited);

    /// False after telling the user what is wrong.
    bool apply(std::vector<ExceptionPage>& ranges);

private:
    void setUpPopup(const PopupSetting& setting);
    void choose(const PopupSetting& setting, int value);
    void SetupPageColor();
    void setUpImageShift(const Ticket& printSettings);
    void SetupLightenDarken() const { dialog_[kLightenDarken].setVisible(false); }
    void showSummaries() const;
    void showTab() const;
    void showHelp() const;
    void DefaultExceptions();

    ModalDialog& dialog_;
    ExceptionPage page_;
    StockMenuButton paperMenu_;
    TRCComboBox trc_;
};

ExceptionsDialog::ExceptionsDialog(ModalDialog& dialog, const Ticket& printSettings,
                                   const ExceptionPage* edited)
    : dialog_(dialog), page_(edited ? *edited : ExceptionPage()),
      paperMenu_(dialog[kPaperButton],
                 PaperMenuData(dialog, kPaperSummary, kPaperPicture, &page_.stock(),
                               edited ? DialogMode::Edit : DialogMode::New, JobContext::Page)),
      trc_(dialog.bundle(), dialog[kTRCBox])
{
    InitializeIcon(dialog[kPagesPicture]);
    SetUpPagesField(dialog, kPagesField);
    for (const PopupSetting& setting : kPopupSettings)
        setUpPopup(setting);
    SetupPageColor();
    setUpImageShift(printSettings);
    SetupLightenDarken();
    dialog.onCommand(kTabCommand, [this] { showTab(); });
    dialog.onCommand(commands::Help, [this] { showHelp(); });
    dialog.onCommand(commands::Defaults, [this] { DefaultExceptions(); });

    if (edited) {
        dialog[kPagesField].setText(PageRangeText(edited->startPage(), edited->endPage()));
        showSummaries();
    } else {
        DefaultExceptions();
        dialog.defaultButton().setEnabled(false);
    }
    showTab();
    dialog[kPagesField].focus();
}

bool ExceptionsDialog::apply(std::vector<ExceptionPage>& ranges)
{
    PageRanges pages =
        CreatePageRangesBySeparatingString(dialog_[kPagesField].text(), PageRecords::OnePerRange);
    if (std::ranges::any_of(pages.ranges,
                            [](const PageRange& range) { return range.firstPage < kFirstPageNumber; }))
        pages.status = kInvalidPageNumberErr;
    if (pages.status != noErr) {
        SpecialPagesUserNotification(pages.status, dialog_.bundle());
        return false;
    }

    trc_.store(page_.colorOptions());
    trc_.saveHistory();
    ranges.clear();
    for (const PageRange& range : pages.ranges) {
        page_.setStartPage(range.firstPage);
        page_.setEndPage(range.lastPage());
        ranges.push_back(page_);
    }
    return true;
}

void ExceptionsDialog::setUpPopup(const PopupSetting& setting)
{
    const Control popup = dialog_[setting.popup];
    ShowSettingInPopup(dialog_.bundle(), popup, setting.map, JobContext::Page, (page_.*setting.get)());
    dialog_.onCommand(setting.command,
                      [this, &setting, popup] { choose(setting, GetPopupButtonTicketValue(popup)); });
    dialog_.keep(ShowPictures(dialog_[setting.pane], [this, &setting] {
        // An unset value follows the job, not the printer, so the printer's picture would mislead; it
        // has a picture of its own, also for the output colour, which would otherwise show none.
        const int value = (page_.*setting.get)();
        return QStringList{value == kPrinterDefaultValue ? kJobSettingPicture : setting.picture(value)};
    }));
}

void ExceptionsDialog::choose(const PopupSetting& setting, int value)
{
    (page_.*setting.set)(value);
    SetPopupButtonToTicketValue(dialog_[setting.popup], value);
    dialog_[setting.pane].redraw();
}

void ExceptionsDialog::SetupPageColor()
{
    SetupTextViewControl(dialog_[kColorSummary], kSummaryFontSize);
    InitializeIcon(dialog_[kColorPane]);
    dialog_.onCommand(kColorSetupCommand, [this] {
        RunModalFullColorSetup(dialog_.bundle(), DialogMode::Edit, JobContext::Page, page_.colorOptions());
        showSummaries();
    });
    trc_.show(page_.colorOptions());
}

void ExceptionsDialog::setUpImageShift(const Ticket& printSettings)
{
    SetupTextViewControl(dialog_[kShiftSummary], kSummaryFontSize);
    InitializeIcon(dialog_[kShiftPane]);
    dialog_.onCommand(kShiftSetupCommand, [this, &printSettings] {
        RunModalImageShiftDialog(dialog_.bundle(), JobContext::Page, &printSettings, page_.imageShift(),
                                 page_.stock().size(), page_.plex());
        showSummaries();
    });
}

void ExceptionsDialog::showSummaries() const
{
    UpdateImageShiftSummary(dialog_.bundle(), dialog_[kShiftSummary], page_.imageShift(), JobContext::Page);
    ShowFullColorSummary(dialog_.bundle(), dialog_[kColorSummary], page_.colorOptions(), JobContext::Page);
}

void ExceptionsDialog::showTab() const
{
    UpdateTabControl(dialog_[kTabs], std::array{dialog_[kPaperOutputPane], dialog_[kImageOptionsPane]});
}

void ExceptionsDialog::showHelp() const
{
    DisplayHelp(dialog_.bundle(), dialog_[kTabs].value() == kPaperOutputTab
                                      ? "special_pages/tab_add_exceptions_paper_output_d.htm"
                                      : "special_pages/tab_add_exceptions_image_options_d.htm");
}

void ExceptionsDialog::DefaultExceptions()
{
    DefaultStock(page_.stock(), JobContext::Page);
    paperMenu_.refresh();
    dialog_[kPagesField].setText({});
    for (const PopupSetting& setting : kPopupSettings)
        choose(setting, kPrinterDefaultValue);
    page_.imageShift().option = kPrinterDefaultValue;
    showSummaries();
}

} // namespace

DialogResult RunModalExceptionsDialog(const Bundle& bundle, const std::optional<Stock>& jobPaper,
                                      const Ticket& printSettings, const ExceptionPage* edited,
                                      std::vector<ExceptionPage>& ranges)
{
    ModalDialog dialog(bundle, "SpecialPages", "Production Exceptions");
    SetLocalizedWindowTitle(bundle, edited ? "Edit Exceptions Title"_key : "Add Exceptions Title"_key,
                            dialog);
    ShowJobPaper(dialog, kJobPaperSummary, kJobPaperPicture, jobPaper);
    ExceptionsDialog controls(dialog, printSettings, edited);
    dialog.validateWith([&] { return controls.apply(ranges); });
    return dialog.run();
}

} // namespace corvane
