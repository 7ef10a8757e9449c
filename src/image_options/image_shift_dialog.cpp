/*
 * Lets the user edit a copy of the image shift options and hands it back on OK. The copy fills the
 * controls, which then hold the shifts, the unit and the option until RetrieveUIValues reads them
 * again. A change of the option or of a side 1 shift goes through a rule table that says, for each
 * axis, whether side 2 is typed, mirrored or repeated. Both entry points run the same class and
 * differ in the window they load and in the plex they pass.
 */
#include "image_options/image_shift_dialog.h"

#include "common/images.h"
#include "image_options/image_setting_maps.h"
#include "image_options/shift_spin_control.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr auto kHelpPage = "image_options/db_image_shift_d.htm";

constexpr ControlID kOptionPopup{"KPDE", 964};
constexpr ControlID kPaperSizeText{"KPDE", 967};
constexpr ControlID kPlexText{"KPDE", 969};
constexpr ControlID kX1Arrows{"KPDE", 972};
constexpr ControlID kY1Arrows{"KPDE", 974};
constexpr ControlID kX2Arrows{"KPDE", 977};
constexpr ControlID kY2Arrows{"KPDE", 979};
constexpr ControlID kInchRadio{"KPDE", 981};
constexpr ControlID kMillimeterRadio{"KPDE", 982};
constexpr ControlID kPictures[] = {{"KPDE", 983}, {"KPDE", 984}, {"KPDE", 985}, {"KPDE", 986}, {"KPDE", 987}};

/// The value of keys::PMDuplexing for one-sided printing with the pages turned over.
constexpr int kOneSidedTumbled = 4;

/// Where a shift of side 2 comes from.
enum Side2Source { kTyped, kMirrored, kRepeated };

// The axes follow side 1 independently of each other. Under kShiftMirrorXTandemY, 25 and 10 on
// side 1 become -25 and 10 on side 2.
struct Side2Rule {
    int option = kPrinterDefaultValue;
    Side2Source x = kTyped;
    Side2Source y = kTyped;
};

constexpr Side2Rule kSide2Rules[] = {
    {kShiftMirrorX, kMirrored, kTyped},           {kShiftMirrorY, kTyped, kMirrored},
    {kShiftMirrorBoth, kMirrored, kMirrored},     {kShiftMirrorXTandemY, kMirrored, kRepeated},
    {kShiftMirrorYTandemX, kRepeated, kMirrored}, {kShiftTandemX, kRepeated, kTyped},
    {kShiftTandemY, kTyped, kRepeated},           {kShiftTandemBoth, kRepeated, kRepeated},
};

// The printer default and Independent have no row and get the default rule, under which both axes
// are typed.
Side2Rule Side2RuleOf(int option)
{
    const auto* rule = std::ranges::find(kSide2Rules, option, &Side2Rule::option);
    return rule != std::end(kSide2Rules) ? *rule : Side2Rule();
}

// A typed shift is left alone. A negated one still fits, because the range of a shift runs from
// -limit to limit and both sides use the same unit.
void Derive(SpinControl& side2, const SpinControl& side1, Side2Source source)
{
    if (source != kTyped)
        side2.setValue(source == kMirrored ? -side1.value() : side1.value());
}

// Without a ticket or a value in it the job counts as one-sided. The tumbled one-sided value has
// to become kDuplexSimplex here, since isTwoSided would take a 4 for two-sided printing.
int PlexOfJob(const Ticket* printSettings)
{
    const std::optional<int> duplexing =
        printSettings ? (*printSettings)[keys::PMDuplexing].integer() : std::nullopt;
    return !duplexing || duplexing == kOneSidedTumbled ? kDuplexSimplex : *duplexing;
}

QString PaperSizeText(const Bundle& bundle, int size)
{
    // A named paper may be of a size that the size menu does not offer.
    const QString text = LocalizedTextForTicketValue(bundle, StockSizeMap, size);
    return text.isEmpty() ? LocalizedTextForTicketValue(bundle, CompleteStockSizeMap, size) : text;
}

class ImageShiftDialog {
public:
    ImageShiftDialog(ModalDialog& dialog, JobContext context);

    DialogResult run(IS_Options& options, int paperSize, int plex);

private:
    void InitializeUI();
    void UpdateUIDependencies();
    void ApplyImageShiftOption();
    void RetrieveUIValues();
    void DefaultImageShift();
    void chooseUnit(bool inches);

    // A plex that is still unset counts as one-sided, which keeps side 2 closed.
    bool isTwoSided() const
    {
        return working_.plex != kDuplexSimplex && working_.plex != kPrinterDefaultValue;
    }
    int chosenOption() const;

    // Must stay declared ahead of the spin controls: members are initialized in order of
    // declaration, and theirs look up the arrows through this reference.
    ModalDialog& dialog_;
    JobContext context_;
    IS_Options working_;
    ShiftSpinControl x1_{dialog_[kX1Arrows], ShiftAxis::X};
    ShiftSpinControl y1_{dialog_[kY1Arrows], ShiftAxis::Y};
    ShiftSpinControl x2_{dialog_[kX2Arrows], ShiftAxis::X};
    ShiftSpinControl y2_{dialog_[kY2Arrows], ShiftAxis::Y};
};

ImageShiftDialog::ImageShiftDialog(ModalDialog& dialog, JobContext context)
    : dialog_(dialog), context_(context)
{
    for (const ControlID picture : kPictures)
        InitializeIcon(dialog_[picture]);
    // Only side 1 is watched, because side 2 follows it and never the other way round.
    x1_.onChange([this] { ApplyImageShiftOption(); });
    y1_.onChange([this] { ApplyImageShiftOption(); });
    dialog_.onHit(kOptionPopup, [this] {
        UpdateUIDependencies();
        ApplyImageShiftOption();
    });
    dialog_.onHit(kInchRadio, [this] { chooseUnit(true); });
    dialog_.onHit(kMillimeterRadio, [this] { chooseUnit(false); });
    dialog_.onCommand(commands::Defaults, [this] { DefaultImageShift(); });
}

DialogResult ImageShiftDialog::run(IS_Options& options, int paperSize, int plex)
{
    // The edits go to a copy, so Cancel leaves the caller's options as they were. The paper size
    // and plex passed in replace the stored ones, and on OK they are written back with the shifts,
    // even a plex that came from the print settings.
    working_ = options;
    working_.paperSize = paperSize;
    working_.plex = plex;
    InitializeUI();

    const DialogResult result = dialog_.run();
    if (result == DialogResult::Ok) {
        RetrieveUIValues();
        options = working_;
    }
    return result;
}

void ImageShiftDialog::InitializeUI()
{
    const Bundle& bundle = dialog_.bundle();
    dialog_[kPaperSizeText].setText(PaperSizeText(bundle, working_.paperSize));
    dialog_[kPlexText].setText(LocalizedTextForTicketValue(bundle, PlexMap, working_.plex));

    const Control popup = dialog_[kOptionPopup];
    // A stored kShiftMirror, which no menu offers, opens as "Mirror X and Y", which it acts as, and OK then
    // stores kShiftMirrorBoth: the pop-up shows the choice that is in force rather than Printer Default.
    PopulatePopupButtonFromMap(
        bundle, popup, isTwoSided() ? SettingRows(ImageShiftOptions2SidedMap) : ImageShiftOptions1SidedMap,
        context_);
    // The menu for one-sided paper lacks the mirrored and repeated options. When one of them is
    // stored, selecting it fails and the pop-up shows the printer default, which also disables the
    // shifts.
    if (!SetPopupButtonToTicketValue(popup,
                                     working_.option == kShiftMirror ? kShiftMirrorBoth : working_.option))
        SetPopupButtonToTicketValue(popup, kPrinterDefaultValue);

    x1_.setShift(working_.X1, working_.inches);
    y1_.setShift(working_.Y1, working_.inches);
    x2_.setShift(working_.X2, working_.inches);
    y2_.setShift(working_.Y2, working_.inches);
    // The shifts were just set in this unit, so convertTo returns at once and only the radio
    // buttons change.
    chooseUnit(working_.inches);
    UpdateUIDependencies();
    // Side 2 is derived afresh on opening, so a stored shift that disagrees with the option is
    // replaced by the one the option calls for.
    ApplyImageShiftOption();
}

// Side 2 needs three things to take input: an option that is set, two-sided printing, and an axis
// that is typed. With kShiftTandemX on two-sided paper, Y of side 2 is open and X is closed.
void ImageShiftDialog::UpdateUIDependencies()
{
    const bool shifted = chosenOption() != kPrinterDefaultValue;
    const Side2Rule rule = Side2RuleOf(chosenOption());
    x1_.setEnabled(shifted);
    y1_.setEnabled(shifted);
    x2_.setEnabled(shifted && isTwoSided() && rule.x == kTyped);
    y2_.setEnabled(shifted && isTwoSided() && rule.y == kTyped);
}

void ImageShiftDialog::ApplyImageShiftOption()
{
    const Side2Rule rule = Side2RuleOf(chosenOption());
    Derive(x2_, x1_, rule.x);
    Derive(y2_, y1_, rule.y);
}

// Disabled controls are read as well, so a derived side 2 is stored as numbers beside the option
// that produced it.
void ImageShiftDialog::RetrieveUIValues()
{
    working_.option = chosenOption();
    working_.inches = dialog_[kInchRadio].isChecked();
    working_.X1 = x1_.value();
    working_.Y1 = y1_.value();
    working_.X2 = x2_.value();
    working_.Y2 = y2_.value();
}

// The plex survives, since it decides which options the pop-up offers. Only the working copy
// changes, so the defaults reach the caller on OK and not before.
void ImageShiftDialog::DefaultImageShift()
{
    working_ = {.paperSize = kPrinterDefaultValue, .plex = working_.plex};
    InitializeUI();
}

// All four shifts are converted together, because Derive copies numbers from side 1 to side 2
// without looking at their unit.
void ImageShiftDialog::chooseUnit(bool inches)
{
    dialog_[kInchRadio].setChecked(inches);
    dialog_[kMillimeterRadio].setChecked(!inches);
    for (ShiftSpinControl* shift : {&x1_, &y1_, &x2_, &y2_})
        shift->convertTo(inches);
}

// The window for background forms has no pop-up. Independent then stands in, which enables the
// side 1 shifts and is the option stored on OK.
int ImageShiftDialog::chosenOption() const
{
    const Control popup = dialog_[kOptionPopup];
    return popup ? GetPopupButtonTicketValue(popup) : kShiftIndependent;
}

} // namespace

DialogResult RunModalImageShiftDialog(const Bundle& bundle, JobContext context, const Ticket* printSettings,
                                      IS_Options& options, int paperSize, int plex)
{
    ModalDialog dialog(bundle, "ImageShiftSetupDialog", "ImageShift", kHelpPage);
    return ImageShiftDialog(dialog, context)
        .run(options, paperSize, plex == kPrinterDefaultValue ? PlexOfJob(printSettings) : plex);
}

DialogResult RunModalMiniImageShiftDialog(const Bundle& bundle, JobContext context, IS_Options& options,
                                          int paperSize)
{
    ModalDialog dialog(bundle, "ImageShiftSetupDialog", "ImageShiftBackgroundForms", kHelpPage);
    return ImageShiftDialog(dialog, context).run(options, paperSize, kDuplexSimplex);
}

} // namespace corvane
