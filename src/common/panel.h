// The base of every panel and plug-in, and the table of entry points through which its host reaches it.
#pragma once

#include "common/pde.h"
#include "platform/control.h"

namespace corvane {

/// The object is the context of the C interface: Prolog makes it and Terminate destroys it. The entry stubs
/// and the checks for a missing context or session are done before a member is called.
class Panel {
public:
    /// What the entry points answer without a context or session. A panel may declare its own.
    static constexpr OSStatus kInitializeRefusal = kNoContextErr;
    static constexpr OSStatus kSyncRefusal = kInvalidParameterErr;

    Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    virtual ~Panel() = default;

    virtual PanelDescription Prolog() = 0;
    virtual OSStatus Initialize(const Control& parentPane, PrintSession& session) = 0;
    /// `reinitialize` true reads the panel's state from the tickets, false writes it into them.
    virtual OSStatus Sync(PrintSession& session, bool reinitialize) = 0;
    /// Both lists come empty.
    virtual void GetSummaryText(QStringList& /*titles*/, QStringList& /*summaries*/) {}
    virtual OSStatus Open() = 0;
    virtual OSStatus Close() { return noErr; }
    /// The panel's controls still exist; the current print session is already gone.
    virtual OSStatus Terminate(OSStatus /*status*/) { return noErr; }
};

namespace entry_points {

OSStatus Prolog(std::unique_ptr<Panel> panel, void** context, PanelDescription* description);
OSStatus Initialize(void* context, const Control* parentPane, PrintSession* session, OSStatus refusal);
OSStatus Sync(void* context, PrintSession* session, bool reinitialize, OSStatus refusal);
OSStatus GetSummaryText(void* context, QStringList* titles, QStringList* summaries);
OSStatus Open(void* context);
OSStatus Close(void* context);
OSStatus Terminate(void* context, OSStatus status);

} // namespace entry_points

template <std::derived_from<Panel> P>
constexpr PanelInterfaceTable kPanelTable{
    .Prolog =
        [](void** context, PanelDescription* description) {
            return entry_points::Prolog(std::make_unique<P>(), context, description);
        },
    .Initialize =
        [](void* context, const Control* parentPane, PrintSession* session) {
            return entry_points::Initialize(context, parentPane, session, P::kInitializeRefusal);
        },
    .Sync =
        [](void* context, PrintSession* session, bool reinitialize) {
            return entry_points::Sync(context, session, reinitialize, P::kSyncRefusal);
        },
    .GetSummaryText = entry_points::GetSummaryText,
    .Open = entry_points::Open,
    .Close = entry_points::Close,
    .Terminate = entry_points::Terminate,
};

/// The body of a panel's exported getter.
template <std::derived_from<Panel> P>
OSStatus GetPanelInterface(const PanelInterface** out)
{
    static constexpr PanelInterface holder{&kPanelTable<P>};
    *out = &holder;
    return noErr;
}

} // namespace corvane
