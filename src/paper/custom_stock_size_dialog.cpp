/*
 * Lets the user enter a paper width and length in inches or millimetres, with a drawing of the
 * sheet beside them. Callers pass hundredths of a millimetre, while the controls count steps of
 * the current units, so SyncToUI converts on the way in and SyncFromUI on the way out. The units
 * sit in gCurrentUnits, which successive dialogs share and which keeps its value even after
 * Cancel. The arrows have no usable range until SyncToUI has run, so it must come before the
 * dialog does.
 */
#include "paper/custom_stock_size_dialog.h"

#include "common/ppd.h"
#include "common/setting_map.h"
#include "common/setting_maps.h"
#include "common/units.h"
#include "controls/spin_control.h"
#include "platform/standard_dialogs.h"
#include "platform/system.h"

#include <QPainter>

#include <cmath>

namespace corvane {

namespace {

constexpr ControlID kPreview{"KPDE", 1000};
constexpr ControlID kLengthArrows{"KPDE", 1003};
constexpr ControlID kLengthUnitLabel{"KPDE", 1004};
constexpr ControlID kWidthArrows{"KPDE", 1007};
constexpr ControlID kWidthUnitLabel{"KPDE", 1008};
constexpr ControlID kUnitsRadioGroup{"KPDE", 1010};

constexpr FourCC kUnitsCommand = "UNIT";

/// The arrows count in steps: hundredths of an inch, or tenths of a millimetre.
struct Units {
    // The value of the radio group that stands for these units.
    int radioButton;
    StringKey label;
    // With 2 decimals, 850 steps stand for 8.50 inches.
    int decimals;
    double stepsPerInch;
    /// The default size where these units are at home.
    int usualWidthHundredthsMm;
    int usualLengthHundredthsMm;
};

constexpr Units kInches{1, "Inches"_key, 2, 100, 21590, 27940};
constexpr Units kMillimeters{2, "Millimeters"_key, 1, 10 * kMillimetersPerInch, 21000, 29700};

constexpr double kHundredthsMmPerInch = 100 * kMillimetersPerInch;

/// The units that the dialog was last left in; null before it is first shown.
const Units* gCurrentUnits = nullptr;

const Units& LocaleUnits()
{
    return UsesUSMeasurements() ? kInches : kMillimeters;
}

int Rounded(double number)
{
    return static_cast<int>(std::lround(number));
}

/// What is left over below a whole step is dropped.
int ToSteps(int hundredthsMm, const Units& units)
{
    // Rounding to tenths of a step first keeps a result that floating point puts just below a
    // whole step from losing that step. In inches, 21590 gives 8500 tenths and so 850 steps, while
    // 21000 gives 8268 tenths and so 826.
    return Rounded(10 * units.stepsPerInch * hundredthsMm / kHundredthsMmPerInch) / 10;
}

// The result is only as fine as a step: 850 steps in inches give 21590, and 2100 steps in
// millimetres give 21000.
int ToHundredthsMm(int steps, const Units& units)
{
    return Rounded(steps * kHundredthsMmPerInch / units.stepsPerInch);
}

/// The width or the length.
class Dimension {
public:
    // The range is empty until show() sets it, because the limits come in points and the units are
    // not known here.
    Dimension(const Control& arrows, const Control& unitLabel, float minimumPoints, float maximumPoints)
        : spin(arrows, 0, 0), unitLabel_(unitLabel), minimumPoints_(minimumPoints),
          maximumPoints_(maximumPoints)
    {}

    void show(int steps, const Units& units, const Bundle& bundle)
    {
        unitLabel_.setText(bundle.localized(units.label));
        // The limits stay in points and are converted anew for the units at hand: 612 points are
        // 850 steps in inches and 2159 in millimetres.
        spin.setRange(Rounded(minimumPoints_ * units.stepsPerInch / kPointsPerInch),
                      Rounded(maximumPoints_ * units.stepsPerInch / kPointsPerInch));
        spin.setDecimals(units.decimals);
        spin.setValue(steps);
    }

    SpinControl spin;

private:
    Control unitLabel_;
    float minimumPoints_;
    float maximumPoints_;
};

class CustomStockSizeDialog : public ModalDialog {
public:
    CustomStockSizeDialog(const Bundle& bundle, const MediaLimits& limits);

    /// An unset dimension shows as the locale's default.
    void SyncToUI(int widthHundredthsMm, int lengthHundredthsMm);
    void SyncFromUI(int& widthHundredthsMm, int& lengthHundredthsMm) const;

private:
    void SetUnits(const Units& units);
    void revertToDefaults();
    bool acceptSize();
    void drawSheet(const DrawEvent& event) const;

    Dimension width_;
    Dimension length_;
};

CustomStockSizeDialog::CustomStockSizeDialog(const Bundle& bundle, const MediaLimits& limits)
    : ModalDialog(bundle, "CustomStockSize", "Custom", "paper_output/paper/db_new_custom_size_dm.htm"),
      width_((*this)[kWidthArrows], (*this)[kWidthUnitLabel], limits.minimumWidthPoints,
             limits.maximumWidthPoints),
      length_((*this)[kLengthArrows], (*this)[kLengthUnitLabel], limits.minimumLengthPoints,
              limits.maximumLengthPoints)
{
    // Only the first dialog takes its units from the locale. From here on the pointer is not null,
    // which the other methods rely on.
    if (!gCurrentUnits)
        gCurrentUnits = &LocaleUnits();

    const Control preview = (*this)[kPreview];
    // The drawing depends on both values, so a change of either one has to redraw it.
    width_.spin.redrawOnChange(preview);
    length_.spin.redrawOnChange(preview);
    keep(On<DrawEvent>(preview, [this](const DrawEvent& event) { drawSheet(event); }));

    onCommand(kUnitsCommand, [this] {
        SetUnits((*this)[kUnitsRadioGroup].value() == kInches.radioButton ? kInches : kMillimeters);
    });
    onCommand(commands::Defaults, [this] { revertToDefaults(); });
    validateWith([this] { return acceptSize(); });
}

void CustomStockSizeDialog::SyncToUI(int widthHundredthsMm, int lengthHundredthsMm)
{
    // Each dimension falls back on its own, and to the locale's size rather than that of the
    // current units. With US measurements and the dialog left in millimetres, an unset width
    // becomes 21590 and shows as 215.9.
    if (widthHundredthsMm == kPrinterDefaultValue)
        widthHundredthsMm = LocaleUnits().usualWidthHundredthsMm;
    if (lengthHundredthsMm == kPrinterDefaultValue)
        lengthHundredthsMm = LocaleUnits().usualLengthHundredthsMm;

    const Units& units = *gCurrentUnits;
    width_.show(ToSteps(widthHundredthsMm, units), units, bundle());
    length_.show(ToSteps(lengthHundredthsMm, units), units, bundle());
    (*this)[kUnitsRadioGroup].setValue(units.radioButton);
}

void CustomStockSizeDialog::SyncFromUI(int& widthHundredthsMm, int& lengthHundredthsMm) const
{
    // The steps have meaning only in the units that show() last used, so gCurrentUnits must still
    // be those.
    widthHundredthsMm = ToHundredthsMm(width_.spin.value(), *gCurrentUnits);
    lengthHundredthsMm = ToHundredthsMm(length_.spin.value(), *gCurrentUnits);
}

void CustomStockSizeDialog::SetUnits(const Units& units)
{
    // Units are told apart by address, so callers must pass kInches or kMillimeters itself and not
    // a copy.
    if (&units == gCurrentUnits)
        return;
    // This needs the old units, so gCurrentUnits may change only after the conversion. From inches
    // to millimetres the factor is 2.54, which turns 850 steps into 2159.
    const double factor = units.stepsPerInch / gCurrentUnits->stepsPerInch;
    for (Dimension* dimension : {&width_, &length_})
        dimension->show(Rounded(dimension->spin.value() * factor), units, bundle());
    gCurrentUnits = &units;
}

void CustomStockSizeDialog::revertToDefaults()
{
    // SyncToUI reads the current units, so they go back to the locale's first. It also sets the
    // radio group, which SetUnits leaves alone.
    gCurrentUnits = &LocaleUnits();
    SyncToUI(kPrinterDefaultValue, kPrinterDefaultValue);
}

// One alert serves for both fields, whichever of them is wrong, and both are then written again.
bool CustomStockSizeDialog::acceptSize()
{
    if (width_.spin.isInputValid() && length_.spin.isInputValid())
        return true;
    RunAlert({.message = bundle().localized("Invalid Paper Size Header"_key),
              .explanation = bundle().localized("Invalid Paper Size Message"_key)});
    // The arrows already hold the nearest limit.
    for (Dimension* dimension : {&width_, &length_})
        dimension->spin.setValue(dimension->spin.value());
    return false;
}

void CustomStockSizeDialog::drawSheet(const DrawEvent& event) const
{
    // One scale for both directions keeps the sheet's proportions, and the longest allowed sheet
    // becomes as long as the preview is wide. With a preview 100 pixels wide and a maximum of 1700
    // steps, 850 by 1100 steps are drawn as 50 by 65 pixels. The lower bound of 1 prevents a
    // division by zero.
    const double scale = static_cast<double>(event.bounds.width()) / std::max(length_.spin.maximum(), 1);
    QRect sheet(0, 0, Rounded(width_.spin.value() * scale), Rounded(length_.spin.value() * scale));
    sheet.moveCenter(event.bounds.center());
    event.painter.fillRect(sheet, Qt::black);
    // The white area is one pixel smaller on each side, which leaves the black as an outline.
    event.painter.fillRect(sheet.adjusted(1, 1, -1, -1), Qt::white);
}

} // namespace

// A printer whose PPD gives no usable limits takes no custom size: the item stays where it is, so that the
// menu's items keep their places, but cannot be chosen, and the dialog does not open.
void EnableCustomStockSizeItem(const Menu& menu)
{
    menu.setEnabled(menu.findValue(kStockSizeCustom), GetMediaLimits().has_value());
}

DialogResult RunModalCustomStockSizeDialog(const Bundle& bundle, int& widthHundredthsMm,
                                           int& lengthHundredthsMm)
{
    const std::optional<MediaLimits> limits = GetMediaLimits();
    if (!limits)
        return DialogResult::Cancel;
    CustomStockSizeDialog dialog(bundle, *limits);
    dialog.SyncToUI(widthHundredthsMm, lengthHundredthsMm);
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        dialog.SyncFromUI(widthHundredthsMm, lengthHundredthsMm);
    return result;
}

} // namespace corvane
