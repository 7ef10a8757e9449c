// What a test shares with the panels A, C, D, E and F of the recording bundle. Panel B has no getter.
#pragma once

#include "paper/printer_worker.h"
#include "platform/printing.h"

namespace corvane {

struct Recording {
    /// Such as "A.open"; a Sync is "A.read" or "A.write".
    QStringList calls;
    /// The panel whose Prolog fails, and the one whose getter hands out no table.
    char failingPanel = 0;
    char panelWithoutTable = 0;

    // The bundle's own globals.
    PrintSession* (*currentSession)();
    QueryState& queryState;
    std::optional<std::vector<Stock>>& printerPapers;
    int (*countListedPapers)();
    /// The printer's named-paper list, which is only ever refilled.
    const void* (*printerList)();
};

/// Every panel writes its name under this key.
constexpr auto kLastWriterKey = "LastWriter";

} // namespace corvane
