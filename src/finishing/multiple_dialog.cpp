// Multiple finishing: shows a MultipleFinishing and passes the user's choices on to it.

#include "common/images.h"
#include "common/localization.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/finishing_menu.h"
#include "finishing/multiple_finishing.h"

namespace corvane {
namespace {

constexpr ControlID kStaplePopup{"KPDE", 1001};
constexpr ControlID kHolePunchPopup{"KPDE", 1003};
constexpr ControlID kPrimaryLabel{"KPDE", 1004};
// A button's index here is also its index in LocationGroup::positions and the number passed to
// MultipleFinishing, so the order matters.
constexpr ControlID kPrimaryRadios[] = {{"KPDE", 1005}, {"KPDE", 1006}, {"KPDE", 1007}, {"KPDE", 1008}};
constexpr ControlID kMimic{"KPDE", 1009};
constexpr ControlID kSecondaryLabel{"KPDE", 1010};
constexpr ControlID kSecondaryRadios[] = {{"KPDE", 1011}, {"KPDE", 1012}};
constexpr ControlID kZFoldLabel{"KPDE", 1013};
constexpr ControlID kZFoldPopup{"KPDE", 1014};

// "None" has to stay first, since fillPopup offers the first row without asking whether it is
// installed. The value goes into the menu item and is what the handler reads back.
constexpr SettingMap kStapleItems[] = {
    {"None"_key, kFinishingNone, commands::NoStaple},
    {"1 Staple"_key, kFinishingOneStaple, commands::OneStaple},
    {"2 Staples"_key, kFinishingTwoStaples, commands::TwoStaples},
    {"Center Staple"_key, kFinishingCenterStaple, commands::CenterStaple},
};

constexpr SettingMap kHolePunchItems[] = {
    {"None"_key, kNoHoles, commands::NoHolePunch},
    {"2 Hole Punch"_key, kTwoHoles, commands::TwoHolePunch},
    {"3 Hole Punch"_key, kThreeHoles, commands::ThreeHolePunch},
    {"4 Hole Punch"_key, kFourHoles, commands::FourHolePunch},
};

// The flag travels as the number 0 or 1 through the menu item and turns back into a bool in
// chooseZFold.
constexpr SettingMap kZFoldItems[] = {
    {"None"_key, false, commands::NoZFoldHalfSheet},
    {"Z Fold Half Sheet Enabled"_key, true, commands::ZFoldHalfSheet},
};

// Holds no choices of its own. Each hit goes to the MultipleFinishing, and then SyncToUI reads
// everything back, because one choice can alter others: picking three holes while two staples are
// on removes the staples. The handlers capture this object, so it must exist for as long as the
// dialog runs.
class MultipleFinishingDialog {
public:
    MultipleFinishingDialog(ModalDialog& dialog, MultipleFinishing& finishing);

private:
    void fillPopup(ControlID popup, SettingRows items, const std::function<bool(int value)>& installed) const;
    void onPopup(ControlID popup, std::function<void(int value)> choose);
    void onRadios(std::span<const ControlID> radios, void (MultipleFinishing::*choose)(std::size_t));

    void SyncToUI() const;
    void showGroup(const LocationGroup& group, ControlID label, std::span<const ControlID> radios) const;
    StringKey labelOf(const LocationGroup& group) const;

    ModalDialog& dialog_;
    MultipleFinishing& finishing_;
};

MultipleFinishingDialog::MultipleFinishingDialog(ModalDialog& dialog, MultipleFinishing& finishing)
    : dialog_(dialog), finishing_(finishing)
{
    // The popups are filled before SyncToUI runs at the end, as it can only select values that
    // already have an item.
    fillPopup(kStaplePopup, kStapleItems,
              [](int family) { return !InstalledPositions(FinishingKind(family)).empty(); });
    fillPopup(kHolePunchPopup, kHolePunchItems, HolePunchInstalled);
    fillPopup(kZFoldPopup, kZFoldItems, [](int) { return ZFoldHalfSheetInstalled(); });
    for (const ControlID id : {kZFoldLabel, kZFoldPopup})
        dialog[id].setVisible(ZFoldHalfSheetInstalled());

    onPopup(kStaplePopup, [this](int family) { finishing_.chooseStaple(FinishingKind(family)); });
    onPopup(kHolePunchPopup, [this](int holes) { finishing_.chooseHoles(holes); });
    onPopup(kZFoldPopup, [this](int on) { finishing_.chooseZFold(on); });
    onRadios(kPrimaryRadios, &MultipleFinishing::TogglePrimaryRadioButtons);
    onRadios(kSecondaryRadios, &MultipleFinishing::chooseSecondary);
    // Takes a function instead of a fixed list, so that the redraw in SyncToUI can show the
    // current choice.
    dialog.keep(ShowPictures(dialog[kMimic], [this] { return finishing_.mimic(); }));
    SyncToUI();
}

/// The first item, "None", is always offered.
void MultipleFinishingDialog::fillPopup(ControlID popup, SettingRows items,
                                        const std::function<bool(int value)>& installed) const
{
    for (const SettingMap& item : items) {
        // Compares addresses to recognise the first row, so the loop variable must remain a
        // reference; a copy would never match.
        if (&item == &items.front() || installed(item.value))
            dialog_[popup].menu().append({dialog_.bundle().localized(item.key), item.command, item.value});
    }
}

void MultipleFinishingDialog::onPopup(ControlID popup, std::function<void(int value)> choose)
{
    // The handler is called after this function has returned, so it owns the moved function
    // instead of referring to the parameter.
    dialog_.onHit(popup, [this, choose = std::move(choose)](const HitEvent& hit) {
        choose(GetPopupButtonTicketValue(hit.control));
        SyncToUI();
    });
}

void MultipleFinishingDialog::onRadios(std::span<const ControlID> radios,
                                       void (MultipleFinishing::*choose)(std::size_t))
{
    for (std::size_t button = 0; button < radios.size(); ++button) {
        // The button number is captured by value: each handler needs its own, and the loop
        // variable is gone by the time of a click.
        dialog_.onCommand(dialog_[radios[button]].command(), [this, choose, button] {
            (finishing_.*choose)(button);
            SyncToUI();
        });
    }
}

// Rewrites every control, not just the one that was hit. If the user moves a left staple to the
// top while the Z-fold is on, the fold has already been switched off in finishing_, so its popup
// returns to "None" and is then disabled.
void MultipleFinishingDialog::SyncToUI() const
{
    SetPopupButtonToTicketValue(dialog_[kStaplePopup], finishing_.staple());
    SetPopupButtonToTicketValue(dialog_[kHolePunchPopup], finishing_.holes());
    SetPopupButtonToTicketValue(dialog_[kZFoldPopup], finishing_.zFold());
    for (const ControlID id : {kZFoldLabel, kZFoldPopup})
        dialog_[id].setEnabled(finishing_.zFoldAllowed());
    showGroup(finishing_.primary(), kPrimaryLabel, kPrimaryRadios);
    showGroup(finishing_.secondary(), kSecondaryLabel, kSecondaryRadios);
    dialog_[kMimic].redraw();
}

void MultipleFinishingDialog::showGroup(const LocationGroup& group, ControlID label,
                                        std::span<const ControlID> radios) const
{
    // An empty group loses its label here and its buttons in the loop below, which makes the whole
    // group disappear.
    dialog_[label].setVisible(!group.positions.empty());
    SetLocalizedStaticText(dialog_.bundle(), labelOf(group), dialog_[label]);
    for (std::size_t button = 0; button < radios.size(); ++button) {
        const Control radio = dialog_[radios[button]];
        // With two positions, buttons 0 and 1 are shown and 2 and 3 hidden. This also guards the
        // access to positions further down, where a title is set.
        const bool offered = button < group.positions.size();
        radio.setVisible(offered);
        radio.setChecked(button == group.selection);
        if (offered)
            SetLocalizedControlTitle(dialog_.bundle(), *PositionTitle(group.positions[button]), radio);
    }
}

// While there is no secondary group, one place serves for everything and the label stays neutral.
// With holes chosen first and then one staple, the primary group reads "Hole Punch Location:" and
// the secondary "Staple Location:".
StringKey MultipleFinishingDialog::labelOf(const LocationGroup& group) const
{
    if (finishing_.secondary().positions.empty())
        return "Location:"_key;
    return group.family == kFinishingHolePunch ? "Hole Punch Location:"_key : "Staple Location:"_key;
}

} // namespace

DialogResult RunModalMultipleFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    ModalDialog dialog(bundle, "Finishing", "Multiple",
                       "paper_output/finishing/db_multiple_finishing_db_d.htm");
    // Works on its own state taken from the settings, which stay untouched until applyTo.
    MultipleFinishing finishing(settings);
    // Looks unused, but its constructor fills the dialog and installs the handlers, so it has to
    // be created before run() and remain in scope until that returns.
    MultipleFinishingDialog view(dialog, finishing);
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        finishing.applyTo(settings);
    return result;
}

} // namespace corvane
