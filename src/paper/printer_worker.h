// The worker that asks the printer for its papers, so that no window has to wait. Main thread only.
#pragma once

#include "model/stock.h"
#include "paper/printer_address.h"
#include "paper/printer_query.h"
#include "platform/events.h"
#include "platform/window.h"

namespace corvane {

/// Idle: there is no worker.
enum class QueryState { Failed = 1, Querying = 2, Done = 3, Idle = 4 };

extern QueryState gPrinterStockBiDiStatus;

/// The papers of the last query that succeeded, in the printer's order.
extern std::optional<std::vector<Stock>> gPrinterStockListParams;
/// The printer of that query offers more papers than gPrinterStockListParams holds.
extern bool gPrinterOffersMorePapers;

/// Why a query failed, as the user is told.
struct PrinterQueryFailure {
    /// kPrinterConnectionErr, kPrinterAddressErr or kPrinterSettingsErr.
    OSStatus status = kPrinterConnectionErr;
    /// For kPrinterSettingsErr, the file that kept the printer from being asked.
    QString file;
};

/// Of the last query that failed.
extern PrinterQueryFailure gPrinterStockQueryFailure;

/// A query's outcome is known: gPrinterStockBiDiStatus is Done or Failed.
constexpr CustomEventType kQueryEndedEvent{"KPDE", "KbdC"};
constexpr CustomEventType kTickEvent{"KPDE", "KBpC"};

/// The worker serves its requests one after another.
enum class WorkerRequest {
    /// Asks the printer, and answers with kQueryEndedEvent.
    Query = 200,
    /// Ends the worker's thread. A later request starts another.
    End = 201,
    /// Waits two seconds, and answers as a query that succeeded.
    DelayedSuccess = 205,
    /// Answers with the outcome of the queries before it.
    ReportState = 206,
    /// Waits a second, and answers with kTickEvent.
    Tick = 208,
};

/// Starts the worker on its first query, in place of any other; its thread starts once that of the other has
/// ended. `window` gets the answers that no other window has asked for.
void MySpawnThread(const Bundle& bundle, const PrinterAddress& printer, const Window& window);

/// Does nothing without a worker. The answer goes to `window`, unless that is gone by then.
void SendMessageToThread(WorkerRequest request, const std::optional<Window>& window = {});

/// Removes the worker at once, whatever it is doing: no answer follows. Its thread ends as soon as the call
/// that it is in allows.
void MyRemoveThread();

/// After a query that succeeded, fills gPrinterStockLibraryList with its papers in place of the former ones.
void RefillPrinterStockLibraryList();

} // namespace corvane
