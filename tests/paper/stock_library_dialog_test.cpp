#include "common/preferences.h"
#include "common/setting_maps.h"
#include "drive/screen.h"
#include "paper/papers_in_use.h"
#include "paper/printer_worker.h"
#include "paper/stock_library_custom_name.h"
#include "paper/stock_library_dialog.h"
#include "paper/stock_library_lists.h"
#include "paper/stock_library_prefs.h"
#include "paper/stock_library_rows.h"
#include "support/plugin_fixture.h"
#include "test_printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <sys/inotify.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr ControlID kList{"KPDE", 27100};

Stock Paper(const QString& name, Dictionary attributes = {})
{
    attributes.set("CustomName", name);
    return Stock(attributes);
}

ListView ShownList()
{
    return ListView(Control(&VisibleControl(kList)));
}

/// Counts how often a file is put in place in the Preferences folder.
class WriteCounter {
public:
    WriteCounter()
    {
        inotify_add_watch(events_, qPrintable(PreferencesFolder().value()), IN_MOVED_TO | IN_MOVED_FROM);
    }
    ~WriteCounter() { close(events_); }

    /// Since the last call.
    int take() const
    {
        QByteArray events(1 << 16, 0);
        events.resize(std::max<ssize_t>(read(events_, events.data(), events.size()), 0));
        return static_cast<int>(events.count(QByteArray(kStockLibraryFile) + '\0'));
    }

private:
    int events_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

class NamedPapers : public PlugInTest {
protected:
    ~NamedPapers() override
    {
        MyRemoveThread();
        gPrinterStockListParams.reset();
        gPrinterOffersMorePapers = false;
        gPrinterStockQueryFailure = {};
        gPrinterStockLibraryList.reset();
        ReleaseUserStockLibraryLists();
    }

    testing::AssertionResult play(const QString& scenario)
    {
        return PlugInTest::play(
            scenario, [this] { result = RunModalStockLibraryDialog(bundle, JobContext::Job, stock); });
    }

    static void give(const std::vector<Stock>& papers)
    {
        const StockLibraryList::Batch batch(UserStockLibraryList());
        for (const Stock& paper : papers)
            UserStockLibraryList().add(EntryForStock(paper));
    }

    static void prefer(const StockLibraryPrefs& prefs)
    {
        WriteUserPreference(kStockLibraryFile, library_keys::Preferences, prefs.asStored(),
                            "Kept Named Paper Preferences"_key);
    }

    static Value stored(const QString& key) { return CopyUserPreferences(kStockLibraryFile).value()[key]; }

    /// Each paper in the file: its name and, after a colon, any comment.
    static QStringList storedPapers()
    {
        QStringList papers;
        const StockLibraryList list;
        for (const StockLibrary& entry : list.stockList()) {
            const Stock& paper = entry.stock();
            papers += paper.customName() + (paper.comment().isEmpty() ? "" : ':' + paper.comment());
        }
        return papers;
    }

    Stock stock;
    DialogResult result = DialogResult::Unavailable;
};

TEST_F(NamedPapers, AddsCopiesEditsAndDeletesPapers)
{
    give({Paper("Old"), Paper("Older")});
    EXPECT_TRUE(play(R"(
        press New...
        type KPDE 22060 Plain
        choose KPDE 22002 StockColorBlue
        ok
        row KPDE 27100 Plain
        press Copy...
        expect KPDE 22060 is "Plain Copy"
        ok
        press Edit...
        type KPDE 22060 Renamed
        type KPDE 22062 edited
        ok
        expect KPDE 27106 is "1 Selected/4 Items"
        press Edit...
        type KPDE 22060 Abandoned
        cancel
        row KPDE 27100 Old
        row KPDE 27100 Older extend
        press Delete
        expect KPDE 27106 is "0 Selected/2 Items"
        cancel
    )"));
    EXPECT_EQ(result, DialogResult::Cancel);
    EXPECT_EQ(stock, Stock());
    EXPECT_THAT(storedPapers(), UnorderedElementsAre("Renamed:edited", "Plain Copy"));

    ReleaseUserStockLibraryLists();
    EXPECT_TRUE(play("row KPDE 27100 'Plain Copy'\nok"));
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(stock, Paper("Plain Copy", {{"Color", 2}}));
}

TEST_F(NamedPapers, ReplacesByNameOnlyWhileNamesAreUnique)
{
    give({Paper("Plain"), Paper("Twin", {{"CustomComment", "one"}}),
          Paper("Twin", {{"CustomComment", "two"}})});
    EXPECT_TRUE(play(R"(
        press New...
        type KPDE 22060 Twin
        type KPDE 22062 three
        ok
        press Preferences...
        click KPDE 27123
        ok
        press New...
        type KPDE 22060 PLAIN
        type KPDE 22062 new
        ok
        expect alert PLAIN
        press Replace
        row KPDE 27100 one
        press Edit...
        type KPDE 22062 1
        ok
        row KPDE 27100 two
        press Edit...
        type KPDE 22062 2
        ok
    )"));
    EXPECT_THAT(storedPapers(), UnorderedElementsAre("PLAIN:new", "Twin:1", "Twin:2", "Twin:three"));
}

TEST_F(NamedPapers, ButtonsFollowTheSelectionAndItsMark)
{
    give({Paper("Free"), Paper("Job"), Paper("Cover"), Paper("Tabs", {{"Type", 4}}),
          Paper("Grained", {{"kGrain", 1}})});
    // A mark that an earlier job has left behind, and a dialog that does not open on this list.
    UserStockLibraryList().markInUse({Paper("Free")});
    prefer({.opensOnMyPaperList = false});
    const PaperUse pages(PaperUser::SpecialPages, [] {
        return std::vector{Paper("cover"), Paper("Free", {{"Color", 3}})};
    });
    const PaperUse job(PaperUser::Job, [] { return std::vector{Paper("Job")}; });

    QStringList enabled;
    hooks["note"] = [&enabled] {
        enabled += QString();
        for (const int button : {27103, 27111, 27104, 27105, 27110}) {
            if (const Control control(&VisibleControl({"KPDE", button})); control.isEnabled())
                enabled.last() += control.text().front();
        }
    };
    QString scenario = "choose KPDE 27101 'My Paper List'\ncall note\n";
    for (const char* row : {"Free", "Job", "Cover", "Tabs", "Grained", "Free extend"})
        scenario += Format("row KPDE 27100 %@\ncall note\n", row);
    EXPECT_TRUE(play(scenario));
    // New, Copy, Edit, Delete, Use.
    EXPECT_THAT(enabled, ElementsAre("N", "NCEDU", "NCD", "NCD", "NCD", "NCDU", "ND"));
}

TEST_F(NamedPapers, TheKeysSelectAsAClickDoes)
{
    give({Paper("Only")});
    // As when the user brings the window to the front with the focus in the list.
    hooks["into the list"] = [] {
        QWidget& list = VisibleControl(kList);
        list.setFocus(Qt::TabFocusReason);
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(list.window());
    };
    EXPECT_TRUE(play(R"(
        call "into the list"
        expect KPDE 27110 disabled
        key Down
        expect KPDE 27110 enabled
        expect KPDE 27106 is "1 Selected/1 Items"
        key Space
        expect KPDE 27110 disabled
        expect KPDE 27106 is "0 Selected/1 Items"
        key End
        ok)"));
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(stock.customName(), "Only");
}

TEST_F(NamedPapers, ADoubleClickUsesEvenAPaperThatMustBeMended)
{
    give({Paper("Odd", {{"Color", 99}, {"Weight", 75}, {"CustomNameOnly", true}})});
    EXPECT_TRUE(play("row KPDE 27100 Odd double\nexpect closed"));
    EXPECT_EQ(stock, Paper("", {{"Weight", 75}}));
}

TEST(ChosenPaper, LosesWhatThePrinterDoesNotOfferAndThenItsName)
{
    const std::pair<Dictionary, Stock> cases[] = {
        {{{"Weight", 300}, {"kGrain", 2}, {"Size", 999}},
         Paper("A", {{"Weight", 300}, {"kGrain", 2}, {"Size", 999}})},
        {{{"Type", 4}, {"Color", 3}}, Paper("", {{"Color", 3}})},
        {{{"Punched", 3}}, Stock()},
        {{{"Weight", 59}}, Stock()},
        {{{"Finish", 4}}, Stock()},
        {{{"kGrain", 3}}, Stock()},
        {{{"SidesCoated", 9}}, Paper("", {{"SidesCoated", 9}, {"kCoatingType", kPrinterDefaultValue}})},
    };
    for (const auto& [attributes, expected] : cases) {
        Stock paper = Paper("A", attributes);
        validateAndFixStockEntry(paper);
        EXPECT_EQ(paper.asTicket(), expected.asTicket());
    }
}

TEST_F(NamedPapers, SortsAndSearches)
{
    give({Paper("beta", {{"Weight", 70}}), Paper("Alpha", {{"Weight", 120}}),
          Paper("Gamma", {{"Weight", 90}})});
    prefer({.showsColumn = 0b10000});
    EXPECT_TRUE(play(R"(
        expect KPDE 27100 is " | Alpha | 120\n | beta | 70\n | Gamma | 90"
        header KPDE 27100 StockWeight
        expect KPDE 27100 is " | beta | 70\n | Gamma | 90\n | Alpha | 120"
        row KPDE 27100 Alpha
        type KPDE 27102 B
        expect KPDE 27100 is " | beta | 70"
        expect KPDE 27106 is "0 Selected/1 Items"
        expect KPDE 27110 disabled
        choose KPDE 27101 "Printer Paper List"
        choose KPDE 27101 "My Paper List"
        expect KPDE 27100 rows 1
        press New...
        type KPDE 22060 Delta
        ok
        expect KPDE 27100 rows 2
        type KPDE 27102 ""
        expect KPDE 27100 rows 4
    )"));
}

TEST_F(NamedPapers, PreferencesChooseTheColumnsAndAreStoredOnOK)
{
    Array before(11, true);
    before[3] = false;
    WriteUserPreference(kStockLibraryFile, library_keys::Preferences, before,
                        "Kept Named Paper Preferences"_key);
    hooks["unchanged"] = [&] {
        EXPECT_EQ(stored(library_keys::Preferences), before);
        EXPECT_FALSE(ShownList().columnWidth(paper_columns::Punched));
    };
    hooks["changed"] = [] {
        EXPECT_EQ(ShownList().columns().at(5), paper_columns::Punched);
        EXPECT_EQ(ShownList().columnWidth(paper_columns::Punched), 150);
        EXPECT_FALSE(ShownList().columnWidth(paper_columns::Comment));
    };
    EXPECT_TRUE(play(R"(
        press Preferences...
        expect KPDE 27119 checked
        expect KPDE 27122 checked
        click KPDE 27107
        cancel
        call unchanged
        press Preferences...
        click KPDE 27107
        click KPDE 27114
        click KPDE 27120
        click KPDE 27123
        click KPDE 27122
        expect KPDE 27123 unchecked
        click KPDE 27126
        ok
        call changed
        header KPDE 27100 StockPunched
        cancel
        reopen
        expect KPDE 27101 is "Printer Paper List"
    )"));
    Array after(15, true);
    after[10] = after[11] = after[14] = false;
    EXPECT_EQ(stored(library_keys::Preferences), after);
}

TEST_F(NamedPapers, RemembersWidthsAndTheLastUsedRow)
{
    std::vector<Stock> papers;
    for (int number = 100; number < 200; ++number)
        papers.push_back(Paper(QString::number(number)));
    give(papers);
    std::vector<int> topRows;
    hooks["top"] = [&] {
        topRows.push_back(static_cast<QAbstractItemView&>(VisibleControl(kList)).indexAt({1, 1}).row());
    };
    hooks["widen"] = [] { ShownList().setColumnWidth(paper_columns::Name, 234); };
    hooks["wide"] = [] { EXPECT_EQ(ShownList().columnWidth(paper_columns::Name), 234); };
    EXPECT_TRUE(
        play("call widen\nrow KPDE 27100 160\nok\nreopen\ncall wide\ncall top\nrow KPDE 27100 100\ncancel"));
    EXPECT_EQ(stored(library_keys::SelectedRow).string(), UserStockLibraryList().findMatch(Paper("160")));
    EXPECT_EQ(stored(library_keys::ColumnWidths).dictionary().value()["NaMe"], 234);

    stock = Stock();
    EXPECT_TRUE(play("call top"));
    EXPECT_THAT(topRows, ElementsAre(testing::AllOf(testing::Gt(50), testing::Lt(58)), 0));
}

TEST_F(NamedPapers, GrowsWithItsWindow)
{
    std::vector<QSize> sizes;
    hooks["measure"] = [&] { sizes.push_back(ShownList().frame().size()); };
    // The driver objects to any control that the list has grown over.
    EXPECT_TRUE(play("call measure\ngrow 200 150\ncall measure\ngrow -200 -150\ncall measure"));
    EXPECT_THAT(sizes, ElementsAre(sizes.at(0), sizes.at(0) + QSize(200, 150), sizes.at(0)));
}

TEST_F(NamedPapers, EachActionWritesTheFileOnce)
{
    give({Paper("A"), Paper("B"), Paper("C"), Paper("D"), Paper("E")});
    UserStockLibraryList().markInUse({Paper("A"), Paper("B")});
    const PaperUse job(PaperUser::Job, [] { return std::vector{Paper("C"), Paper("D")}; });
    const WriteCounter counter;
    std::vector<int> writes;
    hooks["count"] = [&] { writes.push_back(counter.take()); };
    EXPECT_TRUE(play(R"(
        call count
        row KPDE 27100 A
        row KPDE 27100 B extend
        row KPDE 27100 C extend
        press Delete
        call count
        row KPDE 27100 E
        ok
        call count
    )"));
    EXPECT_THAT(writes, ElementsAre(1, 1, 1));
}

TEST_F(NamedPapers, AThousandsStrongLibraryOpensSortsFiltersAndDeletesWithoutAWait)
{
    std::vector<Stock> papers;
    for (int number = 0; number < 5000; ++number) {
        papers.push_back(
            Paper(Format("Paper %d", number), {{"Weight", 60 + number % 241},
                                               {"Color", 1 + number % 13},
                                               {"Size", number % 2 ? kStockSizeA4 : kStockSizeLetter},
                                               {"CustomComment", QString::number(number % 7)}}));
    }
    give(papers);
    const PaperUse job(PaperUser::Job, [] { return std::vector{Paper("Paper 17"), Paper("Paper 4711")}; });
    QElapsedTimer clock;
    QStringList slow;
    hooks["lap"] = [&] {
        if (clock.elapsed() > 1000)
            slow += QString::number(clock.elapsed());
        clock.restart();
    };
    clock.start();
    // Each action, with the driver's own look at the window, between two laps.
    EXPECT_TRUE(play(R"(
        call lap
        header KPDE 27100 StockWeight
        call lap
        header KPDE 27100 StockColor
        call lap
        header KPDE 27100 StockSize
        call lap
        header KPDE 27100 StockName
        call lap
        type KPDE 27102 "Paper 49"
        call lap
        expect KPDE 27100 rows 111
        row KPDE 27100 "Paper 49"
        key Ctrl+A
        call lap
        press Delete
        call lap
        expect KPDE 27100 rows 0
        type KPDE 27102 ""
        call lap
        expect KPDE 27106 is "0 Selected/4889 Items"
        cancel
        call lap
    )"));
    EXPECT_THAT(slow, testing::IsEmpty());
    EXPECT_EQ(StockLibraryList().stockList().size(), 4889);
}

TEST_F(NamedPapers, WithoutAWorkerThePrintersListIsJustEmpty)
{
    give({Paper("Mine")});
    EXPECT_TRUE(play(R"(
        choose KPDE 27101 "Printer Paper List"
        expect KPDE 27100 rows 0
        expect KPDE 27123 hidden
        expect KPDE 27124 hidden
        expect KPDE 27103 disabled
        expect KPDE 27105 hidden
    )"));
}

TEST_F(NamedPapers, CustomNameNeedsSomeText)
{
    QString name = "Before";
    const auto show = [&] { RunModalStockLibraryCustomNameDialog(bundle, name); };
    EXPECT_TRUE(PlugInTest::play(
        "expect KPDE 27021 disabled\nkeys x\nkey Backspace\nexpect KPDE 27021 disabled\nkeys x\ncancel",
        show));
    EXPECT_EQ(name, "Before");
    EXPECT_TRUE(PlugInTest::play("keys " + QString(256, 'n') + "\nok", show));
    EXPECT_EQ(name, QString(255, 'n'));
}

TEST_F(NamedPapers, DrawsEachMarkOfALegendInItsOwnPane)
{
    const NibWindow window(bundle, "StockLibrary", "Custom");
    const QRect bounds(0, 0, 16, 16);
    const Control inUse = Control::createUserPane(window, bounds),
                  unsupported = Control::createUserPane(window, bounds);
    const auto drawn = [&](const Control& pane, const auto& draw) {
        QImage image(bounds.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(DrawEvent{pane, painter, bounds});
        painter.end();
        return image;
    };
    for (const auto& [pane, name] : {std::pair{inUse, "NamedPaper_InUse.gif"},
                                     {unsupported, "NamedPaper_Unsupported.gif"},
                                     {window, ""}}) {
        EXPECT_EQ(
            drawn(pane,
                  [&](const DrawEvent& event) { StockLibraryDrawEventHandler(event, inUse, unsupported); }),
            drawn(pane, std::bind_front(DrawImage, name)));
    }
}

class PrinterPapers : public NamedPapers {
protected:
    PrinterPapers() { patienceMs = 60'000; }

    void startWorker(const RefusingPrinter& printer) const
    {
        MySpawnThread(bundle, printer.address(), Window());
    }
};

TEST_F(PrinterPapers, ComeFromARealPrinterAndCanBeAddedAndUsed)
{
    const RealPrinter printer(R"({ MEMBER keyword media-key Known MEMBER text media-info printer },
        { MEMBER keyword media-key Kept MEMBER text media-info printer },
        { MEMBER keyword media-key Sky MEMBER keyword media-color blue })");
    give({Paper("known"), Paper("kept")});
    prefer({.allowDuplicateNames = false});
    startWorker(printer);
    EXPECT_TRUE(play(R"(
        choose KPDE 27101 "Printer Paper List"
        expect KPDE 27100 rows 3
        expect KPDE 27123 hidden
        row KPDE 27100 Sky double
        key Ctrl+A
        press "Add To My Paper List"
        expect alert Kept
        press Cancel
        expect alert Known
        press Replace
        expect KPDE 27125 hidden
        click KPDE 27124
        row KPDE 27100 Sky
        expect KPDE 27106 is "1 Selected/3 Items"
        ok
    )"));
    EXPECT_THAT(storedPapers(), UnorderedElementsAre("Known:printer", "kept", "Sky"));
    EXPECT_EQ(stock.asTicket(), Paper("Sky", {{"Color", 2}}).asTicket());
}

TEST_F(PrinterPapers, ARefreshLeavesNoStaleOrDoubledRows)
{
    ScriptedPrinter printer;
    hooks["answer"] = [&] { printer.offer({"Gone", "Stays"}); };
    hooks["change"] = [&] { printer.offer({"Stays", "New", "New"}); };
    prefer({.showsColumn = 0, .opensOnMyPaperList = false});
    startWorker(printer);
    EXPECT_TRUE(play(R"(
        expect KPDE 27123 enabled
        expect KPDE 27124 hidden
        choose KPDE 27101 "Printer Paper List"
        call answer
        expect KPDE 27100 is " | Gone\n | Stays"
        call change
        click KPDE 27124
        expect KPDE 27100 is " | New\n | New\n | Stays"
        cancel
        reopen
        expect KPDE 27100 rows 3
    )"));
}

TEST_F(PrinterPapers, StillComeAfterTheWorkerWasToldToEnd)
{
    ScriptedPrinter printer;
    hooks["fail"] = [&] {
        printer.answerWith("nonsense");
        EXPECT_TRUE(Eventually([] { return gPrinterStockBiDiStatus == QueryState::Failed; }));
        printer.offer({"Late"});
    };
    startWorker(printer);
    EXPECT_TRUE(play(R"(
        choose KPDE 27101 "My Paper List"
        call fail
        choose KPDE 27101 "Printer Paper List"
        expect KPDE 27100 shows Late
    )"));
}

TEST_F(PrinterPapers, OfMoreThanCanBeListedTheFirstAreShownAndTheUserIsTold)
{
    const ScriptedPrinter crowded(HTTPReply(IPPReply(QStringList(kMostPrinterPapers + 1, "A"))));
    startWorker(crowded);
    EXPECT_TRUE(play(R"(
        choose KPDE 27101 "Printer Paper List"
        expect alert "more papers than can be listed"
        ok
        expect KPDE 27100 rows 5000
        expect KPDE 27124 enabled
    )"));
}

TEST_F(PrinterPapers, NameTheFileThatKeptThePrinterFromBeingAsked)
{
    const ScriptedPrinter printer(HTTPReply(IPPReply({"A"})));
    const ScopedEnvironmentVariable place("HOME", home.path());
    const UnreadableFile pipe(UnreadableFile::Pipe, home.path(".cups/client.conf"),
                              kLargestFileReadFirstBytes);
    startWorker(printer);
    EXPECT_TRUE(play(R"(
        choose KPDE 27101 "Printer Paper List"
        expect alert "client.conf, a settings file"
        ok
        expect KPDE 27100 rows 0
    )"));
    EXPECT_THAT(printer.requests(), testing::IsEmpty());
}

TEST_F(PrinterPapers, EveryFailureEndsInOneAlert)
{
    const RefusingPrinter refusing;
    const ScriptedPrinter silent, garbled("\x16\x03garbage\n"),
        unwilling(HTTPReply(IPPReply({"A"}, IPP_STATUS_ERROR_FORBIDDEN)));
    // Sends a header line now and then, far longer than the exchange may take.
    ScriptedPrinter chatty;
    chatty.answerSlowly(QByteArrayList{"HTTP/1.1 200 OK\r\n"} + QByteArrayList(1000, "X-Padding: more\r\n"),
                        std::chrono::milliseconds(50));
    for (const auto* printer :
         std::initializer_list<const RefusingPrinter*>{&refusing, &garbled, &unwilling, &chatty}) {
        const ShorterPrinterExchange shorter(std::chrono::seconds(1));
        startWorker(*printer);
        EXPECT_TRUE(play(R"(
            choose KPDE 27101 "Printer Paper List"
            expect alert NamedPaperCommError
            ok
            expect KPDE 27123 hidden
            expect KPDE 27100 rows 0
        )"));
    }

    // The window works while it waits, and asking twice does not pile up alerts.
    startWorker(silent);
    hooks["settle"] = [] { QTest::qWait(200); };
    EXPECT_TRUE(play(R"(
        choose KPDE 27101 "Printer Paper List"
        choose KPDE 27101 "Printer Paper List"
        expect KPDE 27123 enabled
        expect alert NamedPaperCommError
        call settle
        ok
        expect KPDE 27123 hidden
    )"));
}

} // namespace
} // namespace corvane
