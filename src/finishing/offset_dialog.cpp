// Offset and subset: how the output is staggered in the tray.

#include "common/images.h"
#include "common/output_pictures.h"
#include "controls/spin_control.h"
#include "finishing/finishing_dialogs.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr ControlID kPicture{"Kshl", 1500};
constexpr ControlID kOffsetPopup{"Kshl", 1501};
constexpr ControlID kSubsetBox{"Kshl", 1502};
constexpr ControlID kPagesField{"Kshl", 1503};
constexpr ControlID kPagesArrows{"Kshl", 1504};

// The lower limit holds only while subsets are on. With subsets off the spin control drops to a
// range from 0, so that it can show 0.
constexpr int kFewestPages = 1, kMostPages = 99999;

// An offset code outside the four named ones still gets a picture, the printer's default.
QString OffsetPicture(int offsetMode)
{
    switch (offsetMode) {
    case kOffsetNone:
        return "OffsetSubset_NoOffset.gif";
    case kOffsetSets:
        return "OffsetSubset_OffsetSets.gif";
    case kOffsetSubsets:
        return "OffsetSubset_OffsetSubset.gif";
    case kOffsetSetsAndSubsets:
        return "OffsetSubset_OffsetBoth.gif";
    default:
        return kPrinterDefaultPicture;
    }
}

// True for the two modes that make no sense without a page count. offsetChosen uses it to turn
// subsets on, subsetsToggled to leave such a mode when they go off.
bool NeedsSubsets(int offsetMode)
{
    return offsetMode == kOffsetSubsets || offsetMode == kOffsetSetsAndSubsets;
}

class OffsetDialog {
public:
    OffsetDialog(ModalDialog& dialog, const FinishingSettings& settings);

    void SyncFromUI(FinishingSettings& settings) const;

private:
    int offsetMode() const { return GetPopupButtonTicketValue(dialog_[kOffsetPopup]); }
    bool hasSubsets() const { return dialog_[kSubsetBox].isChecked(); }

    void showSubsets(bool on);
    void offsetChosen();
    void subsetsToggled();
    void pagesEdited();

    ModalDialog& dialog_;
    SpinControl pages_;
    int savedPages_;
};

// The saved count is clamped to 1..99999 before showSubsets first uses it, so a stored 0 appears
// as 1 once subsets are on.
OffsetDialog::OffsetDialog(ModalDialog& dialog, const FinishingSettings& settings)
    : dialog_(dialog), pages_(dialog[kPagesArrows], 0, kMostPages, SpinControl::ReturnKey::Refused),
      savedPages_(std::clamp(settings.offsetPagesPerSubset, kFewestPages, kMostPages))
{
    PopulatePopupButtonFromMap(dialog.bundle(), dialog[kOffsetPopup], OffsetMap);
    SetPopupButtonToTicketValue(dialog[kOffsetPopup], settings.offsetMode);
    showSubsets(settings.offsetSubsetEnabled);

    // The lambda reads the popup each time a picture is asked for, so a redraw is enough to show a
    // new mode.
    dialog.keep(ShowPictures(dialog[kPicture], [this] { return QStringList{OffsetPicture(offsetMode())}; }));
    dialog.onHit(kOffsetPopup, [this] { offsetChosen(); });
    dialog.onHit(kSubsetBox, [this] { subsetsToggled(); });
    pages_.onChange([this] { pagesEdited(); });
    // Clearing the checkbox can move the popup too, so the redraw hangs on the dialog and not on
    // the popup alone.
    dialog.keep(OnHit(dialog, [this] { dialog_[kPicture].redraw(); }));
}

void OffsetDialog::SyncFromUI(FinishingSettings& settings) const
{
    settings.offsetMode = offsetMode();
    settings.offsetSubsetEnabled = hasSubsets();
    // With subsets off the field shows 0, which is not a count to store. The earlier count stays
    // in the settings.
    if (hasSubsets())
        settings.offsetPagesPerSubset = pages_.value();
}

/// With subsets on, the count runs from one page and shows the count saved when the dialog opened, not a
/// fixed "1": a subset of no pages means nothing, and turning subsets off and on again must not lose the
/// count.
void OffsetDialog::showSubsets(bool on)
{
    dialog_[kSubsetBox].setChecked(on);
    pages_.setRange(on ? kFewestPages : 0, kMostPages);
    pages_.setValue(on ? savedPages_ : 0);
    pages_.setEnabled(on);
}

// Brings the checkbox into line with the popup. kOffsetNone leaves it as it is, and so does a
// change between the two subset modes while it is already on, which also keeps the count in the
// field.
void OffsetDialog::offsetChosen()
{
    if (offsetMode() == kOffsetSets) {
        showSubsets(false);
    } else if (NeedsSubsets(offsetMode()) && !hasSubsets()) {
        // The box is checked first because subsetsToggled reads its new state from the box.
        // Unchecked, it would take the other branch and set the popup back to kOffsetSets.
        dialog_[kSubsetBox].setChecked(true);
        subsetsToggled();
    }
}

// Runs after a click on the box and also from offsetChosen; in both cases the box already holds
// the new state.
void OffsetDialog::subsetsToggled()
{
    showSubsets(hasSubsets());
    if (hasSubsets()) {
        dialog_[kPagesField].focus();
        dialog_[kPagesField].selectAll();
        return;
    }
    dialog_.clearKeyboardFocus();
    // For example, clearing the box under kOffsetSetsAndSubsets leaves kOffsetSets, while
    // kOffsetNone stays as it was.
    if (NeedsSubsets(offsetMode()))
        SetPopupButtonToTicketValue(dialog_[kOffsetPopup], kOffsetSets);
}

/// Clicking OK leaves the focus in the field, so a count outside the limits is put right as it is typed.
void OffsetDialog::pagesEdited()
{
    const Control field = dialog_[kPagesField];
    // An empty field is let through, or the user could not delete the old number before typing
    // another.
    if (pages_.isInputValid() || field.text().isEmpty())
        return;
    Beep();
    // Writes the control's own value over the rejected text, then selects it so that the next key
    // replaces it.
    pages_.setValue(pages_.value());
    field.selectAll();
}

} // namespace

DialogResult RunModalOffsetFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    ModalDialog dialog(bundle, "OffsetSelection", "Offset", "paper_output/finishing/db_offset_subset_d.htm");
    // The handlers set up in the constructor hold a pointer to this object, so it must stay alive
    // and in place until run() returns.
    OffsetDialog offset(dialog, settings);
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        offset.SyncFromUI(settings);
    return result;
}

} // namespace corvane
