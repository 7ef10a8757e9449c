#include "model/stock_library.h"

#include "common/preferences.h"
#include "support/test_support.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace corvane {
namespace {

using testing::ElementsAre;

StockLibrary Paper(const QString& name, Dictionary stock = {})
{
    stock.set("CustomName", name);
    return StockLibrary({{"Stock", stock}});
}

class StockLibraryFile : public testing::Test {
protected:
    StockLibraryFile()
    {
        WriteUserPreferences(kStockLibraryFile, {}, "Kept Named Papers"_key);
        inotify_add_watch(watch_, qPrintable(home_.path("config")), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~StockLibraryFile() override { close(watch_); }

    /// How often the file has been replaced since the last call.
    int takeWrites() const
    {
        alignas(inotify_event) char events[1 << 16];
        const ssize_t size = ::read(watch_, events, sizeof events);
        int writes = 0;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            writes += event->mask & IN_MOVED_TO ? 1 : 0;
            at += sizeof *event + event->len;
        }
        return writes;
    }

private:
    TemporaryHome home_;
    int watch_ = inotify_init1(IN_NONBLOCK);
};

TEST(StockLibrary, TakesItsStatusFromItsPaper)
{
    using enum EntryStatus;
    const std::pair<Dictionary, EntryStatus> cases[] = {
        {{}, InUse},
        {{{"Weight", 75}, {"Size", 999}}, InUse},
        {{{"Weight", 59}}, UnsupportedValues},
        {{{"Weight", 301}}, UnsupportedValues},
        {{{"Type", 4}}, UnsupportedValues},
        {{{"Color", 99}}, UnsupportedValues},
        {{{"Punched", 3}}, UnsupportedValues},
        {{{"SidesCoated", 4}}, UnsupportedValues},
        {{{"Finish", 4}}, UnsupportedValues},
        {{{"kGrain", 3}}, UnsupportedValues},
        {{{"Finish", 1}}, UnsupportedAttributes},
        {{{"kGrain", 1}}, UnsupportedAttributes},
    };
    for (const auto& [stock, status] : cases)
        EXPECT_EQ(StockLibrary({{"EntryStatus", 1}, {"Stock", stock}}).status(), status)
            << Describe(stock).toStdString();
}

TEST(StockLibrary, ACopyStartsWithoutReferences)
{
    StockLibrary entry = Paper("Bond");
    entry.setReferenceCount(3);
    EXPECT_EQ(StockLibrary(entry).referenceCount(), 0);
    entry = Paper("Card");
    EXPECT_EQ(entry.referenceCount(), 0);
}

TEST_F(StockLibraryFile, KeepsPapersAndWhateverElseItHolds)
{
    const Dictionary foreign{{"Stock", Dictionary{{"CustomName", "Old"}}}, {"Unknown", 1}};
    WriteUserPreferences(kStockLibraryFile,
                         {{library_keys::StockList, Dictionary{{"OLD", foreign}, {"JUNK", 3}}},
                          {library_keys::SelectedRow, "OLD"}},
                         "Kept Named Papers"_key);
    StockLibrary entry = Paper("Bond");
    entry.setName("Entry");
    const QString uuid = StockLibraryList().add(entry);

    const Dictionary added{{"EntryStatus", 0},
                           {"Stock", entry.stock().asTicket()},
                           {"com.corvane.print.StockLibrary.UUID", uuid},
                           {"com.corvane.print.StockLibrary.NameKey", "Entry"}};
    EXPECT_EQ(CopyUserPreferences("com.corvane.print.stocklibrary"),
              Dictionary({{"com.corvane.print.StockLibrary.StockList",
                           Dictionary{{"OLD", foreign}, {"JUNK", 3}, {uuid, added}}},
                          {library_keys::SelectedRow, "OLD"}}));
    EXPECT_THAT(StockLibraryList().stockList().keys(), testing::UnorderedElementsAre("OLD", uuid));
}

TEST_F(StockLibraryFile, FindsPapersByNameWhateverItsCaseAndNeverWritesATransientList)
{
    {
        StockLibraryList list(true);
        const QString blue = list.add(Paper("Bond", {{"Color", 2}}));
        const QString pink = list.add(Paper("BOND", {{"Color", 5}}));
        EXPECT_EQ(list.findMatch(Paper("bond", {{"Color", 5}}).stock()), pink);
        EXPECT_FALSE(list.findMatch(Paper("Bond").stock()));

        list.update(blue, Paper("Card"));
        EXPECT_TRUE(list.isDuplicate("bond"));
        list.remove(pink);
        EXPECT_FALSE(list.isDuplicate("bond"));
        EXPECT_TRUE(list.isDuplicate("CARD"));
        list.clear();
        EXPECT_FALSE(list.isDuplicate("Card"));
    }
    EXPECT_EQ(takeWrites(), 0);
}

TEST_F(StockLibraryFile, ReplacesThePaperOfOneEntryWhichIsThenJudgedAnew)
{
    StockLibraryList list;
    list.add(Paper("Tabs", {{"Type", 4}}));
    list.add(Paper("Tabs", {{"Type", 4}}));
    list.replace(Paper("TABS", {{"Type", 5}}));
    list.replace(Paper("Nobody"));

    list.read();
    ASSERT_EQ(list.stockList().size(), 2);
    EXPECT_EQ(list.stockList().first().uuid(), list.stockList().firstKey());
    EXPECT_EQ(list.stockList().first().stock().type(), 5);
    EXPECT_EQ(list.stockList().first().status(), EntryStatus::NotInUse);
    EXPECT_EQ(list.stockList().last().status(), EntryStatus::UnsupportedValues);
}

TEST_F(StockLibraryFile, IsWrittenOnceForEachAction)
{
    StockLibraryList list;
    QStringList uuids;
    {
        const StockLibraryList::Batch batch(list);
        for (const char* name : {"A", "B", "C", "D"})
            uuids << list.add(Paper(name));
        uuids << list.add(Paper("Tabs", {{"Type", 4}}));
        list.setInUse(uuids[0]);
    }
    EXPECT_EQ(takeWrites(), 1);

    const auto statuses = [&] {
        std::vector<int> found;
        for (const QString& uuid : uuids)
            found.push_back(static_cast<int>(list.find(uuid)->status()));
        return found;
    };
    list.markInUse(
        {Paper("B").stock(), Paper("c").stock(), Paper("None").stock(), list.find(uuids[4])->stock()});
    EXPECT_EQ(takeWrites(), 1);
    EXPECT_THAT(statuses(), ElementsAre(0, 1, 1, 0, 2));
    list.read();
    EXPECT_THAT(statuses(), ElementsAre(0, 1, 1, 0, 2));

    list.clearStatus();
    EXPECT_EQ(takeWrites(), 1);
    EXPECT_THAT(statuses(), ElementsAre(0, 0, 0, 0, 2));

    list.remove(uuids.mid(1));
    EXPECT_EQ(takeWrites(), 1);
    list.read();
    EXPECT_THAT(list.stockList().keys(), ElementsAre(uuids[0]));
}

TEST_F(StockLibraryFile, KeepsWhatAnotherPrintDialogStoredMeanwhile)
{
    {
        const StockLibraryList idleList;
        const StockLibraryOrderList idleOrder;
        StockLibraryOrderList().updateOrderList(StockLibraryList().add(Paper("Bond")));
    }
    EXPECT_EQ(takeWrites(), 2);
    EXPECT_TRUE(StockLibraryList().isDuplicate("Bond"));
    EXPECT_EQ(StockLibraryOrderList().stockOrderList().size(), 1);

    StockLibraryOrderList().clearOrderList();
    EXPECT_TRUE(StockLibraryOrderList().stockOrderList().isEmpty());
}

TEST_F(StockLibraryFile, RemembersTheTwentyFivePapersUsedLast)
{
    StockLibraryOrderList order;
    for (int paper = 1; paper <= 26; ++paper)
        order.updateOrderList(QString::number(paper));
    order.updateOrderList("24");
    order.updateOrderList({});
    order.remove("25");

    const QStringList stored = StockLibraryOrderList().stockOrderList();
    ASSERT_EQ(stored.size(), 24);
    EXPECT_THAT(stored.mid(0, 3), ElementsAre("24", "26", "23"));
    EXPECT_EQ(stored.last(), "2");
}

} // namespace
} // namespace corvane
