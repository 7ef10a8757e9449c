/*
 * Runs the modal colour setup dialog and carries a FullColorOptions to its controls and back.
 * RunModalFullColorSetup builds the window, fills it through InitialState and SyncToUI, and copies
 * the controls into the caller's options through SyncFromUI once OK has ended the run. Until then
 * the edits live in the controls and, for profiles, in the ProfilePopup objects, which remember
 * custom names. The handlers are lambdas that hold pointers to FullColorSetupDialog and its
 * members, so these objects must stay where they were built while the dialog runs.
 * kPrinterDefaultValue marks an unset number or choice.
 */
#include "image_options/full_color_setup_dialog.h"

#include "common/control_utilities.h"
#include "common/custom_value_dialog.h"
#include "common/images.h"
#include "controls/spin_control.h"
#include "image_options/image_setting_maps.h"
#include "image_options/setting_popup.h"

#include <vector>

namespace corvane {

namespace {

constexpr ControlID ID(int number)
{
    return {"KPDE", number};
}

constexpr ControlID kTabs = ID(25000);
constexpr ControlID kTabPanes[] = {ID(25001), ID(25002), ID(25003), ID(25004)};
// ID(25154) is also in kRenderingLinks: that one control gets its icon at construction and is then
// shown or hidden with the links.
constexpr ControlID kPictures[] = {ID(25014), ID(25024), ID(25034), ID(25044),
                                   ID(25050), ID(25056), ID(25080), ID(25154)};
constexpr ControlID kTrappingPopup = ID(25071);
constexpr ControlID kBlackOverprintPopup = ID(25091);
constexpr ControlID kSameRenderingBox = ID(25132);
constexpr ControlID kImageRenderingPopup = ID(25134);
constexpr ControlID kTextRenderingPopup = ID(25136);
constexpr ControlID kGraphicRenderingPopup = ID(25138);
constexpr ControlID kRenderingPopups[] = {kImageRenderingPopup, kTextRenderingPopup, kGraphicRenderingPopup};
constexpr ControlID kRenderingLinks[] = {ID(25150), ID(25151), ID(25152), ID(25153), ID(25154)};

// Some command codes differ by letter case alone: KFCt switches the tab pane, KFCT re-evaluates
// trapping. The profile codes further down pair up likewise, lower case for images and upper case
// for text, so a change of case reroutes a control.
constexpr FourCC kTabCommand = "KFCt";
constexpr FourCC kTrappingCommand = "KFCT";
constexpr FourCC kSameRenderingCommand = "KFCR";

/// A number with its labels, and the check box that leaves it to the printer or the job.
struct NumberControls {
    ControlID arrows;
    ControlID defaultBox;
    std::vector<ControlID> labels;
};

// The three axes of the colour cast share their check box and their heading.
const NumberControls kLightness{ID(25013), ID(25017), {ID(25010), ID(25015), ID(25016)}};
const NumberControls kContrast{ID(25023), ID(25027), {ID(25020), ID(25025), ID(25026)}};
const NumberControls kSaturation{ID(25033), ID(25037), {ID(25030), ID(25035), ID(25036)}};
const NumberControls kCyanRed{ID(25043), ID(25059), {ID(25040), ID(25045), ID(25046)}};
const NumberControls kMagentaGreen{ID(25049), ID(25059), {ID(25051), ID(25052)}};
const NumberControls kYellowBlue{ID(25055), ID(25059), {ID(25057), ID(25058)}};
const NumberControls kTrappingWidth{ID(25077), ID(25079), {ID(25081), ID(25078)}};
const NumberControls kTrappingHeight{ID(25073), ID(25075), {ID(25082), ID(25074)}};

/// A number that may be left unset.
class OptionalNumber {
public:
    // The handler keeps `this`, so an OptionalNumber must not be copied or moved. Members
    // initialised from adjustment() respect this, because the returned object is built directly in
    // the member.
    OptionalNumber(ModalDialog& dialog, JobContext context, const NumberControls& controls, int minimum,
                   int maximum)
        : dialog_(dialog), controls_(controls), defaultBox_(dialog[controls.defaultBox]),
          spin_(dialog[controls.arrows], minimum, maximum)
    {
        defaultBox_.setText(dialog.bundle().localized(UnsetValueKey(context)));
        // Each number registers its own handler, even on the box that the colour cast axes share,
        // because each one enables or greys just its own field and labels.
        dialog.onHit(controls.defaultBox, [this] { setEnabled(true); });
    }

    // Looks at the check box and not at whether the spin control is enabled, so a width greyed by
    // EnableTrapping still yields its number.
    int value() const { return defaultBox_.isChecked() ? kPrinterDefaultValue : spin_.value(); }

    void setValue(int value)
    {
        const bool unset = value == kPrinterDefaultValue;
        // The box is set before setEnabled runs, which reads it to decide whether the number can
        // be edited.
        defaultBox_.setChecked(unset);
        // The unset marker must not reach the spin control. 0 lies within both ranges in use, and
        // is where the number starts when the box is unticked.
        spin_.setValue(unset ? 0 : value);
        setEnabled(true);
    }

    /// The number itself is enabled only while its check box is off.
    void setEnabled(bool enabled)
    {
        const bool editable = enabled && !defaultBox_.isChecked();
        defaultBox_.setEnabled(enabled);
        spin_.setEnabled(editable);
        for (const ControlID label : controls_.labels)
            dialog_[label].setEnabled(editable);
    }

private:
    const ModalDialog& dialog_;
    // Refers to one of the constants above, which outlive every dialog; a temporary NumberControls
    // would not.
    const NumberControls& controls_;
    Control defaultBox_;
    SpinControl spin_;
};

struct ProfileControls {
    ControlID popup;
    FourCC command;
    SettingRows map;
    // The map value that calls for a name. Other rows are stored by their selector alone.
    int customSelector;
};

constexpr ProfileControls kRGBImages{ID(25111), "KFCg", RGBSourceProfileMap, kRGBProfileCustom};
constexpr ProfileControls kRGBText{ID(25113), "KFCG", RGBSourceProfileMap, kRGBProfileCustom};
constexpr ProfileControls kCMYKImages{ID(25115), "KFCm", CMYKSourceProfileMap, kCMYKProfileCustom};
constexpr ProfileControls kCMYKText{ID(25117), "KFCM", CMYKSourceProfileMap, kCMYKProfileCustom};
constexpr ProfileControls kGrayImages{ID(25119), "KFCy", GraySourceProfileMap, kGrayProfileCustom};
constexpr ProfileControls kGrayText{ID(25121), "KFCY", GraySourceProfileMap, kGrayProfileCustom};
constexpr ProfileControls kDestination{ID(25131), "KFCd", DestinationProfileMap, kDestinationProfileCustom};

/// A pop-up of profiles whose custom item asks for a name. The name is remembered while another is chosen.
class ProfilePopup {
public:
    ProfilePopup(ModalDialog& dialog, JobContext context, const ProfileControls& controls)
        : bundle_(dialog.bundle()), context_(context), controls_(controls), popup_(dialog[controls.popup])
    {
        dialog.onCommand(controls.command, [this] { choose(); });
    }

    // The name goes out only with the custom selector. After a custom "A" and then another item,
    // name_ still holds "A" but the result has no name.
    ColorProfile profile() const
    {
        return {selector_, selector_ == controls_.customSelector ? name_ : std::nullopt};
    }

    // A profile without a name leaves name_ alone, so Defaults keeps an earlier custom name ready
    // for the next time the custom item is chosen.
    void setProfile(const ColorProfile& profile)
    {
        selector_ = profile.selector;
        if (profile.name)
            name_ = profile.name;
        ShowSettingInPopup(bundle_, popup_, controls_.map, context_, selector_);
    }

private:
    void choose()
    {
        // The pop-up already shows the new item here, while selector_ still holds the old one;
        // that is what lets a refused choice be undone.
        const int chosen = GetPopupButtonTicketValue(popup_);
        const bool custom = chosen == controls_.customSelector;
        // If the name box is cancelled while name_ holds an earlier "A", the custom item stays
        // chosen with "A".
        if (custom)
            GetCustomValue();
        // A custom profile without a name cannot be stored, so the pop-up goes back to what it showed.
        if (custom && !name_)
            SetPopupButtonToTicketValue(popup_, selector_);
        else
            selector_ = chosen;
    }

    void GetCustomValue()
    {
        // Edits a copy, so Cancel or an empty entry leaves name_ as it was.
        QString name = name_.value_or(QString());
        if (RunModalCustomValueDialog(bundle_, 0, kMaxProfileNameLength, name) == DialogResult::Ok &&
            !name.isEmpty())
            name_ = name;
    }

    const Bundle& bundle_;
    JobContext context_;
    const ProfileControls& controls_;
    Control popup_;
    int selector_ = kPrinterDefaultValue;
    std::optional<QString> name_;
};

// The gray options hold an optional name and no selector, so the selector is derived: a name means
// the custom item, no name the printer default.
ColorProfile GrayProfile(const std::optional<QString>& name)
{
    return {name ? kGrayProfileCustom : kPrinterDefaultValue, name};
}

/// The axes are set together or not at all: one that is unset beside a set one becomes neutral.
ColorCast Completed(ColorCast cast)
{
    // A wholly unset cast must stay unset; the loop would turn it into three zeros and so untick
    // the shared box.
    if (cast == ColorCast())
        return cast;
    // For example, {12, unset, -3} becomes {12, 0, -3}.
    for (int* axis : {&cast.cyanRed, &cast.magentaGreen, &cast.yellowBlue}) {
        if (*axis == kPrinterDefaultValue)
            *axis = 0;
    }
    return cast;
}

class FullColorSetupDialog {
public:
    FullColorSetupDialog(ModalDialog& dialog, JobContext context);

    void InitialState(DialogMode mode, const FullColorOptions& options);
    void SyncFromUI(FullColorOptions& options) const;

private:
    void InstallEventHandlers();
    void SyncToUI(const FullColorOptions& options);
    // Refills the controls only; the caller's options keep their values until OK.
    void DefaultFullColor() { SyncToUI(FullColorOptions()); }

    OptionalNumber adjustment(const NumberControls& controls)
    {
        return {dialog_, context_, controls, -kColorAdjustmentLimit, kColorAdjustmentLimit};
    }
    int valueOf(ControlID popup) const { return GetPopupButtonTicketValue(dialog_[popup]); }
    void show(ControlID popup, SettingRows map, int value) const
    {
        ShowSettingInPopup(dialog_.bundle(), dialog_[popup], map, context_, value);
    }

    void showSelectedTab() const;
    void showAdjustments(const FullColorOptions& options);
    void showProfiles(const FullColorOptions& options);
    void showRendering(const FullColorOptions& options) const;
    void EnableTrapping();
    void ShowObjectRenderingLinks(bool shown) const;
    /// Does nothing unless all objects are to be rendered alike.
    void renderAllObjectsWith(int intent) const;

    // These two stay first: members are initialised in declaration order, and the initialisers
    // below use both, some of them through adjustment().
    ModalDialog& dialog_;
    JobContext context_;

    OptionalNumber lightness_ = adjustment(kLightness);
    OptionalNumber contrast_ = adjustment(kContrast);
    OptionalNumber saturation_ = adjustment(kSaturation);
    OptionalNumber cyanRed_ = adjustment(kCyanRed);
    OptionalNumber magentaGreen_ = adjustment(kMagentaGreen);
    OptionalNumber yellowBlue_ = adjustment(kYellowBlue);
    OptionalNumber trappingWidth_{dialog_, context_, kTrappingWidth, 0, kMaxTrappingPixels};
    OptionalNumber trappingHeight_{dialog_, context_, kTrappingHeight, 0, kMaxTrappingPixels};

    ProfilePopup rgbImages_{dialog_, context_, kRGBImages};
    ProfilePopup rgbText_{dialog_, context_, kRGBText};
    ProfilePopup cmykImages_{dialog_, context_, kCMYKImages};
    ProfilePopup cmykText_{dialog_, context_, kCMYKText};
    ProfilePopup grayImages_{dialog_, context_, kGrayImages};
    ProfilePopup grayText_{dialog_, context_, kGrayText};
    ProfilePopup destination_{dialog_, context_, kDestination};
};

FullColorSetupDialog::FullColorSetupDialog(ModalDialog& dialog, JobContext context)
    : dialog_(dialog), context_(context)
{
    for (const ControlID picture : kPictures)
        InitializeIcon(dialog_[picture]);
    InstallEventHandlers();
}

void FullColorSetupDialog::InitialState(DialogMode mode, const FullColorOptions& options)
{
    // For a new setup the passed options are not read, although OK still writes into them.
    if (mode == DialogMode::New)
        DefaultFullColor();
    else
        SyncToUI(options);
    // The tab handler runs only on a command, so the opening pane is brought up here.
    showSelectedTab();
}

void FullColorSetupDialog::InstallEventHandlers()
{
    dialog_.onCommand(kTabCommand, [this] { showSelectedTab(); });
    dialog_.onCommand(kTrappingCommand, [this] { EnableTrapping(); });
    // Ticking the box puts all three pop-ups on the printer default, whatever they showed, so that
    // they agree from the start. On unticking, the links vanish and renderAllObjectsWith returns
    // early, which leaves the three intents as they are.
    dialog_.onCommand(kSameRenderingCommand, [this] {
        ShowObjectRenderingLinks(dialog_[kSameRenderingBox].isChecked());
        renderAllObjectsWith(kPrinterDefaultValue);
    });
    // While the box is ticked, a choice in one pop-up is copied to all three. The lambda takes
    // popup by value because the loop variable is gone by the time of the hit.
    for (const ControlID popup : kRenderingPopups)
        dialog_.onHit(popup, [this, popup] { renderAllObjectsWith(valueOf(popup)); });
    dialog_.onCommand(commands::Defaults, [this] { DefaultFullColor(); });
}

void FullColorSetupDialog::SyncToUI(const FullColorOptions& options)
{
    showAdjustments(options);

    show(kTrappingPopup, TrappingMap, options.trapping());
    // While trapping is unset, a stored adjustment is passed over and the fields get a default
    // TrappingAdjustment, which OK then writes back.
    const TrappingAdjustment trap =
        options.trapping() == kPrinterDefaultValue ? TrappingAdjustment() : options.trappingAdjustment();
    trappingWidth_.setValue(trap.widthPixels);
    trappingHeight_.setValue(trap.heightPixels);
    // Must follow the two setValue calls: each ends by enabling its controls, even when trapping
    // is not on.
    EnableTrapping();
    show(kBlackOverprintPopup, BlackOverprintMap, options.blackOverprint());

    showProfiles(options);
    showRendering(options);
}

void FullColorSetupDialog::SyncFromUI(FullColorOptions& options) const
{
    options.setLightness(lightness_.value());
    options.setContrast(contrast_.value());
    options.setSaturation(saturation_.value());
    // All three axes read the same check box, so they come out either all unset or all as numbers.
    options.setColorCast({cyanRed_.value(), magentaGreen_.value(), yellowBlue_.value()});

    options.setTrapping(valueOf(kTrappingPopup));
    // Width and height are passed on whatever the trapping choice is, greyed or not.
    options.setTrappingAdjustment({trappingWidth_.value(), trappingHeight_.value()});
    options.setBlackOverprint(valueOf(kBlackOverprintPopup));

    options.setRGBImagesProfile(rgbImages_.profile());
    options.setRGBTextAndGraphicsProfile(rgbText_.profile());
    options.setCMYKImagesProfile(cmykImages_.profile());
    options.setCMYKTextAndGraphicsProfile(cmykText_.profile());
    // Reverses GrayProfile: the selector is dropped, and any choice but the custom one gives no
    // name.
    options.setGrayImagesProfile(grayImages_.profile().name);
    options.setGrayTextAndGraphicsProfile(grayText_.profile().name);
    options.setDestinationProfile(destination_.profile());

    options.setImageObjectRendering(valueOf(kImageRenderingPopup));
    options.setTextObjectRendering(valueOf(kTextRenderingPopup));
    options.setGraphicObjectRendering(valueOf(kGraphicRenderingPopup));
}

void FullColorSetupDialog::showSelectedTab() const
{
    std::vector<Control> panes;
    for (const ControlID pane : kTabPanes)
        panes.push_back(dialog_[pane]);
    UpdateTabControl(dialog_[kTabs], panes);
}

void FullColorSetupDialog::showAdjustments(const FullColorOptions& options)
{
    lightness_.setValue(options.lightness());
    contrast_.setValue(options.contrast());
    saturation_.setValue(options.saturation());

    // The axes set one shared check box in turn, and the last one wins. If {5, unset, unset} were
    // shown as it is, yellowBlue_ would tick the box and value() would then report all three as
    // unset. Completed makes it {5, 0, 0}.
    const ColorCast cast = Completed(options.colorCast());
    cyanRed_.setValue(cast.cyanRed);
    magentaGreen_.setValue(cast.magentaGreen);
    yellowBlue_.setValue(cast.yellowBlue);
}

void FullColorSetupDialog::showProfiles(const FullColorOptions& options)
{
    rgbImages_.setProfile(options.rgbImagesProfile());
    rgbText_.setProfile(options.rgbTextAndGraphicsProfile());
    cmykImages_.setProfile(options.cmykImagesProfile());
    cmykText_.setProfile(options.cmykTextAndGraphicsProfile());
    grayImages_.setProfile(GrayProfile(options.grayImagesProfile()));
    grayText_.setProfile(GrayProfile(options.grayTextAndGraphicsProfile()));
    destination_.setProfile(options.destinationProfile());
}

void FullColorSetupDialog::showRendering(const FullColorOptions& options) const
{
    const int image = options.imageObjectRendering();
    const int text = options.textObjectRendering();
    const int graphic = options.graphicObjectRendering();
    show(kImageRenderingPopup, ObjectRenderingMap, image);
    show(kTextRenderingPopup, ObjectRenderingMap, text);
    show(kGraphicRenderingPopup, ObjectRenderingMap, graphic);

    // Intents of 1, 1, 1 tick the box and 1, 1, 2 do not. Three unset intents are equal too, so
    // they tick it.
    const bool same = image == text && text == graphic;
    dialog_[kSameRenderingBox].setChecked(same);
    ShowObjectRenderingLinks(same);
}

// Any value but kTrappingOn, the printer default included, greys both numbers together with their
// check boxes and labels. When trapping is on, each number still follows its own check box.
void FullColorSetupDialog::EnableTrapping()
{
    const bool on = valueOf(kTrappingPopup) == kTrappingOn;
    trappingWidth_.setEnabled(on);
    trappingHeight_.setEnabled(on);
}

void FullColorSetupDialog::ShowObjectRenderingLinks(bool shown) const
{
    for (const ControlID link : kRenderingLinks)
        dialog_[link].setVisible(shown);
}

void FullColorSetupDialog::renderAllObjectsWith(int intent) const
{
    if (!dialog_[kSameRenderingBox].isChecked())
        return;
    for (const ControlID popup : kRenderingPopups)
        SetPopupButtonToTicketValue(dialog_[popup], intent);
}

} // namespace

DialogResult RunModalFullColorSetup(const Bundle& bundle, DialogMode mode, JobContext context,
                                    FullColorOptions& options)
{
    ModalDialog dialog(bundle, "FullColorSetupDialog", "FullColorSetup", "image_options/color_window_d.htm");
    // Declared after dialog, to which it holds a reference, and kept alive through run(), when the
    // handlers call into it.
    FullColorSetupDialog setup(dialog, context);
    setup.InitialState(mode, options);

    const DialogResult result = dialog.run();
    // The values are read from the controls, so this has to happen while dialog still exists.
    if (result == DialogResult::Ok)
        setup.SyncFromUI(options);
    return result;
}

} // namespace corvane
