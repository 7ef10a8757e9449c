#include "common/setting_maps.h"
#include "paper/media_database.h"
#include "test_printers.h"

#include <cups/cups.h>

#include <QElapsedTimer>

#include <ctime>

namespace corvane {
namespace {

using namespace std::chrono_literals;

constexpr int kUnset = kPrinterDefaultValue;

using Member = std::pair<const char*, std::variant<const char*, int>>;

/// The paper of a reply whose only collection has these members.
Stock StockOf(const std::vector<Member>& members)
{
    const IPPMessage reply(ippNew()), media(ippNew());
    for (const auto& [name, value] : members) {
        if (const auto* text = std::get_if<const char*>(&value))
            ippAddString(media.get(), IPP_TAG_ZERO, IPP_TAG_KEYWORD, name, nullptr, *text);
        else
            ippAddInteger(media.get(), IPP_TAG_ZERO, IPP_TAG_INTEGER, name, std::get<int>(value));
    }
    ippAddCollection(reply.get(), IPP_TAG_PRINTER, "media-col-database", media.get());
    return StocksFromPrinterReply(reply.get()).value().at(0);
}

TEST(PrinterAddress, IsTheHostAloneWithThePortOfIPPAndHTTPAndTheEncryptionOfTheirTLSSchemes)
{
    const std::pair<QString, std::optional<PrinterAddress>> cases[] = {
        {"ipp://printer:8631/ipp/print", PrinterAddress{"printer", 8631}},
        {"HTTPS://ann:p@ss:1@printer:8443", PrinterAddress{"printer", 8443, true}},
        {"https://printer/ipp/print", PrinterAddress{"printer", std::nullopt, true}},
        {"https://printer:99999/", PrinterAddress{"printer", std::nullopt, true}},
        {"ipps://[fe80::1]:632/", PrinterAddress{"fe80::1", 632, true}},
        {"IPPS://printer/ipp/print", PrinterAddress{"printer", std::nullopt, true}},
        {"http://printer/a queue", PrinterAddress{"printer"}},
        {"ipp://printer:99999/", PrinterAddress{"printer"}},
        {"socket://10.0.0.7:9100", PrinterAddress{"10.0.0.7"}},
        {"lpd://ann@printer?timeout=5", PrinterAddress{"printer"}},
        // A password whose / is written as it should be.
        {"ipp://u:p%2Fw@printer/", PrinterAddress{"printer"}},
        {"lpd://printer:515/queue#1", PrinterAddress{"printer"}},
        // Where a password may hold the / ? or # that seems to end the host.
        {"ipp://ann:se/cret@127.0.0.1:631/ipp/print", PrinterAddress{}},
        {"ipp://ann:p@ss/word@127.0.0.1:631/ipp/print", PrinterAddress{}},
        {"ipps://ann:pa?ss@printer/", PrinterAddress{}},
        {"http://ann:pa#ss@printer/", PrinterAddress{}},
        {"ipp:///ipp/print", PrinterAddress{}},
        {"usb://Corvane/CL-M40?serial=1", std::nullopt},
        {"dnssd://Corvane._ipp._tcp.local/", std::nullopt},
        {"PaP://zone/printer", std::nullopt},
        {"file:/printer", std::nullopt},
        {"ipp:/printer", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [uri, address] : cases)
        EXPECT_EQ(PrinterAddressFromDeviceURI(uri), address) << qPrintable(uri);
}

TEST(MediaDatabase, TurnsMembersIntoAttributes)
{
    const Member odd{"media-type", "odd"}, three{"media-order-count", 3};
    const std::pair<std::vector<Member>, Dictionary> cases[] = {
        {{{"media-color", "Goldenrod"}}, {{"Color", 8}}},
        {{{"media-color", "custom7"}}, {{"Color", 21}}},
        {{{"media-color", "sea-green"}}, {{"Color", 10}, {"CustomColor", "sea-green"}}},
        {{{"media-type", "stationery"}, {"media-pre-printed", "letter-head"}, three}, {{"Type", 1}}},
        {{odd, {"media-pre-printed", "letter-head"}, {"media-recycled", "none"}}, {{"Type", 14}}},
        {{odd, {"media-pre-printed", "blank"}, {"media-recycled", "none"}, three}, {{"Type", 10}}},
        {{odd, three}, {{"Type", 6}, {"Modulus", 3}}},
        {{odd}, {{"Type", 7}, {"CustomType", "odd"}}},
        {{{"media-type", "pre-cut-tabs"}}, {{"Type", 4}}},
        {{{"media-pre-printed", "pre-printed"}, three}, {}},
        {{{"media-hole-count", 0}}, {{"Punched", 1}}},
        {{{"media-hole-count", 1}}, {}},
        {{{"media-hole-count", 2}}, {{"Punched", 2}}},
        {{{"media-hole-count", 4}}, {{"Punched", 2}}},
        {{{"media-hole-count", 5}}, {}},
        {{{"media-weight-metric", 0}}, {}},
        {{{"media-front-coating", "glossy"}}, {{"SidesCoated", 2}, {"kCoatingType", 1}}},
        {{{"media-front-coating", "none"}, {"media-back-coating", "matte"}},
         {{"SidesCoated", 2}, {"kCoatingType", 5}}},
        {{{"media-front-coating", "waxed"}, {"media-back-coating", "satin"}},
         {{"SidesCoated", 3}, {"kCoatingType", kUnset}}},
        {{{"media-front-coating", "none"}, {"media-back-coating", "NONE"}},
         {{"SidesCoated", 1}, {"kCoatingType", kUnset}}},
        {{{"media-front-coating", "none"}}, {}},
        // The last of two counts; another spelling or another type of value does not count at all.
        {{{"media-key", "first"}, {"media-key", "last"}, {"Media-Key", "other"}, {"media-key", 7}},
         {{"CustomName", "last"}}},
        {{{"media-color", 3},
          {"media-hole-count", "none"},
          {"media-weight-metric", "80"},
          {"media-size", "a4"}},
         {}},
    };
    for (auto [members, expected] : cases) {
        if (!expected.contains("Type"))
            expected.set("Type", kUnset);
        EXPECT_EQ(StockOf(members).asTicket(), expected);
    }
}

TEST(MediaDatabase, MatchesSizesWithinFivePoints)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    const std::array<int, 3> cases[] = {
        {21000, 29700, kStockSizeA4}, {21590, 27940, kStockSizeLetter}, {21766, 27940, kStockSizeLetter},
        {21767, 27940, kUnset},       {29700, 21000, kUnset},           {22900, 27900, kStockSize9x11},
        {20300, 26700, 83},           {0, 0, kStockSizeCustom},         {kLargest, -kLargest, kUnset},
    };
    for (const auto& [width, length, size] : cases)
        EXPECT_EQ(GetSizeForStockDimensions(width, length), size) << width << " x " << length;
}

TEST(PrinterQuery, FetchesThePapersOfARealPrinter)
{
    const RealPrinter printer(R"({
        MEMBER name media-key "Büro A4" MEMBER text media-description "Everyday" MEMBER keyword media-color blue
        MEMBER keyword media-type stationery MEMBER integer media-weight-metric 80 MEMBER text media-info "Shelf 3"
        MEMBER collection media-size { MEMBER integer x-dimension 21000 MEMBER integer y-dimension 29700 }
    },{
        MEMBER keyword media-key Roll
        MEMBER collection media-size { MEMBER rangeOfInteger x-dimension 100-200 MEMBER rangeOfInteger y-dimension 100-200 }
    })");
    std::vector<Stock> stocks(5);
    ASSERT_EQ(RetrievePrinterStockLibrary({"localhost", printer.port()}, stocks), noErr);
    ASSERT_EQ(stocks.size(), 2);
    EXPECT_EQ(stocks[0].asTicket(), Dictionary({{"CustomName", "Büro A4"},
                                                {"Description", "Everyday"},
                                                {"Color", 2},
                                                {"Type", 1},
                                                {"Weight", 80},
                                                {"CustomComment", "Shelf 3"},
                                                {"Size", 4}}));
    EXPECT_EQ(stocks[1].asTicket(), Dictionary({{"CustomName", "Roll"}, {"Type", kUnset}}));
    EXPECT_EQ(stocks[1].coatingType(), kUnset);
}

TEST(PrinterQuery, AsksOnceForTheMediaDatabase)
{
    const ScriptedPrinter printer(HTTPReply(IPPReply({})));
    std::vector<Stock> stocks(1);
    ASSERT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks), noErr);
    EXPECT_TRUE(stocks.empty());

    ASSERT_EQ(printer.requests().size(), 1);
    const QByteArray sent = printer.requests().first();
    EXPECT_TRUE(sent.startsWith("POST / "));
    const IPPMessage request = ParseIPPMessage(sent.mid(sent.indexOf("\r\n\r\n") + 4));
    EXPECT_EQ(ippGetOperation(request.get()), IPP_OP_GET_PRINTER_ATTRIBUTES);
    EXPECT_EQ(ippGetRequestId(request.get()), 1);
    QStringList attributes;
    for (auto* each = ippFirstAttribute(request.get()); each; each = ippNextAttribute(request.get()))
        attributes += QString("%1=%2").arg(ippGetName(each), ippGetString(each, 0, nullptr));
    EXPECT_THAT(attributes, testing::ElementsAre("attributes-charset=utf-8", "attributes-natural-language=en",
                                                 "printer-uri=http://127.0.0.1",
                                                 "document-format=application/octet-stream",
                                                 "requested-attributes=media-col-database"));
}

TEST(PrinterQuery, SpeaksTLSFromTheFirstByteWhereverTheURIOrTheSettingsAskForEncryption)
{
    // A plain listener, which sees what would cross the wire.
    const ScriptedPrinter printer(HTTPReply(IPPReply({})));
    const std::tuple<const char*, http_encryption_t, bool> cases[] = {
        {"ipps", HTTP_ENCRYPTION_IF_REQUESTED, true}, {"https", HTTP_ENCRYPTION_NEVER, true},
        {"ipps", HTTP_ENCRYPTION_REQUIRED, true},     {"ipp", HTTP_ENCRYPTION_ALWAYS, true},
        {"ipp", HTTP_ENCRYPTION_IF_REQUESTED, false}, {"http", HTTP_ENCRYPTION_IF_REQUESTED, false},
    };
    for (const auto& [scheme, setting, encrypted] : cases) {
        cupsSetEncryption(setting);
        const auto address =
            PrinterAddressFromDeviceURI(Format("%@://127.0.0.1:%d/ipp/print", scheme, printer.port()));
        std::vector<Stock> stocks;
        EXPECT_EQ(RetrievePrinterStockLibrary(address.value(), stocks),
                  encrypted ? kPrinterConnectionErr : noErr)
            << scheme << " " << setting;
        const QByteArray sent = printer.lastRequest();
        EXPECT_EQ(BeginsTLSHandshake(sent), encrypted) << scheme << " " << setting;
        EXPECT_EQ(sent.startsWith("POST / HTTP/1.1\r\n"), !encrypted) << scheme << " " << setting;
    }
    cupsSetEncryption(HTTP_ENCRYPTION_IF_REQUESTED);
    EXPECT_EQ(printer.requests().size(), std::size(cases));
}

TEST(PrinterQuery, FetchesThePapersOfARealPrinterThatSpeaksOnlyTLSAndSendsItNothingInTheClear)
{
    const TLSOnlyPrinter printer("{ MEMBER keyword media-key Sky MEMBER keyword media-color blue }");
    const std::pair<const char*, bool> cases[] = {
        {"ipps", true}, {"https", true}, {"ipp", false}, {"http", false}};
    for (const auto& [scheme, encrypted] : cases) {
        const qsizetype sentBefore = printer.sent().size();
        std::vector<Stock> stocks;
        EXPECT_EQ(
            RetrievePrinterStockLibrary(
                PrinterAddressFromDeviceURI(Format("%@://localhost:%d/ipp/print", scheme, printer.port()))
                    .value(),
                stocks),
            encrypted ? noErr : kPrinterConnectionErr)
            << scheme;
        QStringList names;
        for (const Stock& stock : stocks)
            names += stock.customName();
        EXPECT_EQ(names, encrypted ? QStringList{"Sky"} : QStringList()) << scheme;
        const QByteArray sent = printer.sent().sliced(sentBefore);
        EXPECT_EQ(BeginsTLSHandshake(sent), encrypted) << scheme;
        // The request's line, its header and its attributes.
        for (const char* clear : {"POST /", "application/ipp", "media-col-database"})
            EXPECT_EQ(sent.contains(clear), !encrypted) << scheme << " " << clear;
    }
}

TEST(PrinterQuery, RefusesCollectionsNestedDeepEnoughToOverflowTheStack)
{
    const auto statusFor = [](int depth) {
        const QByteArray outer = QByteArray::fromHex("04 34 0001 61 0000"),
                         member = QByteArray::fromHex("4a 0000 0001 61  34 0000 0000"),
                         end = QByteArray::fromHex("37 0000 0000");
        const ScriptedPrinter printer(
            HTTPReply(IPPReply({}).insert(8, outer + member.repeated(depth) + end.repeated(depth + 1))));
        std::vector<Stock> stocks;
        return RetrievePrinterStockLibrary(printer.address(), stocks);
    };
    EXPECT_EQ(statusFor(20), noErr);
    // Deep enough, and still within the number of fields that a reply may hold.
    EXPECT_EQ(statusFor(15'000), kPrinterConnectionErr);
}

TEST(PrinterQuery, AnythingButASuccessFailsAndKeepsTheEarlierPapers)
{
    const QByteArray papers = IPPReply({"A", "B"});
    const std::optional<QByteArray> answers[] = {
        std::nullopt,
        "",
        "220 mail.example ready\r\n",
        HTTPReply("<html>Printer</html>"),
        HTTPReply(papers.chopped(9)),
        HTTPReply(papers).chopped(9),
        HTTPReply(papers, "301 Moved Permanently"),
        HTTPReply(papers, "401 Unauthorized"),
        HTTPReply(IPPReply({"A"}, IPP_STATUS_ERROR_NOT_FOUND)),
        HTTPReply(IPPReply({"A"}, static_cast<ipp_status_t>(0xFFFF))),
    };
    std::vector<Stock> stocks(3);
    for (const auto& answer : answers) {
        const ScriptedPrinter printer(answer);
        EXPECT_EQ(
            RetrievePrinterStockLibrary(printer.address(), stocks, {}, answer ? kPrinterPatience : 200ms),
            kPrinterConnectionErr)
            << testing::PrintToString(answer);
    }
    EXPECT_EQ(RetrievePrinterStockLibrary(RefusingPrinter().address(), stocks), kPrinterConnectionErr);
    EXPECT_EQ(RetrievePrinterStockLibrary({}, stocks), kPrinterAddressErr);
    EXPECT_EQ(stocks.size(), 3);
}

/// A reply of papers that have this many members, each a name with a text: 2 + 2 * `members` fields a paper.
QByteArray ReplyOfPapersWithMembers(int papers, int members)
{
    const QByteArray paper =
        QByteArray::fromHex("34 0001 6d 0000") +
        (QByteArray::fromHex("4a 0000 0009") + "media-key" + QByteArray::fromHex("44 0000 0001 41"))
            .repeated(members) +
        QByteArray::fromHex("37 0000 0000");
    return IPPReply({}).insert(8, char(IPP_TAG_PRINTER) + paper.repeated(papers));
}

double ThreadCPUSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

TEST(PrinterQuery, ListsTheFirstPapersOfALargerCatalogueAndRefusesWhatNoneCouldHold)
{
    constexpr int kMembers = 300, kFittingPapers = kMostPrinterReplyFields / (2 + 2 * kMembers);
    struct Case {
        QByteArray reply;
        std::optional<int> papers;
        bool more = false;
    };
    const Case cases[] = {
        {RealisticIPPReply(kMostPrinterPapers), kMostPrinterPapers},
        {RealisticIPPReply(kMostPrinterPapers + 1), kMostPrinterPapers, true},
        {IPPReply(QStringList(kMostPrinterPapers + 1, "A")), kMostPrinterPapers, true},
        {ReplyOfPapersWithMembers(1'000'000, 1), kMostPrinterPapers, true},
        {ReplyOfPapersWithMembers(kFittingPapers + 1, kMembers), kFittingPapers, true},
        {SlowestAcceptedIPPReply(), 0},
        // Beyond the limits, outside any paper.
        {IPPReplyOfFields(kMostPrinterReplyFields + 1), std::nullopt},
        {IPPReplyOfFields(kMostPrinterAttributeValues + 1, false, kMostPrinterAttributeValues + 1),
         std::nullopt},
        {IPPReplyOfFields(kMostPrinterReplyTexts / 2 + 1, /*distinct=*/true), std::nullopt},
    };
    for (const auto& [reply, papers, more] : cases) {
        const ScriptedPrinter printer(HTTPReply(reply));
        std::vector<Stock> stocks(1);
        PrinterQueryReport report;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks, {}, kPrinterPatience, &report),
                  papers ? noErr : kPrinterConnectionErr)
            << reply.size() << " bytes";
        // A refused reply costs next to nothing; reading the slowest one accepted, a few seconds at most,
        // also in an instrumented build.
        EXPECT_LT(clock.elapsed(), papers ? 10'000 : 2'000) << reply.size() << " bytes";
        EXPECT_EQ(stocks.size(), papers.value_or(1)) << reply.size() << " bytes";
        EXPECT_EQ(report.morePapers, more) << reply.size() << " bytes";
    }
}

TEST(PrinterQuery, ReadsAReplyInTinyPiecesNoFurtherThanItsLimit)
{
    const QByteArray body = RealisticIPPReply(kMostPrinterPapers);
    QByteArray chunks;
    for (const char byte : body)
        chunks += QByteArray("1\r\n") + byte + "\r\n";
    const ScriptedPrinter printer(
        "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks +
        "0\r\n\r\n");
    std::vector<Stock> stocks;
    PrinterQueryReport report;
    const double cpuAtStart = ThreadCPUSeconds();
    EXPECT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks, {}, kPrinterPatience, &report), noErr);
    EXPECT_LT(ThreadCPUSeconds() - cpuAtStart, 4 * kInstrumentedSlowdown);
    // As many as the pieces that are read hold whole.
    EXPECT_GT(stocks.size(), 100);
    EXPECT_LT(stocks.size(), kMostPrinterPapers);
    EXPECT_TRUE(report.morePapers);
    EXPECT_EQ(stocks.back().customName(), Format("Paper %d", stocks.size() - 1));
}

TEST(PrinterQuery, AsksNothingWhileAFileThatIsReadFirstIsNoRegularFileOfASaneSize)
{
    const ScriptedPrinter printer(HTTPReply(IPPReply({"A"})));
    struct Place {
        const char* variable;
        /// Both in a folder of their own.
        QString value, file;
    };
    const Place places[] = {
        {"HOME", "", ".cups/client.conf"},
        {"CUPS_SERVERROOT", "", "client.conf"},
        {"LOCALEDIR", "", "de/cups_de.po"},
        {"HOSTALIASES", "aliases", "aliases"},
    };
    for (const auto& [variable, value, file] : places) {
        for (const auto kind : UnreadableFile::kKinds) {
            const QTemporaryDir folder;
            const ScopedEnvironmentVariable place(variable, folder.filePath(value));
            const UnreadableFile unreadable(kind, folder.filePath(file), kLargestFileReadFirstBytes);
            std::vector<Stock> stocks;
            PrinterQueryReport report;
            EXPECT_EQ(Patiently(unreadable,
                                [&] {
                                    return RetrievePrinterStockLibrary(printer.address(), stocks, {},
                                                                       kPrinterPatience, &report);
                                }),
                      kPrinterSettingsErr)
                << file.toStdString() << " is " << unreadable.name();
            EXPECT_EQ(report.unreadableFile, folder.filePath(file));
        }
        const QTemporaryDir folder;
        const ScopedEnvironmentVariable place(variable, folder.filePath(value));
        QDir(folder.path()).mkpath(QFileInfo(file).path());
        // A file linked to the null device, so as to do without it, is no reason not to ask.
        ASSERT_TRUE(QFile::link("/dev/null", folder.filePath(file)));
        std::vector<Stock> stocks;
        EXPECT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks), noErr) << file.toStdString();
        QFile::remove(folder.filePath(file));
        EXPECT_FALSE(ReplaceFile(folder.filePath(file), "# As it comes\n"));
        EXPECT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks), noErr) << file.toStdString();
    }
    EXPECT_EQ(printer.requests().size(), 2 * std::size(places));
}

TEST(PrinterQuery, EndsWithinTheLimitHoweverSlowlyThePrinterSends)
{
    constexpr auto kLongest = 1s;
    const ShorterPrinterExchange shorter(kLongest);
    const QByteArray reply = HTTPReply(IPPReply({"A"}));
    const qsizetype bodyStart = reply.indexOf("\r\n\r\n") + 4;
    const auto bytes = [](QByteArrayView text) {
        QByteArrayList pieces;
        for (const char byte : text)
            pieces += QByteArray(1, byte);
        return pieces;
    };
    struct Trickle {
        QByteArrayList pieces;
        std::chrono::milliseconds pause;
        const char* scheme = "ipp";
        http_encryption_t setting = HTTP_ENCRYPTION_IF_REQUESTED;
        /// The pieces come in TLS.
        bool encrypted = false;
    };
    // Each would go on for several times the limit.
    const Trickle trickles[] = {
        {bytes(reply), 100ms},
        {QByteArrayList{"HTTP/1.1 200 OK\r\n"} + QByteArrayList(2000, "X-Padding: more\r\n"), 2ms},
        {QByteArrayList{reply.left(bodyStart)} + bytes(reply.sliced(bodyStart)), 200ms},
        // Asks for encryption, and then answers the request to upgrade with silence.
        {QByteArrayList{HTTPReply({}, "426 Upgrade Required")}, 0ms},
        {bytes(reply), 100ms, "ipps", HTTP_ENCRYPTION_IF_REQUESTED, true},
        {QByteArrayList{"HTTP/1.1 200 OK\r\n"} + QByteArrayList(2000, "X-Padding: more\r\n"), 2ms, "https",
         HTTP_ENCRYPTION_IF_REQUESTED, true},
        {QByteArrayList{reply.left(bodyStart)} + bytes(reply.sliced(bodyStart)), 200ms, "ipps",
         HTTP_ENCRYPTION_IF_REQUESTED, true},
        // Draws out the handshake, with encryption asked for by the URI or by the settings.
        {DrawnOutTLSHandshake(), 100ms, "ipps"},
        {DrawnOutTLSHandshake(), 100ms, "ipp", HTTP_ENCRYPTION_ALWAYS},
    };
    for (const auto& [pieces, pause, scheme, setting, encrypted] : trickles) {
        ScriptedPrinter printer;
        printer.answerSlowly(pieces, pause);
        std::optional<TLSFront> front;
        if (encrypted)
            front.emplace(printer.port());
        const auto address = PrinterAddressFromDeviceURI(
            Format("%@://127.0.0.1:%d/", scheme, front ? front->port() : printer.port()));
        cupsSetEncryption(setting);
        std::vector<Stock> stocks;
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuAtStart = std::clock();
        EXPECT_EQ(RetrievePrinterStockLibrary(address.value(), stocks), kPrinterConnectionErr);
        const double cpuSeconds = double(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
        cupsSetEncryption(HTTP_ENCRYPTION_IF_REQUESTED);
        const QByteArray what = scheme + (' ' + pieces.first().toHex(' ').left(40));
        EXPECT_GE(clock.elapsed(), std::chrono::milliseconds(kLongest).count() * 9 / 10) << what.data();
        EXPECT_LT(clock.elapsed(), std::chrono::milliseconds(kLongest + 500ms).count()) << what.data();
        EXPECT_LT(cpuSeconds, 0.2) << what.data();
    }
}

TEST(PrinterQuery, CostsLittleHoweverFewBytesAtATimeThePrinterSends)
{
    constexpr auto kLongest = 3s;
    const ShorterPrinterExchange shorter(kLongest);
    const QByteArray body = RealisticIPPReply(kMostPrinterPapers);
    QByteArrayList pieces{HTTPReply(body).chopped(body.size())};
    for (const char byte : body)
        pieces += QByteArray(1, byte);
    ScriptedPrinter printer;
    printer.answerSlowly(pieces, 0ms);
    std::vector<Stock> stocks;
    const double cpuAtStart = ThreadCPUSeconds();
    EXPECT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks), kPrinterConnectionErr);
    EXPECT_LT(ThreadCPUSeconds() - cpuAtStart, 0.1);
}

TEST(PrinterQuery, StopsReadingHeaderLinesThatComeAsFastAsTheyCanForEver)
{
    // Of a field that libcups joins into one value, each time copying what it has.
    const QByteArray lines = QByteArray("WWW-Authenticate: more\r\n").repeated(100);
    ScriptedPrinter printer;
    printer.answerSlowly(QByteArrayList{"HTTP/1.1 200 OK\r\n"} + QByteArrayList(100'000, lines), 0ms);
    std::vector<Stock> stocks;
    QElapsedTimer clock;
    clock.start();
    // The query's own thread: the printer's thread spends what it must to send as fast as it can, which says
    // nothing of the query and, in an instrumented build, was enough to pass the bound on a busy machine.
    const double cpuAtStart = ThreadCPUSeconds();
    EXPECT_EQ(RetrievePrinterStockLibrary(printer.address(), stocks), kPrinterConnectionErr);
    EXPECT_LT(ThreadCPUSeconds() - cpuAtStart, 0.5 * kInstrumentedSlowdown);
    EXPECT_LT(clock.elapsed(), 1000 * kInstrumentedSlowdown);
}

} // namespace
} // namespace corvane
