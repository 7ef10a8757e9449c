/*
 * Runs the modal dialog that picks an existing form and sets how its pages apply and how far it is
 * shifted. RunModalBackgroundFormSetup builds a FormSetupDialog around the window; this copies the
 * options into the controls, runs the dialog, and copies the controls back once OK is given. In
 * between, the controls themselves hold the state, so the helpers read the radios afresh. The
 * enabling functions at the end work on ranges of the same control numbers.
 */
#include "booklet_watermark/background_form_dialogs.h"

#include "booklet_watermark/form_name_box.h"
#include "common/images.h"
#include "image_options/shift_spin_control.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr FourCC kSignature = "KPDE";
constexpr ControlID kNameLabel{kSignature, 2002};
constexpr ControlID kNameBox{kSignature, 2003};
constexpr ControlID kApplyPagesRadios{kSignature, 2005};
constexpr ControlID kFromPageLabel{kSignature, 2006};
constexpr ControlID kFromPageArrows{kSignature, 2008};
constexpr ControlID kFromPageRange{kSignature, 2009};
constexpr ControlID kShiftLabel{kSignature, 2010};
constexpr ControlID kXPicture{kSignature, 2011};
constexpr ControlID kXArrows{kSignature, 2014};
constexpr ControlID kShiftPicture{kSignature, 2015};
constexpr ControlID kYPicture{kSignature, 2016};
constexpr ControlID kYArrows{kSignature, 2019};
constexpr ControlID kUnitRadios{kSignature, 2021};

constexpr FourCC kApplyPagesCommand = "KBFa";
constexpr FourCC kUnitCommand = "KBFu";

constexpr int kInchItem = 1, kMillimeterItem = 2;

/// The controls of a group are numbered in a row.
void EnableGroup(const Window& dialog, ControlID first, ControlID last, bool enabled)
{
    // Both ends are included, and numbers between them that have no constant here are visited too:
    // 2006 to 2009 takes in 2007. Renumbering a control can therefore move it out of its group.
    for (ControlID control = first; control.id <= last.id; ++control.id)
        dialog[control].setEnabled(enabled);
}

class FormSetupDialog {
public:
    explicit FormSetupDialog(ModalDialog& dialog);

    DialogResult run(BackgroundFormsOptions& options);

private:
    void SyncToUI(const BackgroundFormsOptions& options);
    void SyncFromUI(BackgroundFormsOptions& options) const;

    int applyPages() const { return dialog_[kApplyPagesRadios].value(); }
    bool repeatsFromPage() const { return applyPages() == kApplyFormOnceThenRepeat; }
    bool inches() const { return dialog_[kUnitRadios].value() == kInchItem; }

    // Declared first, because members are initialised in the order of declaration and those below
    // are built from it.
    ModalDialog& dialog_;
    FormNameBox name_{dialog_, kNameBox, kExistingFormsHistory};
    SpinControl fromPage_{dialog_[kFromPageArrows], kFirstCyclePage, kLastCyclePage,
                          SpinControl::ReturnKey::Refused};
    ShiftSpinControl x_{dialog_[kXArrows], ShiftAxis::X};
    ShiftSpinControl y_{dialog_[kYArrows], ShiftAxis::Y};
};

FormSetupDialog::FormSetupDialog(ModalDialog& dialog) : dialog_(dialog)
{
    for (const ControlID picture : {kShiftPicture, kXPicture, kYPicture})
        InitializeIcon(dialog_[picture]);
    dialog_[kFromPageRange].setText(Format("(%d-%d)", kFirstCyclePage, kLastCyclePage));

    dialog_.onCommand(kApplyPagesCommand, [this] { EnableFromForm(dialog_, repeatsFromPage()); });
    dialog_.onCommand(kUnitCommand, [this] {
        x_.convertTo(inches());
        y_.convertTo(inches());
    });
}

DialogResult FormSetupDialog::run(BackgroundFormsOptions& options)
{
    SyncToUI(options);
    const DialogResult result = dialog_.run();
    if (result == DialogResult::Ok) {
        SyncFromUI(options);
        name_.saveHistory();
    }
    return result;
}

void FormSetupDialog::SyncToUI(const BackgroundFormsOptions& options)
{
    name_.show(options.mergeWithString().value_or(QString()));

    // The radios have an item only for values in this range, so a stored value outside it selects
    // the nearest end.
    dialog_[kApplyPagesRadios].setValue(
        std::clamp(options.applyPagesFrom(), kApplyFormThroughoutJob, kApplyFormOnceThenRepeat));
    // For a form that does not repeat, SyncFromUI stores kCycleNever or kCycleThroughoutJob here
    // instead of a page, so the value is brought into the field's range.
    fromPage_.setValue(std::clamp(options.cyclePages(), kFirstCyclePage, kLastCyclePage));
    EnableFromForm(dialog_, repeatsFromPage());

    // Set before the shifts, since inches() reads these radios. Any stored value but 1 selects
    // millimetres.
    dialog_[kUnitRadios].setValue(options.inches() == 1 ? kInchItem : kMillimeterItem);
    x_.setShift(options.xOffset(), inches());
    y_.setShift(options.yOffset(), inches());
}

void FormSetupDialog::SyncFromUI(BackgroundFormsOptions& options) const
{
    // Without a string from the box, the options keep the name they had.
    if (const std::optional<QString> name = name_.copyValue().string())
        options.setMergeWithString(name);
    options.setUseExistingForm(kUseExistingForm);

    options.setApplyPagesFrom(applyPages());
    // The page field counts only for the repeating choice. The other two store a marker in its
    // place, so a number left in the disabled field is not saved.
    if (repeatsFromPage())
        options.setCyclePages(fromPage_.value());
    else
        options.setCyclePages(applyPages() == kApplyFormOnce ? kCycleNever : kCycleThroughoutJob,
                              /*unchecked=*/true);

    options.setInches(inches() ? 1 : 0);
    options.setXOffset(x_.value());
    options.setYOffset(y_.value());
}

} // namespace

DialogResult RunModalBackgroundFormSetup(const Bundle& bundle, BackgroundFormsOptions& options)
{
    ModalDialog dialog(bundle, "BackgroundForms", "Advanced", "layout_watermark/db_background_form_d.htm");
    // The temporary lives until run() returns, so the handlers that captured its `this` stay valid
    // while the dialog is up.
    return FormSetupDialog(dialog).run(options);
}

void EnableExistingForm(const Window& dialog, bool enabled)
{
    EnableGroup(dialog, kNameLabel, kApplyPagesRadios, enabled);
}

void EnableFromForm(const Window& dialog, bool enabled)
{
    EnableGroup(dialog, kFromPageLabel, kFromPageRange, enabled);
}

void EnableImageShift(const Window& dialog, bool enabled)
{
    EnableGroup(dialog, kShiftLabel, kUnitRadios, enabled);
}

} // namespace corvane
