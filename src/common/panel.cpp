/*
 * Forwards the host's C calls to a Panel whose pointer travels as the opaque context. Prolog
 * releases the panel into the context, and Terminate takes ownership back, so the context must not
 * be used afterwards. The calls between them run their stub first, then check the context, then
 * reach the member.
 */
#include "common/panel.h"

#include "common/preferences.h"

namespace corvane::entry_points {

OSStatus Prolog(std::unique_ptr<Panel> panel, void** context, PanelDescription* description)
{
    const OSStatus status = CorvanePDEProlog();
    *description = panel->Prolog();
    *context = panel.release();
    return status;
}

OSStatus Initialize(void* context, const Control* parentPane, PrintSession* session, OSStatus refusal)
{
    // Runs before the check, so a null session also replaces the current one.
    CorvanePDEInitialize(session);
    if (!context || !session)
        return refusal;
    return static_cast<Panel*>(context)->Initialize(parentPane ? *parentPane : Control(), *session);
}

OSStatus Sync(void* context, PrintSession* session, bool reinitialize, OSStatus refusal)
{
    CorvanePDESync();
    return context && session ? static_cast<Panel*>(context)->Sync(*session, reinitialize) : refusal;
}

OSStatus GetSummaryText(void* context, QStringList* titles, QStringList* summaries)
{
    const OSStatus status = CorvanePDEGetSummaryText();
    // Emptied before the context is checked, so that a refused call leaves no old texts behind.
    titles->clear();
    summaries->clear();
    if (!context)
        return kNoContextErr;
    static_cast<Panel*>(context)->GetSummaryText(*titles, *summaries);
    return status;
}

OSStatus Open(void* context)
{
    CorvanePDEOpen();
    return context ? static_cast<Panel*>(context)->Open() : kNoContextErr;
}

OSStatus Close(void* context)
{
    CorvanePDEClose();
    return context ? static_cast<Panel*>(context)->Close() : kNoContextErr;
}

OSStatus Terminate(void* context, OSStatus status)
{
    CorvanePDETerminate();
    // A panel may keep what the user typed when it ends, after the user's last action; the shell ends with
    // its panels.
    static int ending = 0;
    // When a shell ends its panels from its own Terminate, the count goes 1, 2, 1, 0, and the
    // outermost call alone reports the writes.
    ++ending;
    const std::unique_ptr<Panel> panel(static_cast<Panel*>(context));
    const OSStatus terminated = panel ? panel->Terminate(status) : kNoContextErr;
    if (--ending == 0)
        TellUnkeptWrites();
    return terminated;
}

} // namespace corvane::entry_points
