// Trim: whether a booklet's outside edge is cut, and to what length.

#include "common/images.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/positions.h"
#include "finishing/trim_limits.h"

#include <cmath>

namespace corvane {
namespace {

constexpr ControlID kPicture{"KPDE", 5100};
constexpr ControlID kTrimBox{"KPDE", 5101};
constexpr ControlID kLengthLabel{"KPDE", 5102};
constexpr ControlID kLengthField{"KPDE", 5103};
constexpr ControlID kLengthArrows{"KPDE", 5104};
constexpr ControlID kUnitsLabel{"KPDE", 5105};
constexpr ControlID kUnitsGroup{"KPDE", 5106};
constexpr ControlID kRangeLabel{"KPDE", 5109};

// Buttons in the units group count from 1; these positions are not the unit constants in the
// settings, and the constructor and changeUnits() translate between the two.
constexpr int kInchesButton = 1;
constexpr int kMillimetersButton = 2;

// The field shows a length in units_, while the limits in the settings stay in millimetres. The
// handlers capture this object and write to its dialog, so it must live until the dialog's run has
// ended.
class TrimDialog {
public:
    TrimDialog(ModalDialog& dialog, FinishingSettings& settings, const TrimLimits& paperLimits);

    void SyncFromUI() const;

private:
    // Converted anew at each call, so the result follows units_ as soon as that changes.
    TrimLimits limits() const { return TrimLimits{settings_.trimMinimum, settings_.trimMaximum}.in(units_); }
    double length() const;
    void setLength(double length) const { dialog_[kLengthField].setText(Format("%3.2f", length)); }

    void enableControls() const;
    void changeUnits();
    bool ValidateInputValues() const;

    ModalDialog& dialog_;
    FinishingSettings& settings_;
    // The unit of the number now in the field. The settings keep their former unit until
    // SyncFromUI().
    int units_;
};

TrimDialog::TrimDialog(ModalDialog& dialog, FinishingSettings& settings, const TrimLimits& paperLimits)
    : dialog_(dialog), settings_(settings), units_(settings.trimUnits)
{
    // A length typed earlier returns only if the stored limits equal those of the present paper;
    // otherwise the field starts at the minimum. The typed length is already in trimUnits, so it
    // needs no conversion.
    const bool typedForThisPaper = settings.trimTypedLength != 0 &&
                                   TrimLimits{settings.trimMinimum, settings.trimMaximum} == paperLimits;
    setLength(typedForThisPaper ? settings.trimTypedLength : limits().minimum);
    dialog[kTrimBox].setChecked(settings.trimEnabled);
    dialog[kUnitsGroup].setValue(units_ == kTrimUnitsInches ? kInchesButton : kMillimetersButton);
    dialog[kRangeLabel].setText(limits().text());
    enableControls();

    dialog.keep(ShowPictures(dialog[kPicture], [] { return QStringList{kTrimPicture}; }));
    dialog.onHit(kTrimBox, [this] { enableControls(); });
    dialog.onHit(kUnitsGroup, [this] { changeUnits(); });
    // The step is taken in the shown unit, so a press moves the length by 0.01 inch or 0.01 mm.
    // Text that is no number counts as 0, from where the up arrow leads to just inside the
    // minimum.
    dialog.keep(On<TrackEvent>(dialog[kLengthArrows], [this](const TrackEvent& arrow) {
        setLength(limits().step(length(), arrow.part));
    }));
    dialog.validateWith([this] { return !dialog_[kTrimBox].isChecked() || ValidateInputValues(); });
}

// Meant to follow OK. Whether trim is on is stored in any case; unit, typed length and ticket
// length change together or not at all, so they go on describing the same length. 5.50 inches is
// stored as 13970 hundredths of a millimetre.
void TrimDialog::SyncFromUI() const
{
    settings_.trimEnabled = dialog_[kTrimBox].isChecked();
    // With trim off nothing has checked the field.
    if (!limits().contains(length()))
        return;
    settings_.trimUnits = units_;
    settings_.trimTypedLength = length();
    // Rounded, not cut off: 128.14 mm is 12813.999... hundredths in binary, and the ticket holds what was
    // shown.
    settings_.trimLength = static_cast<int>(std::lround(length() * MillimetersPer(units_) * 100));
}

/// 0 for a text that is no number.
double TrimDialog::length() const
{
    // A number too large for a double, such as 1e999, comes back as infinity and is turned into 0
    // here.
    const double typed = dialog_[kLengthField].text().toDouble();
    return std::isfinite(typed) ? typed : 0;
}

void TrimDialog::enableControls() const
{
    // The trim box itself is not in the list: it has to stay usable to switch the rest on again.
    for (const ControlID id :
         {kLengthLabel, kLengthField, kLengthArrows, kRangeLabel, kUnitsLabel, kUnitsGroup})
        dialog_[id].setEnabled(dialog_[kTrimBox].isChecked());
}

void TrimDialog::changeUnits()
{
    const int units =
        dialog_[kUnitsGroup].value() == kInchesButton ? kTrimUnitsInches : kTrimUnitsMillimeters;
    // Without this return, choosing the same unit again would reformat the field and replace a
    // length outside the limits with the minimum.
    if (units == units_)
        return;
    // Goes through millimetres: 5.50 inches becomes 139.70 mm. It needs the old units_, whereas
    // limits() below needs the new one, so the assignment has to stand between them.
    const double converted = length() * MillimetersPer(units_) / MillimetersPer(units);
    units_ = units;
    setLength(limits().contains(converted) ? converted : limits().minimum);
    dialog_[kRangeLabel].setText(limits().text());
}

/// An empty field reads as 0 and is refused like any other length outside the limits: with trim on, OK must
/// not store a length that nobody gave.
bool TrimDialog::ValidateInputValues() const
{
    if (limits().contains(length()))
        return true;
    dispalyInvalidInputAlert("Invalid trimmed length", limits().text());
    return false;
}

} // namespace

OSStatus RunModalTrimOutsideEdgeDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // An unknown paper length becomes 0, for which forPaper() gives nothing, so it is refused like
    // an unsupported size.
    const auto paperLimits = TrimLimits::forPaper(PaperLengthPoints().value_or(0));
    if (!checkForSupportedPaperSize() || !paperLimits) {
        return RefusePaper(bundle, "TrimPaperSizeError"_key, "TrimPaperSizeErrorDetailedError"_key,
                           kSquareFoldAndTrimSizes);
    }
    ModalDialog dialog(bundle, "Finishing", "TrimOutsideEdge",
                       "paper_output/finishing/db_trim_outside_edge_d.htm");
    if (!dialog)
        return dialog.status();
    // Two zeros mean that no limits are stored yet. They are filled in before TrimDialog is built,
    // because its constructor reads them from the settings.
    if (settings.trimMinimum == 0 && settings.trimMaximum == 0) {
        settings.trimMinimum = paperLimits->minimum;
        settings.trimMaximum = paperLimits->maximum;
    }

    TrimDialog trim(dialog, settings, *paperLimits);
    if (dialog.run() == DialogResult::Ok) {
        trim.SyncFromUI();
    } else {
        // The minimum is in millimetres, so the typed length agrees with the unit set just before
        // it.
        settings.trimEnabled = false;
        settings.trimLength = 0;
        settings.trimUnits = kTrimUnitsMillimeters;
        settings.trimTypedLength = settings.trimMinimum;
    }
    return noErr;
}

} // namespace corvane
