/*
 * Implements the Image Options panel, with context_ as the working copy of the settings between
 * the print ticket and the controls. Prolog sets bundle_, Initialize loads context_ from the
 * ticket through Sync, and the first Open creates the controls and fills them from context_. From
 * then on, a handler made by editing() saves the controls to context_, applies its change and
 * shows context_ again. Sync without reinitialize also saves the controls first, then writes the
 * ticket.
 */
#include "image_options/image_options_panel.h"

#include "common/control_utilities.h"
#include "common/images.h"
#include "common/keys.h"
#include "common/layout.h"
#include "common/panel.h"
#include "image_options/full_color_setup_dialog.h"
#include "image_options/full_color_summary.h"
#include "image_options/image_options_context.h"
#include "image_options/image_pictures.h"
#include "image_options/image_setting_maps.h"
#include "image_options/image_shift_dialog.h"
#include "image_options/image_shift_summary.h"
#include "image_options/setting_popup.h"
#include "image_options/trc_combo_box.h"

namespace corvane {

namespace {

/// The views of the nib, from top to bottom.
constexpr ControlID kSections[] = {{"KPDE", 1000}, {"KPDE", 1400}, {"KPDE", 1500}, {"KPDE", 1600},
                                   {"KPDE", 1700}, {"KPDE", 2100}, {"KPDE", 2200}};

constexpr ControlID kColorSummary{"KPDE", 1002};
constexpr ControlID kColorPane{"KPDE", 1003};
constexpr ControlID kColorSetupButton{"KPDE", 1004};
constexpr ControlID kTRCBox{"KPDE", 1702};
constexpr ControlID kMirrorBox{"KPDE", 2103};
constexpr ControlID kInvertPane{"KPDE", 2104};
constexpr ControlID kShiftSummary{"KPDE", 2202};
constexpr ControlID kShiftPane{"KPDE", 2203};
constexpr ControlID kShiftSetupButton{"KPDE", 2204};

constexpr int kSummaryFontSize = 9;

/// A setting that is chosen from a pop-up and shown as a picture.
struct PopupSetting {
    // A pointer to the member, so that the save, restore and picture code can loop over the
    // settings without naming them.
    int ImageOptionsContext::*value;
    SettingRows map;
    ControlID popup;
    ControlID picturePane;
    QString (*picture)(int value);
};

// The picture handlers keep references to these rows, so the table must outlive the panel. A row
// added here is saved, restored and drawn with no further code.
constexpr PopupSetting kPopupSettings[] = {
    {&ImageOptionsContext::antialiasing,
     AntialiasingMap,
     {"KPDE", 1402},
     {"KPDE", 1403},
     AntialiasingPicture},
    {&ImageOptionsContext::resolution, ResolutionMap, {"KPDE", 1502}, {"KPDE", 1503}, ResolutionPicture},
    {&ImageOptionsContext::halftoneScreen,
     HalftoneScreenMap,
     {"KPDE", 1602},
     {"KPDE", 1603},
     HalftonePicture},
};

class ImageOptionsPanel : public Panel {
public:
    PanelDescription Prolog() override;
    OSStatus Initialize(const Control& parentPane, PrintSession& session) override;
    OSStatus Sync(PrintSession& session, bool reinitialize) override;
    OSStatus Open() override;
    OSStatus Terminate(OSStatus status) override;

private:
    // Open fills trc_ once the views are in pane_, so it doubles as the sign that the controls
    // exist. Before that, saving and restoring do nothing and context_ alone holds the settings.
    bool hasControls() const { return trc_.has_value(); }
    void installHandlers();
    void ImageShiftOpen();
    void SaveUIValuesToData();
    void RestoreUIValuesFromData() const;

    /// A handler that takes over what the controls show, lets `edit` change more, and shows the outcome.
    auto editing(std::function<void()> edit = [] {})
    {
        // Saving comes first, or the restore at the end would overwrite what the user has just
        // chosen. Even with the empty default edit, the restore is needed to bring pictures and
        // summaries up to date.
        return [this, edit = std::move(edit)] {
            SaveUIValuesToData();
            edit();
            RestoreUIValuesFromData();
        };
    }

    Bundle bundle_;
    Control pane_;
    bool opened_ = false;
    ImageOptionsContext context_;
    std::optional<TRCComboBox> trc_;
    // Declared last and so destroyed first, before the members that its handlers use.
    EventHandlers handlers_;
};

PanelDescription ImageOptionsPanel::Prolog()
{
    bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    return {.creator = "Kshl", .kind = kPanteoKind, .title = bundle_.localized("ImageOptions"_key)};
}

OSStatus ImageOptionsPanel::Initialize(const Control& parentPane, PrintSession& session)
{
    pane_ = parentPane;
    return Sync(session, true);
}

OSStatus ImageOptionsPanel::Sync(PrintSession& session, bool reinitialize)
{
    Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
    if (!ticket)
        return kInvalidParameterErr;

    if (!reinitialize) {
        // If the panel has not been opened, this changes nothing, and the values last read into
        // context_ are written back.
        SaveUIValuesToData();
        WriteImageOptions(context_, *ticket);
        return noErr;
    }
    context_ = ReadImageOptions(*ticket);
    RestoreUIValuesFromData();
    // The status is that of the last look-up; the panel has been loaded either way.
    return ticket->contains(keys::HalftoneScreen) ? noErr : kKeyNotFoundErr;
}

OSStatus ImageOptionsPanel::Open()
{
    // std::exchange returns the old flag, so the views are unpacked on the first call only; a
    // second pass would append every section again.
    if (!std::exchange(opened_, true)) {
        const NibWindow window(bundle_, "ImageOptionsPanel", "ImageOptionsPanel");
        if (!window)
            return window.status();

        // One offset runs through all the calls, so the sections are laid out in the order of
        // kSections.
        int offset = 0;
        for (const ControlID section : kSections)
            AppendViewFromWindowAndUnpack(pane_, window, section, offset);
        SetupTextViewControl(pane_[kColorSummary], kSummaryFontSize);
        // Needs the views just appended, and must come before the restore below, which does
        // nothing while trc_ is empty.
        trc_.emplace(bundle_, pane_[kTRCBox]);
        installHandlers();
        ImageShiftOpen();
    }
    RestoreUIValuesFromData();
    return noErr;
}

OSStatus ImageOptionsPanel::Terminate(OSStatus)
{
    // A panel that was never opened has no TRC box, and so no history to save.
    if (hasControls())
        trc_->saveHistory();
    return noErr;
}

void ImageOptionsPanel::installHandlers()
{
    InitializeIcon(pane_[kColorPane]);
    handlers_ +=
        OnHit(pane_[kColorSetupButton], editing([this] {
                  // The result can be ignored: after Cancel the colour options are unchanged, and
                  // the restore shows the same values again.
                  RunModalFullColorSetup(bundle_, DialogMode::Edit, JobContext::Job, context_.colorOptions);
              }));

    for (const PopupSetting& setting : kPopupSettings) {
        handlers_ += ShowPictures(pane_[setting.picturePane], [this, &setting] {
            // Reads context_ and not the pop-up, so a new choice shows in the picture only once
            // SaveUIValuesToData has stored it.
            return QStringList{setting.picture(context_.*setting.value)};
        });
        handlers_ += OnHit(pane_[setting.popup], editing());
    }

    handlers_ += ShowPictures(pane_[kInvertPane],
                              [this] { return QStringList{InvertImagePicture(context_.invertImage)}; });
    handlers_ += OnHit(pane_[kMirrorBox], editing());
}

void ImageOptionsPanel::ImageShiftOpen()
{
    SetupTextViewControl(pane_[kShiftSummary], kSummaryFontSize);
    InitializeIcon(pane_[kShiftPane]);
    handlers_ += OnHit(pane_[kShiftSetupButton], editing([this] {
                           // Paper size and plex are the job's values, which ReadImageOptions
                           // placed in the shift options.
                           IS_Options& shift = context_.imageShift;
                           RunModalImageShiftDialog(bundle_, JobContext::Job, GetCurrentPrintSettings(),
                                                    shift, shift.paperSize, shift.plex);
                       }));
}

void ImageOptionsPanel::SaveUIValuesToData()
{
    if (!hasControls())
        return;
    for (const PopupSetting& setting : kPopupSettings)
        context_.*setting.value = GetPopupButtonTicketValue(pane_[setting.popup]);
    // The TRC is part of the colour options but is edited in this panel; the setup dialog leaves
    // it alone.
    trc_->store(context_.colorOptions);
    context_.invertImage.mirrorImage = pane_[kMirrorBox].isChecked();
}

void ImageOptionsPanel::RestoreUIValuesFromData() const
{
    if (!hasControls())
        return;
    ShowFullColorSummary(bundle_, pane_[kColorSummary], context_.colorOptions, JobContext::Job);
    for (const PopupSetting& setting : kPopupSettings) {
        ShowSettingInPopup(bundle_, pane_[setting.popup], setting.map, JobContext::Job,
                           context_.*setting.value);
        // Nothing tells the pane that context_ has changed, so each restore asks for a redraw,
        // after the value is in place.
        pane_[setting.picturePane].redraw();
    }
    trc_->show(context_.colorOptions);
    pane_[kMirrorBox].setChecked(context_.invertImage.mirrorImage);
    pane_[kInvertPane].redraw();
    UpdateImageShiftSummary(bundle_, pane_[kShiftSummary], context_.imageShift, JobContext::Job);
}

} // namespace

OSStatus GetImageOptionsPanelInterface(const PanelInterface** out)
{
    return GetPanelInterface<ImageOptionsPanel>(out);
}

} // namespace corvane
