/*
 * Exports getters for five panels that show nothing of their own and append the calls they receive
 * to one shared Recording. A test fetches that Recording through GetRecording, picks a panel that
 * is to fail, and afterwards reads the calls in the order they came. One template serves the five
 * getters, with the letter as its only difference.
 */
#include "recording_panels.h"

#include "common/panel.h"
#include "paper/stock_library_lists.h"

namespace corvane {
namespace {

Recording gRecording{
    .currentSession = GetCurrentPrintSession,
    .queryState = gPrinterStockBiDiStatus,
    .printerPapers = gPrinterStockListParams,
    .countListedPapers = [] { return static_cast<int>(PrinterStockLibraryList().stockList().size()); },
    .printerList = []() -> const void* { return &PrinterStockLibraryList(); }};

template <char Name>
class RecordingPanel : public Panel {
public:
    PanelDescription Prolog() override
    {
        record("prolog");
        return {.title = name_};
    }

    OSStatus Initialize(const Control& /*parentPane*/, PrintSession& /*session*/) override
    {
        return record("initialize");
    }

    OSStatus Sync(PrintSession& session, bool reinitialize) override
    {
        // A write stores the name under one shared key, so the panel written last wins: A and then
        // C leaves "C". Without a ticket nothing is stored, but the call is still recorded.
        if (Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket); ticket && !reinitialize)
            ticket->writer(name_).set(kLastWriterKey, name_);
        return record(reinitialize ? "read" : "write");
    }

    void GetSummaryText(QStringList& titles, QStringList& /*summaries*/) override { titles += name_; }
    OSStatus Open() override { return record("open"); }
    OSStatus Close() override { return record("close"); }
    OSStatus Terminate(OSStatus /*status*/) override { return record("terminate"); }

private:
    OSStatus record(const char* call) const
    {
        gRecording.calls += name_ + '.' + call;
        return noErr;
    }

    const QString name_ = QChar(Name);
};

template <char Name>
OSStatus GetRecordingPanel(const PanelInterface** out)
{
    // The entries after Prolog stay null, so a caller must stop at paramErr. Both objects are
    // static because the caller keeps a pointer to them.
    static constexpr PanelInterfaceTable failingTable{
        .Prolog = [](void**, PanelDescription*) { return paramErr; }};
    static constexpr PanelInterface failing{&failingTable};
    // Zero, the default of both fields, matches no letter. For panelWithoutTable, *out is left
    // untouched although noErr is returned.
    if (Name == gRecording.failingPanel)
        *out = &failing;
    else if (Name != gRecording.panelWithoutTable)
        GetPanelInterface<RecordingPanel<Name>>(out);
    return noErr;
}

} // namespace

PLUGIN_EXPORT Recording* GetRecording()
{
    return &gRecording;
}

PLUGIN_EXPORT OSStatus GetPaperOutputPanelInterface(const PanelInterface** out)
{
    return GetRecordingPanel<'A'>(out);
}

PLUGIN_EXPORT OSStatus GetImageOptionsPanelInterface(const PanelInterface** out)
{
    return GetRecordingPanel<'C'>(out);
}

PLUGIN_EXPORT OSStatus GetJobNotesPanelInterface(const PanelInterface** out)
{
    return GetRecordingPanel<'D'>(out);
}

PLUGIN_EXPORT OSStatus GetBookletWatermarkPanelInterface(const PanelInterface** out)
{
    return GetRecordingPanel<'E'>(out);
}

PLUGIN_EXPORT OSStatus GetAdvancedPanelInterface(const PanelInterface** out)
{
    return GetRecordingPanel<'F'>(out);
}

} // namespace corvane
