// The notes for the printer's operator, and their form in the print-settings ticket.
#pragma once

#include "platform/printing.h"

namespace corvane {

/// A name that is typed, or else taken from the document or the login.
struct NoteName {
    bool automatic = true;
    QString typed;
};

struct JobNotesContext {
    NoteName jobName;
    NoteName senderName;
    NoteName recipientName;
    /// Printed on the banner sheet.
    QString sheetMessage;
    /// Shown to the operator when the job starts.
    QString message;
    QString additionalInfo;
};

JobNotesContext ReadJobNotes(const Ticket& ticket);

/// Every automatic name is written as the login name, that of the job too; without one they are left alone.
void WriteJobNotes(Ticket& ticket, const JobNotesContext& notes, const std::optional<QString>& loginName);

} // namespace corvane
