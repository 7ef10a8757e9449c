/*
 * Lets the user edit one watermark in a modal dialog that works on its own copy of the record.
 * Opening fills the controls from the record. After that each edit runs its handler and then reads
 * all the controls back into the record, which the preview then shows. Handlers that change
 * something no control holds, such as the font, the colour or the picture's full path, write it to
 * the record directly. OK stores the record in the watermark file through the library, and a
 * refusal raises an alert and keeps the dialog open. The caller's record is replaced only when the
 * dialog ends with OK.
 */
#include "booklet_watermark/watermark_editor_dialog.h"

#include "booklet_watermark/font_panel_dialog.h"
#include "booklet_watermark/watermark_library.h"
#include "booklet_watermark/watermark_preview.h"
#include "common/input_limiter.h"
#include "common/layout.h"
#include "common/units.h"
#include "controls/spin_control.h"
#include "platform/files.h"
#include "platform/standard_dialogs.h"
#include "platform/system.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr ControlID kTextRadio{"KPDE", 6001};
constexpr ControlID kTextField{"KPDE", 6002};
constexpr ControlID kColorSwatch{"KPDE", 6003};
constexpr ControlID kFontsButton{"KPDE", 6004};
constexpr ControlID kPictureRadio{"KPDE", 6005};
constexpr ControlID kPictureNameField{"KPDE", 6006};
constexpr ControlID kChoosePictureButton{"KPDE", 6007};
constexpr ControlID kAngleArrows{"KPDE", 6010};
constexpr ControlID kScaleArrows{"KPDE", 6014};
constexpr ControlID kDensityArrows{"KPDE", 6018};
constexpr ControlID kHorizontalArrows{"KPDE", 6023};
constexpr ControlID kCenterButton{"KPDE", 6024};
constexpr ControlID kVerticalArrows{"KPDE", 6027};
constexpr ControlID kUnitsRadios{"KPDE", 6028};
constexpr ControlID kPreview{"KPDE", 6030};
/// Gives the swatch, which is made at run time, its place in the window and in the tab order.
constexpr ControlID kSwatchPane{"KPDE", 6033};
// Label, field, arrows, slider and range. The two groups share one place.
constexpr ControlID kAngleGroup[] = {
    {"KPDE", 6008}, {"KPDE", 6009}, kAngleArrows, {"KPDE", 6011}, {"KPDE", 6031}};
constexpr ControlID kScaleGroup[] = {
    {"KPDE", 6012}, {"KPDE", 6013}, kScaleArrows, {"KPDE", 6015}, {"KPDE", 6032}};

constexpr FourCC kTextCommand = "KwmT";
constexpr FourCC kPictureCommand = "KwmP";
constexpr FourCC kFontsCommand = "KwmF";
constexpr FourCC kSwatchCommand = "Kswh";
constexpr FourCC kUnitsCommand = "KwmU";
constexpr FourCC kChooseFileCommand = "KwCF";
constexpr FourCC kCenterCommand = "KwmC";

constexpr int kLongestText = 100;
constexpr int kHalfTurn = 180;
constexpr int kLargestScale = 400;
constexpr int kFullDensity = 100;

/// What the position spins count: tenths of an inch, or millimetres.
struct PositionUnits {
    double stepsPerInch;
    int decimals;
};

// Whatever is not millimetres counts as inches. An offset of 1.5 inches is 15 steps with one
// decimal, while in millimetres a step is a whole millimetre.
PositionUnits UnitsFor(int units)
{
    return units == kWatermarkUnitsMillimeters ? PositionUnits{kMillimetersPerInch, 0} : PositionUnits{10, 1};
}

/// A stored value may lie outside the limits, which is no reason to beep.
void ShowNearest(SpinControl& spin, double value)
{
    // The value is clamped before it is rounded, so a huge stored number cannot overflow the
    // conversion to int.
    spin.setValue(static_cast<int>(std::lrint(std::clamp<double>(value, spin.minimum(), spin.maximum()))));
}

// The range has to be set before the value, because ShowNearest clamps to the range that the spin
// has at that moment.
void ShowPosition(SpinControl& spin, double offsetInches, double pagePoints, PositionUnits units)
{
    // Offsets count from the centre, so half the page is the furthest either way, rounded down to
    // a whole step. A page 612 points wide is 8.5 inches or 85 steps, which gives a limit of 42,
    // or 4.2 inches.
    const int limit = static_cast<int>(pagePoints / kPointsPerInch * units.stepsPerInch / 2);
    spin.setRange(-limit, limit);
    spin.setDecimals(units.decimals);
    ShowNearest(spin, offsetInches * units.stepsPerInch);
}

RGBColor SwatchColor(const WatermarkColor& color)
{
    // The clamp keeps the product within what 16 bits can hold, since converting a float outside
    // that range is undefined. A component of 1 becomes kFull, and a negative one becomes 0.
    const auto component = [](float value) {
        return static_cast<std::uint16_t>(std::clamp(value, 0.0F, 1.0F) * RGBColor::kFull);
    };
    return {component(color.red), component(color.green), component(color.blue)};
}

// The texts take the watermark's name as their argument. NotWritten does not come this way from
// store(), which asks WatermarkFileProblem for the reason instead.
StringKey ExplanationOf(StoreResult refusal)
{
    switch (refusal) {
    case StoreResult::Empty:
        return "Watermark Empty Message"_key;
    case StoreResult::NameTaken:
        return "Watermark Name Taken Message"_key;
    case StoreResult::NameReserved:
        return "Watermark Name Reserved Message"_key;
    default:
        return "Watermark File Message"_key;
    }
}

class WatermarkEditor {
public:
    WatermarkEditor(const Bundle& bundle, const WatermarkData& watermark);

    DialogResult run() { return dialog_.run(); }
    const WatermarkData& record() const { return record_; }

private:
    void InstallEventHandlers();
    void SyncToUI();
    /// Reads the controls into the record, and previews that.
    void renderWatermarkIfNecessary();

    void handleTextPictureRadios(bool isText);
    void handleUnitsRadio(int units);
    void chooseFile();
    bool store();

    /// Reads the controls after the handler has run, which keeps the record and the preview up to date.
    template <class Handler>
    void onEdit(FourCC command, Handler handler)
    {
        // The handler runs first because the reading that follows takes its input from the
        // controls the handler may have changed. The handler is copied into the closure, so it
        // outlives the call that registers it.
        dialog_.onCommand(command, [this, handler] {
            handler();
            renderWatermarkIfNecessary();
        });
    }

    // The order of these members matters: they are initialised from top to bottom, and the swatch,
    // the spins and the preview all look up their controls in the dialog.
    ModalDialog dialog_;
    WatermarkData record_;
    // The name at the time of opening, empty for a new watermark. It stays fixed while the user
    // types, so that store() can still find the entry to replace after a rename.
    const QString storedName_ = record_.name();
    const Control colorSwatch_ =
        HIColorSwatchCreate(dialog_[kSwatchPane], {{}, dialog_[kSwatchPane].frame().size()}, {});
    SpinControl angle_{dialog_[kAngleArrows], -kHalfTurn, kHalfTurn};
    SpinControl scale_{dialog_[kScaleArrows], 1, kLargestScale};
    SpinControl density_{dialog_[kDensityArrows], 0, kFullDensity};
    // The position spins get their real ranges from ShowPosition, which needs the page size and
    // the units.
    SpinControl horizontal_{dialog_[kHorizontalArrows], 0, 0};
    SpinControl vertical_{dialog_[kVerticalArrows], 0, 0};
    WatermarkPreview preview_{dialog_[kPreview]};
};

WatermarkEditor::WatermarkEditor(const Bundle& bundle, const WatermarkData& watermark)
    : dialog_(bundle, "WatermarkEditor", "Editor", "Layout_Watermark/Watermark/M_Watermark_Editor.htm"),
      record_(watermark)
{
    FitControls(dialog_, {kFontsButton, kChoosePictureButton, kCenterButton}, kFitLeftwards);
    colorSwatch_.setID(kColorSwatch);
    colorSwatch_.setCommand(kSwatchCommand);
    angle_.setMode(SpinControl::Mode::Angle);
    scale_.setMode(SpinControl::Mode::Percent);
    density_.setMode(SpinControl::Mode::Percent);
    LimitInputLengthAndCharacters(dialog_[kTextField], 0, kLongestText);
    dialog_[kPictureNameField].setReadOnly(true);

    // A record without a name is a new watermark. The units are set after the defaults, because
    // setDefaultValues replaces everything but the page size.
    if (storedName_.isEmpty()) {
        setDefaultValues(record_);
        record_.units = UsesUSMeasurements() ? kWatermarkUnitsInches : kWatermarkUnitsMillimeters;
    }
    // The controls are filled before any handler is installed. A handler that ran halfway through
    // would read all the controls and overwrite record fields that have not been shown yet.
    SyncToUI();
    InstallEventHandlers();
}

void WatermarkEditor::InstallEventHandlers()
{
    onEdit(kTextCommand, [this] { handleTextPictureRadios(true); });
    onEdit(kPictureCommand, [this] { handleTextPictureRadios(false); });
    // The font panel works on the record itself, so its result needs no control here to be read
    // back from.
    onEdit(kFontsCommand, [this] { RunModalFontPanelDialog(dialog_.bundle(), record_); });
    // The colour goes straight into the record, as renderWatermarkIfNecessary does not read the
    // swatch. If the swatch yields no colour, a default RGBColor is used.
    onEdit(kSwatchCommand,
           [this] { SetWatermarkColor(record_, HIColorSwatchGetColor(colorSwatch_).value_or(RGBColor())); });
    // The radio group counts from 1 and the units from 0.
    onEdit(kUnitsCommand, [this] { handleUnitsRadio(dialog_[kUnitsRadios].value() - 1); });
    onEdit(kChooseFileCommand, [this] { chooseFile(); });
    // Zero is the centre of the page in either unit. The record's offsets follow when onEdit reads
    // the spins.
    onEdit(kCenterCommand, [this] {
        horizontal_.setValue(0);
        vertical_.setValue(0);
    });
    // Typing and the spins report through events of their own rather than commands, so they call
    // the reading step directly.
    dialog_.keep(On<TextEditedEvent>(dialog_[kTextField], [this] { renderWatermarkIfNecessary(); }));
    for (SpinControl* spin : {&angle_, &scale_, &density_, &horizontal_, &vertical_})
        spin->onChange([this] { renderWatermarkIfNecessary(); });
    dialog_.validateWith([this] { return store(); });
}

void WatermarkEditor::SyncToUI()
{
    // A record with neither text nor picture opens as a text watermark.
    const bool isText = record_.isText() || record_.filename.isEmpty();
    dialog_[isText ? kTextField : kPictureNameField].setText(record_.name());
    HIColorSwatchSetColor(colorSwatch_, SwatchColor(record_.wellColor));
    // The remainder folds any angle into the half turn either way that the spin allows: 270
    // becomes -90, and 350 becomes -10.
    ShowNearest(angle_, std::remainder(record_.angle, 2 * kHalfTurn));
    ShowNearest(scale_, record_.scale);
    ShowNearest(density_, record_.density);
    // This has to come before the final reading, which converts the position steps with the units
    // set here. Unknown units fall back to inches.
    handleUnitsRadio(record_.units == kWatermarkUnitsMillimeters ? record_.units : kWatermarkUnitsInches);
    // The radios must be set before the reading below, which decides by them whether the name is a
    // text or a file.
    handleTextPictureRadios(isText);
    renderWatermarkIfNecessary();
}

void WatermarkEditor::renderWatermarkIfNecessary()
{
    const bool isText = dialog_[kTextRadio].isChecked();
    // The text field limits characters while the record's name is limited in bytes, and a
    // character outside ASCII takes several bytes in UTF-8. The record can therefore hold less
    // than the field shows.
    const QString name =
        CutToBytes(WithoutNonXMLCharacters(dialog_[isText ? kTextField : kPictureNameField].text()),
                   WatermarkData::kMaximumNameBytes);
    // One of the two names is always cleared, so the record is never both kinds at once. The other
    // field keeps its content in its control, and switching the radios back brings it into the
    // record again.
    record_.textString = isText ? name : QString();
    record_.filename = isText ? QString() : name;
    record_.angle = angle_.value();
    record_.scale = scale_.value();
    record_.density = density_.value();
    // The spins must still be counting in the record's units here: 42 steps are 4.2 inches, but 42
    // millimetres are about 1.65.
    const double stepsPerInch = UnitsFor(record_.units).stepsPerInch;
    record_.xOffsetInches = static_cast<float>(horizontal_.value() / stepsPerInch);
    record_.yOffsetInches = static_cast<float>(vertical_.value() / stepsPerInch);
    // The preview ignores a record equal to the one it has, so reading after every event costs no
    // needless drawing.
    preview_.show(record_);
}

void WatermarkEditor::handleTextPictureRadios(bool isText)
{
    dialog_[kTextRadio].setChecked(isText);
    dialog_[kPictureRadio].setChecked(!isText);
    for (const ControlID id : {kTextField, kColorSwatch, kFontsButton})
        dialog_[id].setEnabled(isText);
    for (const ControlID id : {kPictureNameField, kChoosePictureButton})
        dialog_[id].setEnabled(!isText);
    // The angle and scale groups lie on top of each other, so exactly one of them may be visible:
    // the angle for text, the scale for a picture.
    for (const ControlID id : kAngleGroup)
        dialog_[id].setVisible(isText);
    for (const ControlID id : kScaleGroup)
        dialog_[id].setVisible(!isText);
}

void WatermarkEditor::handleUnitsRadio(int units)
{
    record_.units = units;
    dialog_[kUnitsRadios].setValue(units + 1);
    ShowPosition(horizontal_, record_.xOffsetInches, record_.pageWidthPoints, UnitsFor(units));
    ShowPosition(vertical_, record_.yOffsetInches, record_.pageHeightPoints, UnitsFor(units));
}

void WatermarkEditor::chooseFile()
{
    const QString title = dialog_.bundle().localized("Choose Watermark Picture"_key);
    // When no file is chosen nothing changes. If there are several, the last acceptable one wins.
    for (const QString& path : ChooseFiles({.title = title, .picturesOnly = true})) {
        const QFileInfo file(path);
        // The watermark file keeps the path as text, which holds no byte of a name that is no UTF-8: such a
        // picture would be lost once the watermark is stored.
        if (!IsUTF8Path(path)) {
            RunAlert({.kind = AlertKind::Caution,
                      .message = dialog_.bundle().localized("Watermark Picture Name Header"_key),
                      .explanation = dialog_.bundle().format("Watermark Picture Name Message"_key,
                                                             DisplayPath(file.fileName())),
                      .defaultButton = dialog_.bundle().localized("OK Command"_key)});
            continue;
        }
        // The full path goes into the record here and the bare name into the field, from which the
        // next reading takes the record's filename. Both have to change together, or the name
        // would belong to another picture.
        record_.filePath = file.absoluteFilePath();
        dialog_[kPictureNameField].setText(file.fileName());
    }
}

// Runs as the dialog's validation, so returning false keeps the dialog open. The record needs no
// fresh reading, since every edit has already brought it up to date.
bool WatermarkEditor::store()
{
    const Bundle& bundle = dialog_.bundle();
    const StoreResult result = StoreWatermark(bundle, record_, storedName_);
    if (result != StoreResult::Stored) {
        RunAlert({.kind = AlertKind::Stop,
                  .message = bundle.localized("Watermark Not Saved Header"_key),
                  .explanation = result == StoreResult::NotWritten
                                     ? WatermarkFileProblem(bundle)
                                     : bundle.format(ExplanationOf(result), record_.name()),
                  .defaultButton = bundle.localized("OK Command"_key)});
    }
    return result == StoreResult::Stored;
}

} // namespace

DialogResult RunModalWatermarkEditorDialog(const Bundle& bundle, WatermarkData& watermark)
{
    // The editor copies the record, so cancelling leaves the caller's one untouched.
    WatermarkEditor editor(bundle, watermark);
    const DialogResult result = editor.run();
    if (result == DialogResult::Ok)
        watermark = editor.record();
    return result;
}

} // namespace corvane
