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
/// The printer was not asked: its device URI does not show which part of it is the host.
constexpr OSStatus kPrinterAddressErr = -3265;
/// The printer was not asked: a file that libcups or the resolver would read first is no regular file of a
/// sane size.
constexpr OSStatus kPrinterSettingsErr = -3266;

/// How long a printer may take to accept the connection, and how long it may then stay silent. In the TLS
/// handshake libcups waits ten seconds of silence, whatever this says.
constexpr std::chrono::milliseconds kPrinterPatience = std::chrono::seconds(10);

/// How long the whole exchange with a printer may take, from connecting to the last byte of its reply. Far
/// beyond what a real printer needs; it ends an exchange that a printer would keep going for ever.
inline std::atomic<std::chrono::milliseconds> gLongestPrinterExchange{std::chrono::minutes(1)};

/// What a reply may hold: a printer's media database has hundreds of papers, and a paper with every member
/// that printers commonly send some sixty fields (each value, each member's name and the end of each
/// collection is one), among them three texts of its own. The time libcups takes to read a reply and to free
/// it grows with the square of the distinct names and texts in it: for the largest reply these allow it is
/// about a second, and what lies beyond them costs next to nothing.
constexpr int kMostPrinterPapers = 5'000, kMostPrinterReplyFields = 100 * kMostPrinterPapers,
              kMostPrinterReplyTexts = 10 * kMostPrinterPapers;
/// Of one attribute, besides the papers: a printer lists a few hundred values at most. libcups makes room for
/// an attribute's values a few at a time, which takes time with the square of their number where the
/// allocator cannot grow a block in place.
constexpr int kMostPrinterAttributeValues = 1'000;

/// The most that may be found in each of the files that libcups and the resolver read before a printer is
/// asked. Their settings files and message catalogues hold some hundred kilobytes at most; a larger
/// catalogue would keep libcups reading for seconds.
constexpr std::int64_t kLargestFileReadFirstBytes = std::int64_t{1} << 20;

/// What a query found besides the papers.
struct PrinterQueryReport {
    /// The printer offers more papers than were listed: those beyond kMostPrinterPapers, or beyond what the
    /// limits of a reply allow, are left out.
    bool morePapers = false;
    /// For kPrinterSettingsErr, the file.
    QString unreadableFile;
};

/// Blocks, so it is not for the main thread. Unless the printer answers with a success, the result is
/// kPrinterConnectionErr and `stocks` stays as it was: a printer that answers nothing or with an error is not
/// one without papers, and the user is told that the list could not be retrieved. A stop ends the query as a
/// failure. Without a host, nothing is looked up and the result is kPrinterAddressErr; when a file that
/// libcups or the resolver reads first is no regular file of at most kLargestFileReadFirstBytes, nothing is
/// asked and it is kPrinterSettingsErr, with the file in the report. An encrypted address is spoken to in TLS
/// from the first byte, any other with the encryption that the CUPS settings ask for.
OSStatus RetrievePrinterStockLibrary(const PrinterAddress& printer, std::vector<Stock>& stocks,
                                     const std::stop_token& stop = {},
                                     std::chrono::milliseconds patience = kPrinterPatience,
                                     PrinterQueryReport* report = nullptr);

struct IPPDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IPPMessage = std::unique_ptr<ipp_t, IPPDeleter>;

/// Null unless the bytes start with a whole message, and one that holds no more than a media database could
/// outside its papers. Of more papers than the limits allow, those before the first beyond them are kept, and
/// `morePapers` says so. When the bytes are not `whole` but the start of a longer message, its papers that
/// they hold whole are kept.
IPPMessage ParseIPPMessage(QByteArrayView bytes, bool* morePapers = nullptr, bool whole = true);

} // namespace corvane
