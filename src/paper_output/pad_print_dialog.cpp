/*
 * Runs a modal dialog for printing a job as pads, working directly on the caller's parameters and
 * back-cover stock. The constructor fills the controls from the parameters and connects the
 * handlers; the pop-ups then change the parameters at once, while the two counts are read and
 * checked only by ReadUIValues. Both counts go through the same code, driven by the table kCounts.
 * RunModalPadPrintDialog switches pads off after a cancel, and two small functions at the end
 * produce the summary of the back cover's paper.
 */
#include "paper_output/pad_print_dialog.h"

#include "common/control_utilities.h"
#include "common/display_help.h"
#include "common/images.h"
#include "common/input_limiter.h"
#include "model/pads.h"
#include "paper/stock_summary.h"
#include "platform/standard_dialogs.h"

#include <algorithm>

namespace corvane {

namespace {

// The numbers must match the controls in the dialog's resource. Those that belong to the two
// counts stand in kCounts.
constexpr ControlID kLogo{"PADS", 1000};
constexpr ControlID kBackCoverPopup{"PADS", 1005};
constexpr ControlID kPaperButton{"PADS", 1006};
constexpr ControlID kPaperSummary{"PADS", 1007};
constexpr ControlID kPadsPopup{"PADS", 1008};

constexpr FourCC kHelpCommand = "HELP";
constexpr FourCC kDisableCommand = "DISA";
constexpr FourCC kEnableCommand = "ENAB";

constexpr int kSummaryFontSize = 10;

// These are positions in the pop-up and run opposite to PadsChoice, where Enabled is 1 and
// Disabled is 2. One must not be cast to the other.
constexpr int kDisabledItem = 1;
constexpr int kEnabledItem = 2;

constexpr SettingMap kPadsMap[] = {
    {"Disabled"_key, kDisabledItem, kDisableCommand},
    {"Enabled"_key, kEnabledItem, kEnableCommand},
};

struct BackCover {
    PadBackCover choice;
    StringKey title;
    FourCC command;
    const char* ticketText;
};

// The rows must stay in the order of PadBackCover. Items are appended in this order, and the
// pop-up's value is cast to and from that enumeration, so the third item has to be Blank, which is
// 3.
constexpr BackCover kBackCovers[] = {
    {PadBackCover::PrinterDefault, "PrinterDefault"_key, "PDCM", kPadBackCoverPrinterDefault},
    {PadBackCover::None, "No Back Cover"_key, "NBCV", kPadBackCoverNone},
    {PadBackCover::Blank, "Blank Back Cover"_key, "BBCV", kPadBackCoverBlank},
};

/// A number that the user either gives or leaves to the printer.
struct Count {
    ControlID field;
    ControlID arrows;
    ControlID checkBox;
    // Pointers to members let one piece of code read and write either count in whatever parameters
    // it is given.
    int PadPrintCreationParam::*value;
    bool PadPrintCreationParam::*leftToPrinter;
    // The largest number accepted; one more is refused.
    int maximum;
    StringKey missing;
    StringKey tooLarge;
    StringKey tooLargeExplanation;
};

constexpr Count kCounts[] = {
    {.field = {"PADS", 1001},
     .arrows = {"PADS", 1002},
     .checkBox = {"PADS", 1009},
     .value = &PadPrintCreationParam::numberOfPads,
     .leftToPrinter = &PadPrintCreationParam::noPadCount,
     .maximum = 500,
     .missing = "NumberOfPadErrorString"_key,
     .tooLarge = "InvalidPadNumber"_key,
     .tooLargeExplanation = "InvalidPadNumberDetailedError"_key},
    {.field = {"PADS", 1003},
     .arrows = {"PADS", 1004},
     .checkBox = {"PADS", 1010},
     .value = &PadPrintCreationParam::pagesPerPad,
     .leftToPrinter = &PadPrintCreationParam::noPagesPerPad,
     .maximum = 65500,
     .missing = "PagesPerPadErrorString"_key,
     .tooLarge = "InvaldPagesPerPad"_key,
     .tooLargeExplanation = "InvaldPagesPerPadDetailedError"_key},
};

/// The number that the text begins with, or `cap` if that is less, however many digits there are.
int ParseCount(const QString& text, int cap)
{
    // Capping at every digit keeps the sum from overflowing. With a cap of 501 the text "12345"
    // runs 1, 12, 123, 501, 501, while "12a" gives 12. Empty text, or text that starts with
    // something other than a digit, gives 0.
    int count = 0;
    for (const QChar character : text) {
        if (!character.isDigit())
            break;
        count = std::min(10 * count + character.digitValue(), cap);
    }
    return count;
}

void dispalyAlert(const QString& header, const QString& message = {})
{
    RunAlert({.kind = AlertKind::Caution, .message = header, .explanation = message});
}

// Holds a reference to the caller's parameters, which must outlive the dialog. Changes reach them
// without a separate copying step.
class PadPrintDialog : public ModalDialog {
public:
    PadPrintDialog(const Bundle& bundle, PadPrintCreationParam& pads, Stock& backCoverStock);

private:
    void setUpCount(const Count& count);
    void SetupPadsComboBoxItems();
    void SetupBackCobverComboBoxItems();

    void SetValuesToUI() const;
    void ToggleAllPadUIControls(bool enable) const;
    void enableCount(const Count& count, bool enable) const;
    void leaveToPrinter(const Count& count) const;
    void switchPads(PadsChoice choice);

    bool ReadUIValues();
    bool readCount(const Count& count);

    PadPrintCreationParam& pads_;
    // Optional because the button can be built only in the constructor's body, once the summary
    // view it works with has been set up.
    std::optional<StockMenuButton> paperButton_;
};

PadPrintDialog::PadPrintDialog(const Bundle& bundle, PadPrintCreationParam& pads, Stock& backCoverStock)
    : ModalDialog(bundle, "PadPrint", "PadPrint"), pads_(pads)
{
    InitializeIcon((*this)[kLogo]);
    for (const Count& count : kCounts)
        setUpCount(count);
    SetupPadsComboBoxItems();
    SetupBackCobverComboBoxItems();

    const Control summary = (*this)[kPaperSummary];
    SetupTextViewControl(summary, kSummaryFontSize);
    paperButton_.emplace((*this)[kPaperButton],
                         StockMenuCommandEventHandlerData{bundle, &backCoverStock, DialogMode::Edit,
                                                          JobContext::Page, summary},
                         PopulatePadPrintMenu);
    // Until the user chooses something, the summary lists the unset attributes too.
    ShowPadPrintSummary(bundle, summary, &backCoverStock, JobContext::Job);

    onCommand(kHelpCommand, [this] { DisplayHelp(this->bundle(), "paper_output/finishing/db_pads_d.htm"); });
    validateWith([this] { return ReadUIValues(); });

    if (!pads_.enabled)
        ToggleAllPadUIControls(false);
    SetValuesToUI();
}

// The digit limit alone lets too large a number through: with a maximum of 500 three digits fit,
// so 999 can be typed and is refused later by readCount.
void PadPrintDialog::setUpCount(const Count& count)
{
    const Control field = (*this)[count.field];
    // This limits only the length of the text; its value is checked on OK.
    LimitInputLengthAndCharacters(field, 1, count.maximum, DecimalDigitCharacters());

    // The arrows keep a number of their own, which replaces whatever was typed.
    keep(On<TrackEvent>((*this)[count.arrows], [field](const TrackEvent& event) {
        const Control& arrows = event.control;
        const int step = event.part == ControlPart::UpButton ? arrows.increment() : -arrows.increment();
        // The field gets the value read back from the arrows, not the computed sum, so that the
        // text agrees with what the control accepted.
        arrows.setValue(arrows.value() + step);
        field.setText(QString::number(arrows.value()));
    }));

    // Keeping a reference to the count is sound because setUpCount is called with elements of
    // kCounts, which last as long as the program.
    onHit(count.checkBox, [this, &count](const HitEvent& hit) {
        if (hit.control.isChecked())
            leaveToPrinter(count);
        else
            enableCount(count, true);
    });
}

void PadPrintDialog::SetupPadsComboBoxItems()
{
    PopulatePopupButtonFromMap(bundle(), (*this)[kPadsPopup], kPadsMap);
    onCommand(kEnableCommand, [this] { switchPads(PadsChoice::Enabled); });
    onCommand(kDisableCommand, [this] { switchPads(PadsChoice::Disabled); });
}

void PadPrintDialog::SetupBackCobverComboBoxItems()
{
    for (const BackCover& cover : kBackCovers) {
        (*this)[kBackCoverPopup].menu().append({bundle().localized(cover.title), cover.command});
        // The ticket text is stored as soon as an item is chosen. The paper button works only for
        // a blank back cover, the one choice that has paper to pick.
        onCommand(cover.command, [this, &cover] {
            pads_.backCover = cover.ticketText;
            (*this)[kPaperButton].setEnabled(cover.choice == PadBackCover::Blank);
        });
    }
}

void PadPrintDialog::SetValuesToUI() const
{
    for (const Count& count : kCounts) {
        // For a count left to the printer the stored number is not shown; leaveToPrinter checks
        // the box, writes 1 and disables the field and its arrows.
        if (pads_.*count.leftToPrinter)
            leaveToPrinter(count);
        else
            (*this)[count.field].setText(QString::number(pads_.*count.value));
    }
    (*this)[kPadsPopup].setValue(pads_.enabled ? kEnabledItem : kDisabledItem);
    (*this)[kBackCoverPopup].setValue(static_cast<int>(pads_.backCoverChoice));
    (*this)[kPaperButton].setEnabled(pads_.backCoverChoice == PadBackCover::Blank);
}

void PadPrintDialog::ToggleAllPadUIControls(bool enable) const
{
    const bool anyLeftToPrinter = std::ranges::any_of(
        kCounts, [this](const Count& count) { return (*this)[count.checkBox].isChecked(); });
    for (const Count& count : kCounts) {
        enableCount(count, enable && !anyLeftToPrinter);
        (*this)[count.checkBox].setEnabled(enable);
    }
    (*this)[kBackCoverPopup].setEnabled(enable);
    (*this)[kPaperSummary].setEnabled(enable);
    (*this)[kPaperButton].setEnabled(false);
}

void PadPrintDialog::enableCount(const Count& count, bool enable) const
{
    (*this)[count.field].setEnabled(enable);
    (*this)[count.arrows].setEnabled(enable);
}

// The 1 shown is the same number that readCount stores for a checked box. Only controls change
// here; the flag in the parameters is set when the dialog is read.
void PadPrintDialog::leaveToPrinter(const Count& count) const
{
    (*this)[count.checkBox].setChecked(true);
    (*this)[count.field].setText("1");
    enableCount(count, false);
}

// The parameters change immediately and not on confirmation, which is why a cancel has to be
// handled after the dialog has run.
void PadPrintDialog::switchPads(PadsChoice choice)
{
    pads_.padsChoice = choice;
    pads_.enabled = choice == PadsChoice::Enabled;
    ToggleAllPadUIControls(pads_.enabled);
}

bool PadPrintDialog::ReadUIValues()
{
    // With pads off the counts are not looked at, so a bad number in a disabled field cannot hold
    // the user up.
    if (!pads_.enabled)
        return true;
    // Checking stops at the first count that fails, so the user sees one alert at a time, the
    // number of pads first. A count that passed before the failure is already stored.
    if (!std::ranges::all_of(kCounts, [this](const Count& count) { return readCount(count); }))
        return false;
    // The ticket text is set only by choosing an item. A user who never touched the pop-up still
    // needs a value for the ticket.
    if (pads_.backCover.isEmpty())
        pads_.backCover = kPadBackCoverPrinterDefault;
    pads_.backCoverChoice = static_cast<PadBackCover>((*this)[kBackCoverPopup].value());
    // The alert names the total: 10 pads of 50 pages give 500. A count left to the printer enters
    // as 1. The largest product, 500 times 65500, is 32,750,000 and fits a 32-bit int.
    dispalyAlert(bundle().format("PadEnabledAlert"_key, pads_.pagesPerPad * pads_.numberOfPads));
    return true;
}

// Stores the flag first, then the number if it is within 1 and the maximum. On failure it shows
// the alert itself and leaves the stored number as it was.
bool PadPrintDialog::readCount(const Count& count)
{
    const bool leftToPrinter = (*this)[count.checkBox].isChecked();
    pads_.*count.leftToPrinter = leftToPrinter;
    // The cap is one above the maximum, so that every larger number still counts as too large. For
    // 500 both "501" and "99999" become 501.
    const int value = leftToPrinter ? 1 : ParseCount((*this)[count.field].text(), count.maximum + 1);
    // Zero stands for an empty field as well as for a typed 0. A count left to the printer is 1
    // and passes both checks.
    if (value == 0) {
        dispalyAlert(bundle().localized(count.missing), bundle().localized("PadDetailedErrorString"_key));
        return false;
    }
    if (value > count.maximum) {
        dispalyAlert(bundle().localized(count.tooLarge), bundle().localized(count.tooLargeExplanation));
        return false;
    }
    pads_.*count.value = value;
    return true;
}

} // namespace

DialogResult RunModalPadPrintDialog(const Bundle& bundle, PadPrintCreationParam& pads, Stock& backCoverStock)
{
    const DialogResult result = PadPrintDialog(bundle, pads, backCoverStock).run();
    // The dialog may already have changed other members; they are not restored, only made
    // irrelevant by switching pads off.
    if (result == DialogResult::Cancel)
        pads.enabled = false;
    return result;
}

QString GeneratePadPrintSummary(const Bundle& bundle, JobContext context, const Stock& stock,
                                const QString& separator)
{
    return GenerateStockSummary(bundle, context, stock, separator, JobSizeLine::Listed);
}

OSStatus ShowPadPrintSummary(const Bundle& bundle, const Control& view, const Stock* stock,
                             JobContext context)
{
    return ShowStockSummary(bundle, view, stock, context, JobSizeLine::Listed);
}

} // namespace corvane
