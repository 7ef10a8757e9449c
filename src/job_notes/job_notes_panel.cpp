// The fourth panel: names and messages for the printer's operator.

#include "common/images.h"
#include "common/layout.h"
#include "common/panel.h"
#include "common/setting_maps.h"
#include "controls/k_combo_box.h"
#include "job_notes/job_notes_context.h"
#include "job_notes/job_notes_preferences.h"
#include "platform/standard_dialogs.h"
#include "platform/system.h"

namespace corvane {

namespace {

constexpr ControlID kPanelView{"Kshl", 2000};
constexpr ControlID kJobNameBox{"Kshl", 2001};
constexpr ControlID kPreferencesButton{"Kshl", 2006};

// Shared by the sender and the recipient, whose automatic name is the login name.
constexpr SettingMap LoginNameMap[] = {{"UseLoginName"_key, FourCC("JnUL").toInt()}};

// Ties a combo box to its field of the notes, so that opening, reading and filling the boxes are
// loops over one table. A further name also needs a row in the ticket's own table, or it would be
// shown but not saved.
constexpr struct NameRow {
    ControlID box;
    /// The one item that stands for the automatic name.
    SettingRows automaticItem;
    const char* historyKey;
    NoteName JobNotesContext::*field;
} kNames[] = {
    {kJobNameBox, JobNameMap, "jobNotesJobName", &JobNotesContext::jobName},
    {{"Kshl", 2002}, LoginNameMap, "jobNotesSenderName", &JobNotesContext::senderName},
    {{"Kshl", 2003}, LoginNameMap, "jobNotesRecipientName", &JobNotesContext::recipientName},
};

// The same for the text views, with the icon beside each one. The length limit serves both the
// input filter and the handler for Return.
constexpr struct MessageRow {
    ControlID textView;
    int maximumLength;
    ControlID icon;
    const char* picture;
    QString JobNotesContext::*field;
} kMessages[] = {
    {{"Kshl", 2004}, 1000, {"Kshl", 2007}, "JobNotes_BannerMessage.gif", &JobNotesContext::sheetMessage},
    {{"Kshl", 2005}, 1000, {"Kshl", 2008}, "JobNotes_SpecialInstructions.gif", &JobNotesContext::message},
    {{"Kshl", 2010},
     255,
     {"Kshl", 2011},
     "JobNotes_SpecialInstructions.gif",
     &JobNotesContext::additionalInfo},
};

/// Return breaks the line at the caret, as in any text field, rather than adding a break at the end of the
/// text, which would move what was typed after it. The break counts towards the limit like any other
/// character.
OSStatus LimitLineBreaks(const TextInputEvent& input, int maximumLength)
{
    // Only a Return on its own at the limit is stopped here. With a limit of 255 it passes at a
    // kept length of 254 and beeps at 255. Returning noErr marks the event as handled, so the text
    // view does not insert the break.
    if (input.text != u"\r" || input.keptLength < maximumLength)
        return eventNotHandledErr;
    Beep();
    return noErr;
}

// Keeps the notes in context_, between the ticket and the controls. Sync moves them both ways:
// when reinitializing, from the ticket through context_ to the fields, and otherwise from the
// fields through context_ to the ticket. Initialize reads the ticket before Open has built the
// view, so context_ has to hold the notes until there are fields to show them.
class JobNotes : public Panel {
public:
    PanelDescription Prolog() override
    {
        return {
            .creator = "Kshl", .kind = kPanteoKind, .title = bundle_.localized("JobNotes"_key, "JobNotes")};
    }

    OSStatus Initialize(const Control& parentPane, PrintSession& session) override
    {
        pane_ = parentPane;
        preferences_ = RetrieveJobNotesPreferences();
        return Sync(session, true);
    }

    OSStatus Sync(PrintSession& session, bool reinitialize) override
    {
        // Without a ticket neither the notes nor the fields are touched.
        Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
        if (!ticket)
            return kInvalidParameterErr;
        if (reinitialize) {
            context_ = ReadJobNotes(*ticket);
            UpdateJobNotesEditFields();
        } else {
            UpdateJobNotesContext();
            WriteJobNotes(*ticket, context_, ConsoleUserName());
        }
        return noErr;
    }

    OSStatus Open() override
    {
        // A second call must not build the view again, as that would add every combo box and
        // handler twice.
        if (view_)
            return noErr;
        const NibWindow nib(bundle_, "JobNotes", "JobNotesEnhanced");
        view_ = nib[kPanelView];
        EmbedCentered(view_, pane_);
        for (const NameRow& row : kNames) {
            nameBoxes_.emplace_back(&row, KComboBox(view_[row.box], {.bundle = bundle_,
                                                                     .map = row.automaticItem,
                                                                     .historyKey = row.historyKey,
                                                                     .historySize = 10,
                                                                     .maximumLength = 255}));
        }
        for (const MessageRow& row : kMessages) {
            LimitInputLengthAndCharacters(view_[row.textView], 0, row.maximumLength);
            // The captured row is an element of the constant table rather than a copy made by the
            // loop, so the reference stays valid as long as the handler lives.
            handlers_ += On<TextInputEvent>(view_[row.textView], [&row](const TextInputEvent& input) {
                return LimitLineBreaks(input, row.maximumLength);
            });
            handlers_ += ShowPictures(view_[row.icon], [&row] { return QStringList{row.picture}; });
        }
        handlers_ += OnHit(view_[kPreferencesButton], [this] { editPreferences(); });
        // Shows what Initialize read from the ticket before these fields existed.
        UpdateJobNotesEditFields();
        return noErr;
    }

    OSStatus Terminate(OSStatus /*status*/) override
    {
        // The list is empty if the panel was never opened, and then no history is saved.
        for (const auto& [row, box] : nameBoxes_)
            box.saveHistory();
        return noErr;
    }

private:
    void UpdateJobNotesContext()
    {
        // Without a view there is nothing to read, and context_ keeps the notes from the ticket.
        // Sync then writes those back.
        if (!view_)
            return;
        for (const MessageRow& row : kMessages)
            context_.*row.field = view_[row.textView].text();
        for (const auto& [row, box] : nameBoxes_) {
            NoteName& name = context_.*row->field;
            const auto typed = box.copyValue().string();
            // A box that yields no string, as with the automatic item, makes the name automatic.
            // The name typed earlier is kept in the notes rather than erased.
            name = {.automatic = !typed, .typed = typed.value_or(name.typed)};
        }
    }

    void UpdateJobNotesEditFields() const
    {
        for (const auto& [row, box] : nameBoxes_) {
            const NoteName& name = context_.*row->field;
            // The automatic item is set by its number and a typed name by its text, which is how
            // UpdateJobNotesContext tells the two apart later.
            box.setValue(name.automatic ? Value(row->automaticItem.front().value) : Value(name.typed));
        }
        for (const MessageRow& row : kMessages)
            view_[row.textView].setText(context_.*row.field);
        // A hidden panel must not take the focus from the one that is shown.
        if (view_.isActive() && pane_.isVisible())
            view_[kJobNameBox].focus();
    }

    void editPreferences()
    {
        PrintSession* session = GetCurrentPrintSession();
        // The dialog comes first in the condition, so the preferences can be edited even without a
        // session. Only the reload needs one, and Cancel skips it too.
        if (RunModalJobNotesPreferencesDialog(bundle_, preferences_) != DialogResult::Ok || !session)
            return;
        // Written first, so that the reload keeps what has been typed.
        Sync(*session, false);
        Sync(*session, true);
    }

    const Bundle bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    JobNotesContext context_;
    JobNotesPreferencesOptions preferences_;
    Control pane_;
    Control view_;
    // Each box is paired with its table row, through which its field of the notes and its
    // automatic item are found.
    std::vector<std::pair<const NameRow*, KComboBox>> nameBoxes_;
    EventHandlers handlers_;
};

} // namespace

PLUGIN_EXPORT OSStatus GetJobNotesPanelInterface(const PanelInterface** out)
{
    return GetPanelInterface<JobNotes>(out);
}

} // namespace corvane
