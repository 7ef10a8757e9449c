/*
 * Reads the notes from a ticket and writes them back, with both directions driven by the same two
 * tables. A field added to a table is therefore read and written without further code.
 */
#include "job_notes/job_notes_context.h"

#include "common/keys.h"
#include "model/ticket_fields.h"

namespace corvane {

namespace {

constexpr struct {
    const char* key;
    QString JobNotesContext::*field;
} kMessageItems[] = {
    {keys::JobNotesMessage, &JobNotesContext::message},
    {keys::JobNotesSheetMessage, &JobNotesContext::sheetMessage},
    {keys::JobNotesAdditionalInfo, &JobNotesContext::additionalInfo},
};

constexpr struct {
    const char* switchKey;
    const char* nameKey;
    NoteName JobNotesContext::*field;
} kNameItems[] = {
    {keys::JobNotesUseJobName, keys::JobNotesJobName, &JobNotesContext::jobName},
    {keys::JobNotesSenderUseLoginName, keys::JobNotesSenderName, &JobNotesContext::senderName},
    {keys::JobNotesRecipientUseLoginName, keys::JobNotesRecipient, &JobNotesContext::recipientName},
};

} // namespace

JobNotesContext ReadJobNotes(const Ticket& ticket)
{
    JobNotesContext notes;
    for (const auto& [key, field] : kMessageItems)
        ReadField(ticket[key], notes.*field);
    for (const auto& [switchKey, nameKey, field] : kNameItems) {
        NoteName& name = notes.*field;
        ReadField(ticket[switchKey], name.automatic);
        // The name key is read only for a typed name. For an automatic one it may hold the login
        // name that WriteJobNotes put there, which must not come back as if the user had typed it.
        if (!name.automatic)
            ReadField(ticket[nameKey], name.typed);
    }
    return notes;
}

void WriteJobNotes(Ticket& ticket, const JobNotesContext& notes, const std::optional<QString>& loginName)
{
    const Ticket::Writer out = ticket.writer(creators::PrintingManager);
    for (const auto& [key, field] : kMessageItems)
        out.set(key, ValueIfSet(notes.*field));
    for (const auto& [switchKey, nameKey, field] : kNameItems) {
        const NoteName& name = notes.*field;
        out.set(switchKey, name.automatic);
        // A typed name is passed on even when it is empty. The name key is skipped only for an
        // automatic name when there is no login name, while its switch has been written in either
        // case.
        if (const auto written = name.automatic ? loginName : name.typed)
            out.set(nameKey, *written);
    }
}

} // namespace corvane
