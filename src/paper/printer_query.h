// Asking a printer for its papers over IPP.
#pragma once

#include "model/stock.h"
#include "paper/printer_address.h"
#include "platform/status.h"

#include <cups/ipp.h>

#include <atomic>
#include <chrono>
#include <stop_token>
#include <vector>

namespace corvane {

constexpr OSStatus kPrinterConnectionErr = -3264;

/// How long a printer may take to accept the connection, and how long it may then stay silent.
constexpr std::chrono::milliseconds kPrinterPatience = std::chrono::seconds(10);

/// How long the whole exchange with a printer may take, from connecting to the last byte of its reply. Far
/// beyond what a real printer needs; it ends an exchange that a printer would keep going for ever.
inline std::atomic<std::chrono::milliseconds> gLongestPrinterExchange{std::chrono::minutes(1)};

/// What a reply may hold: a printer's media database has hundreds of papers, and a paper some thirty fields
/// (each value, each member's name and the end of each collection is one). The time libcups takes to read a
/// reply and to free it grows faster than the number of names and texts in it: for the largest reply these
/// allow it is under a second, and a reply refused for its size costs nothing.
constexpr int kMostPrinterPapers = 5'000, kMostPrinterReplyFields = 50'000;

/// Blocks, so it is not for the main thread. Unless the printer answers with a success, the result is
/// kPrinterConnectionErr and `stocks` stays as it was: a printer that answers nothing or with an error is not
/// one without papers, and the user is told that the list could not be retrieved. A stop ends the query as a
/// failure.
OSStatus RetrievePrinterStockLibrary(const PrinterAddress& printer, std::vector<Stock>& stocks,
                                     const std::stop_token& stop = {},
                                     std::chrono::milliseconds patience = kPrinterPatience);

struct IPPDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IPPMessage = std::unique_ptr<ipp_t, IPPDeleter>;

/// Null unless the bytes start with a whole message, and one that holds no more than a media database could.
IPPMessage ParseIPPMessage(QByteArrayView bytes);

} // namespace corvane
