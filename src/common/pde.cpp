/*
 * Holds the bundle and the print session that a plug-in's code reads without being handed them.
 * CorvanePDEInitialize stores the session, which stays the caller's property, and
 * CorvanePDETerminate clears it; the other stubs just report success.
 */
#include "common/pde.h"

namespace corvane {

Bundle gBundle;

namespace {

PrintSession* gCurrentPrintSession = nullptr;

} // namespace

const Bundle& GetPDEBundle()
{
    return gBundle;
}

PrintSession* GetCurrentPrintSession()
{
    return gCurrentPrintSession;
}

Ticket* GetTicketFromSession(PrintSession* session, const QString& key)
{
    // The result points into the session's own tickets, so a change made through it changes the
    // session.
    return session && session->tickets.contains(key) ? &session->tickets[key] : nullptr;
}

Ticket* GetCurrentPrintSettings()
{
    return GetTicketFromSession(gCurrentPrintSession, kPrintSettingsTicket);
}

OSStatus CorvanePDEProlog()
{
    return noErr;
}

OSStatus CorvanePDEInitialize(PrintSession* session)
{
    gCurrentPrintSession = session;
    return noErr;
}

OSStatus CorvanePDESync()
{
    return noErr;
}

OSStatus CorvanePDEGetSummaryText()
{
    return noErr;
}

OSStatus CorvanePDEOpen()
{
    return noErr;
}

OSStatus CorvanePDEClose()
{
    return noErr;
}

OSStatus CorvanePDETerminate()
{
    gCurrentPrintSession = nullptr;
    return noErr;
}

} // namespace corvane
