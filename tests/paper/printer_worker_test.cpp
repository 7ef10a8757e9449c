#include "paper/printer_worker.h"
#include "paper/stock_library_lists.h"
#include "support/plugin_fixture.h"
#include "test_printers.h"

#include <QElapsedTimer>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Notes the worker's events that reach a window.
class Listener {
public:
    Listener(const Bundle& bundle, QStringList& heard, const QString& name)
        : window(bundle, "StockLibrary", "Custom")
    {
        handlers_ += OnCustom(window, kTickEvent, [&heard, name] { heard += name + " tick"; });
        handlers_ += OnCustom(window, kQueryEndedEvent, [&heard, name] {
            heard += name + (gPrinterStockBiDiStatus == QueryState::Done ? " done" : " failed");
        });
    }

    const NibWindow window;

private:
    EventHandlers handlers_;
};

class PrinterWorker : public PlugInTest {
protected:
    ~PrinterWorker() override
    {
        MyRemoveThread();
        gPrinterStockListParams.reset();
        gPrinterOffersMorePapers = false;
        gPrinterStockQueryFailure = {};
        gPrinterStockLibraryList.reset();
    }

    /// Encrypted, from the first byte.
    void start(bool encrypted = false)
    {
        PrinterAddress address = printer.address();
        address.encrypted = encrypted;
        MySpawnThread(bundle, address, shell.window);
    }
    bool hears(int count)
    {
        return Eventually([&] { return heard.size() >= count; });
    }
    bool printerWasAsked(int count)
    {
        return Eventually([&] { return printer.requests().size() == count; });
    }

    QStringList heard;
    Listener shell{bundle, heard, "shell"};
    Listener dialog{bundle, heard, "dialog"};
    ScriptedPrinter printer;
};

TEST_F(PrinterWorker, AnswersInOrderAndKeepsThePapersThroughAFailure)
{
    start();
    SendMessageToThread(WorkerRequest::ReportState, dialog.window);
    ASSERT_TRUE(printerWasAsked(1));
    EXPECT_EQ(gPrinterStockBiDiStatus, QueryState::Querying);
    printer.offer({"B", "A"});
    ASSERT_TRUE(hears(2));

    printer.answerWith("nonsense");
    for (const auto request : {WorkerRequest::Query, WorkerRequest::ReportState, WorkerRequest::Tick})
        SendMessageToThread(request, dialog.window);
    ASSERT_TRUE(hears(5));
    EXPECT_EQ(gPrinterStockBiDiStatus, QueryState::Failed);
    RefillPrinterStockLibraryList();
    EXPECT_FALSE(gPrinterStockLibraryList);

    QElapsedTimer clock;
    clock.start();
    SendMessageToThread(WorkerRequest::DelayedSuccess);
    ASSERT_TRUE(hears(6));
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_THAT(heard, ElementsAre("shell done", "dialog done", "dialog failed", "dialog failed",
                                   "dialog tick", "shell done"));
    EXPECT_THAT(gPrinterStockListParams.value(), ElementsAre(testing::Property(&Stock::customName, "B"),
                                                             testing::Property(&Stock::customName, "A")));
}

TEST_F(PrinterWorker, StartsAgainForRequestsThatFollowItsEnd)
{
    start();
    SendMessageToThread(WorkerRequest::End);
    SendMessageToThread(WorkerRequest::ReportState, dialog.window);
    SendMessageToThread(WorkerRequest::End);
    printer.answerWith("nonsense");
    ASSERT_TRUE(hears(2));

    printer.offer({"A"});
    SendMessageToThread(WorkerRequest::Query, dialog.window);
    ASSERT_TRUE(hears(3));
    EXPECT_THAT(heard, ElementsAre("shell failed", "dialog failed", "dialog done"));
}

TEST_F(PrinterWorker, DropsTheAnswerForAWindowThatIsGone)
{
    start();
    SendMessageToThread(WorkerRequest::Query, Listener(bundle, heard, "gone").window);
    SendMessageToThread(WorkerRequest::ReportState, dialog.window);
    printer.offer({"A"});
    ASSERT_TRUE(hears(2));
    EXPECT_THAT(heard, ElementsAre("shell done", "dialog done"));
}

TEST_F(PrinterWorker, ShowingThePaneAgainWhileAReplyIsReadStartsNoSecondThread)
{
    const auto workerThreads = [] {
        int count = 0;
        for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count +=
                ReadFile("/proc/self/task/" + thread + "/comm", kMebibyte).value_or("") == "printer papers\n";
        return count;
    };
    // More than a stop can wait for.
    printer.answerWith(HTTPReply(SlowestAcceptedIPPReply()));
    start();
    ASSERT_TRUE(printerWasAsked(1));
    QTest::qWait(100);

    QElapsedTimer clock;
    clock.start();
    MyRemoveThread();
    start();
    EXPECT_LT(clock.elapsed(), 100);
    int most = 0;
    ASSERT_TRUE(Eventually([&] {
        most = std::max(most, workerThreads());
        return !heard.isEmpty();
    }));
    EXPECT_EQ(most, 1);
    EXPECT_THAT(heard, ElementsAre("shell done"));
    EXPECT_EQ(printer.requests().size(), 2);
}

TEST_F(PrinterWorker, EndsAtOnceInEveryState)
{
    const auto threads = [] { return QDir("/proc/self/task").count(); };
    struct State {
        std::function<void()> reach;
        bool encrypted = false;
    };
    const State states[] = {
        {[] {}},
        {[&] { ASSERT_TRUE(printerWasAsked(1)); }},
        {[&] {
            printer.offer({});
            for (int i = 0; i < 30; ++i)
                SendMessageToThread(WorkerRequest::DelayedSuccess);
            ASSERT_TRUE(hears(1));
        }},
        // In the TLS handshake, which the printer draws out a byte at a time.
        {[&] {
             ASSERT_TRUE(Eventually([&] { return BeginsTLSHandshake(printer.lastRequest()); }));
             QTest::qWait(300);
         },
         true},
    };
    QTest::qWait(1);
    const auto threadsBefore = threads();
    for (const auto& [reach, encrypted] : states) {
        if (encrypted)
            printer.answerSlowly(DrawnOutTLSHandshake(), 100ms);
        start(encrypted);
        reach();
        heard.clear();
        QElapsedTimer clock;
        clock.start();
        MyRemoveThread();
        EXPECT_EQ(gPrinterStockBiDiStatus, QueryState::Idle);
        // Far sooner than the printer's silence or the delays would end the thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return threads() <= threadsBefore; }, 1000));
        EXPECT_LT(clock.elapsed(), 1000);

        SendMessageToThread(WorkerRequest::ReportState);
        QTest::qWait(50);
        EXPECT_THAT(heard, testing::IsEmpty());
        EXPECT_EQ(gPrinterStockBiDiStatus, QueryState::Idle);
    }
}

} // namespace
} // namespace corvane
