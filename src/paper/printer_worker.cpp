#include "paper/printer_worker.h"

#include "paper/printer_query.h"
#include "paper/stock_library_lists.h"
#include "platform/message_port.h"
#include "platform/task.h"

#include <QUuid>

namespace corvane {

QueryState gPrinterStockBiDiStatus = QueryState::Idle;
std::optional<std::vector<Stock>> gPrinterStockListParams;
bool gPrinterOffersMorePapers = false;
PrinterQueryFailure gPrinterStockQueryFailure;

namespace {

constexpr std::chrono::seconds kSuccessDelay{2}, kTickDelay{1};

/// What the worker sends to the main thread.
enum WorkerMessage {
    /// Carries the name of the worker's port.
    kStarted = 100,
    kEnded = 101,
    /// The reply is the PrinterAddress.
    kAddressWanted = 202,
    kQueryFailed = 203,
    kQueryDone = 204,
    /// The reply is the QueryState.
    kStateWanted = 207,
    kTicked = 209,
};

/// Travels with a request and comes back with its answer, so the two threads share nothing. Only the main
/// thread looks at the window.
struct Errand {
    std::optional<Window> window;
    /// Of a query that succeeded.
    std::optional<std::vector<Stock>> stocks;
    bool morePapers = false;
    /// Of a query that failed.
    std::optional<PrinterQueryFailure> failure;
};

QString FreshUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The worker's thread.

/// Waits for the main thread however busy it is: a request that was given up would never be answered.
template <class Reply>
std::optional<Reply> AskMainThread(const RemotePort& mainPort, WorkerMessage question,
                                   const std::stop_token& stop)
{
    const std::any reply = mainPort.request({question}, stop);
    return reply.has_value() ? std::optional(std::any_cast<Reply>(reply)) : std::nullopt;
}

/// Returns whether the query succeeded.
bool QueryPrinter(const RemotePort& mainPort, const std::stop_token& stop, Errand& errand)
{
    const auto printer = AskMainThread<PrinterAddress>(mainPort, kAddressWanted, stop);
    std::vector<Stock> stocks;
    PrinterQueryReport report;
    const OSStatus status =
        printer ? RetrievePrinterStockLibrary(*printer, stocks, stop, kPrinterPatience, &report)
                : kPrinterConnectionErr;
    if (status != noErr) {
        errand.failure = PrinterQueryFailure{status, report.unreadableFile};
        return false;
    }
    errand.stocks = std::move(stocks);
    errand.morePapers = report.morePapers;
    return true;
}

/// Returns the answer.
WorkerMessage ProcessClientRequest(WorkerRequest request, Errand& errand, const RemotePort& mainPort,
                                   const std::stop_token& stop)
{
    switch (request) {
    case WorkerRequest::Query:
        return QueryPrinter(mainPort, stop, errand) ? kQueryDone : kQueryFailed;
    case WorkerRequest::DelayedSuccess:
        Delay(kSuccessDelay, stop);
        return kQueryDone;
    case WorkerRequest::ReportState:
        return AskMainThread<QueryState>(mainPort, kStateWanted, stop) == QueryState::Failed ? kQueryFailed
                                                                                             : kQueryDone;
    case WorkerRequest::Tick:
        Delay(kTickDelay, stop);
        return kTicked;
    case WorkerRequest::End:
        break;
    }
    return kEnded;
}

void ServerThreadEntryPoint(const QString& mainPortName, const std::stop_token& stop)
{
    const RemotePort mainPort(mainPortName);
    const LocalPort port("com.corvane.print.pde.Thread-" + FreshUUID());
    mainPort.send({kStarted, port.name()});
    while (const auto request = port.receive(stop)) {
        auto errand = std::any_cast<Errand>(request->data);
        const WorkerMessage answer = ProcessClientRequest(WorkerRequest{request->id}, errand, mainPort, stop);
        if (answer == kEnded)
            break;
        mainPort.send({answer, std::move(errand)});
    }
    // Also after a stop, since the next thread starts only then.
    mainPort.send({kEnded});
}

// The main thread.

class Worker {
public:
    Worker(const Bundle& bundle, PrinterAddress printer, Window window)
        : printer_(std::move(printer)), window_(std::move(window)),
          mainPort_(Format("%@.MainThread-%d-%@", bundle.identifier(), CurrentTaskID(), FreshUUID()),
                    [this](const Message& message) { return MainThreadResponseHandler(message); })
    {}

    void send(WorkerRequest request, const std::optional<Window>& window)
    {
        if (removed_)
            return;
        held_.push_back({request, window});
        sendHeldRequests();
    }

    /// Until it has ended, also after a stop.
    bool hasThread() const { return task_.has_value(); }

    /// Takes no more requests and delivers no more answers. The thread is asked to stop; what nothing
    /// interrupts, such as libcups reading a reply, it finishes first.
    void remove()
    {
        removed_ = true;
        held_.clear();
        workerPort_ = {};
        if (task_) {
            task_->requestStop();
            stopping_ = true;
        }
    }

    /// Serves again, for this printer and window. The requests wait for the end of a thread that is stopping.
    void restart(PrinterAddress printer, Window window)
    {
        remove();
        removed_ = false;
        printer_ = std::move(printer);
        window_ = std::move(window);
    }

private:
    /// Requests are held while the thread is starting, and while it is ending and has to be started again.
    void sendHeldRequests()
    {
        while (workerPort_ && !held_.empty()) {
            const auto [request, window] = held_.takeFirst();
            workerPort_.send({static_cast<int>(request), Errand{window}});
            if (request == WorkerRequest::End)
                workerPort_ = {};
        }
        if (!task_ && !held_.empty())
            task_.emplace(std::bind_front(ServerThreadEntryPoint, mainPort_.name()), "printer papers");
    }

    std::any MainThreadResponseHandler(const Message& message)
    {
        // What a stopping thread still says is of no use, but for its end.
        if (stopping_ && message.id != kEnded)
            return {};
        switch (WorkerMessage(message.id)) {
        case kStarted:
            workerPort_ = RemotePort(std::any_cast<QString>(message.data));
            sendHeldRequests();
            break;
        case kEnded:
            task_.reset();
            stopping_ = false;
            sendHeldRequests();
            break;
        case kAddressWanted:
            return printer_;
        case kStateWanted:
            return gPrinterStockBiDiStatus;
        case kQueryFailed:
        case kQueryDone:
            gPrinterStockBiDiStatus = message.id == kQueryDone ? QueryState::Done : QueryState::Failed;
            deliver(std::any_cast<Errand>(message.data), kQueryEndedEvent);
            break;
        case kTicked:
            deliver(std::any_cast<Errand>(message.data), kTickEvent);
            break;
        }
        return {};
    }

    /// A handler of the event may remove the worker.
    void deliver(Errand errand, CustomEventType type) const
    {
        if (errand.stocks) {
            gPrinterStockListParams = std::move(errand.stocks);
            gPrinterOffersMorePapers = errand.morePapers;
        }
        if (errand.failure)
            gPrinterStockQueryFailure = std::move(*errand.failure);
        const Window window = errand.window.value_or(window_);
        Send(window, CustomEvent{type, window});
    }

    PrinterAddress printer_;
    Window window_;
    LocalPort mainPort_;
    RemotePort workerPort_;
    QList<std::pair<WorkerRequest, std::optional<Window>>> held_;
    std::optional<Task> task_;
    bool stopping_ = false, removed_ = false;
};

std::optional<Worker> gWorker;

} // namespace

void MySpawnThread(const Bundle& bundle, const PrinterAddress& printer, const Window& window)
{
    // A thread that was left to stop may still be reading a reply. It is waited for, so that leaving the pane
    // and coming back again cannot pile up threads that all do the same.
    if (gWorker && gWorker->hasThread())
        gWorker->restart(printer, window);
    else
        gWorker.emplace(bundle, printer, window);
    gPrinterStockBiDiStatus = QueryState::Querying;
    SendMessageToThread(WorkerRequest::Query);
}

void SendMessageToThread(WorkerRequest request, const std::optional<Window>& window)
{
    if (gWorker)
        gWorker->send(request, window);
}

void MyRemoveThread()
{
    if (gWorker)
        gWorker->remove();
    gPrinterStockBiDiStatus = QueryState::Idle;
}

void RefillPrinterStockLibraryList()
{
    if (gPrinterStockBiDiStatus != QueryState::Done || !gPrinterStockListParams)
        return;
    StockLibraryList& list = PrinterStockLibraryList();
    list.clear();
    for (const Stock& stock : *gPrinterStockListParams)
        list.add(EntryForStock(stock));
}

} // namespace corvane
