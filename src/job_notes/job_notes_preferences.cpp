/*
 * Keeps three on/off choices in a preference file of the user's and lets the user change them in a
 * modal dialog. One table ties each choice's key, check box and struct field together, and
 * loading, storing and the dialog all loop over it. The dialog fills its boxes from the file; on
 * OK it copies them to the caller's struct and writes that struct back to the file.
 */
#include "job_notes/job_notes_preferences.h"

#include "common/preferences.h"

namespace corvane {

namespace {

constexpr auto kPreferencesFile = "com.corvane.print.jobnotes.plist";

constexpr struct {
    const char* key;
    ControlID checkBox;
    bool JobNotesPreferencesOptions::*field;
} kSwitches[] = {
    {"useDocumentNameAsJobName", {"Kjnp", 9000}, &JobNotesPreferencesOptions::useDocumentNameAsJobName},
    {"useLoginNameAsSenderName", {"Kjnp", 9001}, &JobNotesPreferencesOptions::useLoginNameAsSenderName},
    {"useLoginNameAsRecipientName", {"Kjnp", 9002}, &JobNotesPreferencesOptions::useLoginNameAsRecipientName},
};

} // namespace

JobNotesPreferencesOptions RetrieveJobNotesPreferences()
{
    const Dictionary stored = CopyUserPreferences(kPreferencesFile).value_or(Dictionary());
    JobNotesPreferencesOptions preferences;
    // integer() is empty for a missing key, and an empty optional is unequal to 0. A missing key
    // or file therefore reads as on, like the struct's defaults, and a stored 0 reads as off.
    for (const auto& option : kSwitches)
        preferences.*option.field = stored[option.key].integer() != 0;
    return preferences;
}

bool StoreJobNotesPreferences(const JobNotesPreferencesOptions& preferences)
{
    Dictionary stored;
    for (const auto& option : kSwitches)
        stored.set(option.key, preferences.*option.field ? 1 : 0);
    // The user's alone, as the names that the panel keeps for them are.
    return WriteUserPreferences(kPreferencesFile, stored, "Kept Job Notes Preferences"_key,
                                FileAccess::OwnerOnly);
}

DialogResult RunModalJobNotesPreferencesDialog(const Bundle& bundle, JobNotesPreferencesOptions& preferences)
{
    ModalDialog dialog(bundle, "JobNotes", "JobNotesPrefs", "job_notes_d/db_preferences_d.htm");
    // The values that the caller passes in are not shown; they are overwritten on OK and left
    // alone otherwise.
    const JobNotesPreferencesOptions stored = RetrieveJobNotesPreferences();
    for (const auto& option : kSwitches)
        dialog[option.checkBox].setChecked(stored.*option.field);

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok) {
        for (const auto& option : kSwitches)
            preferences.*option.field = dialog[option.checkBox].isChecked();
        StoreJobNotesPreferences(preferences);
    }
    return result;
}

} // namespace corvane
