/*
 * Holds a job's background-form settings, converts them to and from a ticket dictionary, and keeps
 * two lists of form names in a preference file. The settings travel with the ticket and with
 * copies, while the lists belong to the file: constructing an object or calling fromTicket reads
 * them, and saveHistory, which the destructor calls, writes those marked as changed.
 */
#include "model/background_forms_options.h"

#include "common/preferences.h"
#include "model/ticket_fields.h"

namespace corvane {

namespace {

constexpr auto kHistoryFile = "com.corvane.print.backgroundforms";
constexpr auto kExistingFormsKey = "ExistingFormsArray";
constexpr auto kNewFormsKey = "NewFormsArray";

} // namespace

BackgroundFormsOptions::BackgroundFormsOptions()
{
    loadHistory();
}

BackgroundFormsOptions::BackgroundFormsOptions(const Dictionary& ticket)
{
    fromTicket(ticket);
}

BackgroundFormsOptions::BackgroundFormsOptions(const BackgroundFormsOptions& other)
    : settings_(other.settings_)
{
    // Reads the file instead of copying the other's lists, so names that the other has not saved
    // yet do not appear here.
    loadHistory();
}

// Takes the other's lists as they stand, unsaved names included, but unmarked. List changes of
// this object's own that were not saved are lost.
BackgroundFormsOptions& BackgroundFormsOptions::operator=(const BackgroundFormsOptions& other)
{
    if (this != &other) {
        settings_ = other.settings_;
        // Saving the other's changes is left to the other.
        existingForms_ = {other.existingForms_.names};
        newForms_ = {other.newForms_.names};
    }
    return *this;
}

BackgroundFormsOptions::~BackgroundFormsOptions()
{
    saveHistory();
}

Dictionary BackgroundFormsOptions::asTicket() const
{
    Dictionary ticket{
        {form_keys::UseExistingForm, settings_.useExistingForm},
        {form_keys::CyclePages, settings_.cyclePages},
        {form_keys::Inches, settings_.inches},
        {form_keys::X1, settings_.xOffset},
        {form_keys::Y1, settings_.yOffset},
        {form_keys::UseDocumentName, settings_.useDocumentName},
        {form_keys::ApplyPagesFrom, settings_.applyPagesFrom},
    };
    // A name that is set while no existing form is used stays out of the ticket. With
    // useExistingForm 1 and a name, asTicket followed by fromTicket gives an object without the
    // name, which compares unequal to the first.
    if (settings_.useExistingForm == kUseExistingForm)
        ticket.set(form_keys::MergeWithString, ValueIfSet(settings_.mergeWithString));
    ticket.set(form_keys::NewFormString, ValueIfSet(settings_.newFormString));
    return ticket;
}

void BackgroundFormsOptions::fromTicket(const Dictionary& ticket)
{
    // Without this reset, a key missing from this ticket would leave the previous ticket's value
    // in place.
    settings_ = {};
    ReadField(ticket[form_keys::UseExistingForm], settings_.useExistingForm);
    ReadField(ticket[form_keys::CyclePages], settings_.cyclePages);
    ReadField(ticket[form_keys::Inches], settings_.inches);
    ReadField(ticket[form_keys::X1], settings_.xOffset);
    ReadField(ticket[form_keys::Y1], settings_.yOffset);
    ReadField(ticket[form_keys::UseDocumentName], settings_.useDocumentName);
    ReadField(ticket[form_keys::ApplyPagesFrom], settings_.applyPagesFrom);
    ReadField(ticket[form_keys::NewFormString], settings_.newFormString);
    ReadField(ticket[form_keys::MergeWithString], settings_.mergeWithString);
    loadHistory();
}

OSStatus BackgroundFormsOptions::setCyclePages(int page, bool unchecked)
{
    // The unchecked way in is needed for kCycleThroughoutJob (1) and kCycleNever (0), which lie
    // below the first allowed page, 2.
    if (!unchecked && (page < kFirstCyclePage || page > kLastCyclePage))
        return paramErr;
    settings_.cyclePages = page;
    return noErr;
}

void BackgroundFormsOptions::loadHistory()
{
    const Dictionary history = CopyUserOrShippedPreferences(kHistoryFile).value_or(Dictionary());
    // Replacing the whole History also resets its changed flag, so the names just read are not
    // written back.
    existingForms_ = {history[kExistingFormsKey].array().value_or(Array())};
    newForms_ = {history[kNewFormsKey].array().value_or(Array())};
}

void BackgroundFormsOptions::saveHistory()
{
    const auto save = [](const char* key, History& history) {
        // The flag is cleared only after a successful write, so a list that could not be written
        // is tried again at the next save.
        if (history.changed &&
            WriteUserPreference(kHistoryFile, key, history.names, "Kept Background Forms"_key))
            history.changed = false;
    };
    save(kExistingFormsKey, existingForms_);
    save(kNewFormsKey, newForms_);
}

void BackgroundFormsOptions::History::set(const Array& newNames)
{
    // Once set, the flag stays: putting the old names back still counts as a change.
    changed = changed || newNames != names;
    names = newNames;
}

Value WithoutNewForm(Dictionary item)
{
    if (item[form_keys::UseExistingForm].integer() != kUseExistingForm)
        return {};
    // Written as 0 and not removed, because fromTicket would read a missing key as the default, 1,
    // and the form would be named after the document.
    item.set(form_keys::UseDocumentName, 0);
    item.remove(form_keys::NewFormString);
    return item;
}

} // namespace corvane
