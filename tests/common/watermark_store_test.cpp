#include "common/watermark_store.h"

#include "common/preferences.h"
#include "common/sample_window.h"
#include "common/user_input.h"
#include "drive/screen.h"
#include "platform/files.h"
#include "platform/property_list.h"

#include <sys/inotify.h>

#include <thread>

namespace corvane {
namespace {

class WatermarkStoreTest : public SampleWindowTest {
protected:
    static WatermarkData load(const Dictionary& entry)
    {
        WriteXMLData(kWatermarkFile, {{"Stored", entry}}, kWatermarksKept);
        return loadWatermarkData(kWatermarkFile, "Stored").value();
    }
};

TEST_F(WatermarkStoreTest, EveryFieldHasItsKey)
{
    const WatermarkData draft{"Draft",
                              "a.png",
                              "/a.png",
                              "Font",
                              1.5,
                              -2.5,
                              {0.125, 0.25, 0.375, 0.5},
                              {0.625, 0.75, 0.875, 1},
                              45,
                              25,
                              100,
                              1,
                              72,
                              0,
                              0,
                              10.1,
                              20.2,
                              {0x0101, 0x0202}};
    const Dictionary entry{{"textString", "Draft"},
                           {"filename", "a.png"},
                           {"filePath", "/a.png"},
                           {"fontName", "Font"},
                           {"xOffset", 1.5},
                           {"yOffset", -2.5},
                           {"fontColorRed", 0.125},
                           {"fontColorGreen", 0.25},
                           {"fontColorBlue", 0.375},
                           {"fontColorAlpha", 0.5},
                           {"wellColorRed", 0.625},
                           {"wellColorGreen", 0.75},
                           {"wellColorBlue", 0.875},
                           {"wellColorAlpha", 1.0},
                           {"angle", 45},
                           {"density", 25},
                           {"scale", 100},
                           {"units", 1},
                           {"fontSize", 72},
                           {"xPos", 10.1},
                           {"yPos", 20.2},
                           {"glyphCount", 2},
                           {"glyphs", QByteArray("\1\1\2\2")}};
    ASSERT_TRUE(saveWatermarkData(kWatermarkFile, draft));
    EXPECT_EQ(CopyXMLData(kWatermarkFile), (Dictionary{{"Draft", entry}}));
    EXPECT_EQ(load(entry), draft);
}

TEST_F(WatermarkStoreTest, SavingReplacesTheWholeEntryOfThatName)
{
    saveWatermarkData(kWatermarkFile, {.textString = "logo.png", .glyphs = {1}});
    const WatermarkData picture{.filename = "logo.png"};
    saveWatermarkData(kWatermarkFile, picture);
    EXPECT_EQ(loadWatermarkData(kWatermarkFile, "logo.png"), picture);
    EXPECT_EQ(loadWatermarkData(kWatermarkFile, "Other"), std::nullopt);
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), std::nullopt);
}

TEST_F(WatermarkStoreTest, StoredValuesAreMadeToFitTheirFields)
{
    EXPECT_EQ(
        load({{"textString", 5}, {"angle", "45"}, {"scale", 1e12}, {"xOffset", 1e300}, {"glyphs", "text"}}),
        WatermarkData());
    EXPECT_EQ(load({{"angle", 45.0}, {"xOffset", 2}}), (WatermarkData{.xOffsetInches = 2, .angle = 45}));
    EXPECT_EQ(load({{"textString", QString(300, u'ä')}}).textString, QString(255, u'ä'));
    for (const auto& [stored, loaded] : {std::pair(1000, 2), {1, 1}, {-1, 0}})
        EXPECT_EQ(load({{"glyphCount", stored}, {"glyphs", QByteArray("12345")}}).glyphs.size(), loaded);
}

TEST_F(WatermarkStoreTest, TheListFontsAndWatermarksNeverReplaceOneAnother)
{
    EXPECT_FALSE(storeFontData(kWatermarkFile, "Subset", "font"));
    saveWatermarkList(kWatermarkFile, {"Draft"});
    saveWatermarkData(kWatermarkFile, {.textString = "Draft"});
    EXPECT_TRUE(storeFontData(kWatermarkFile, "Subset", "font"));
    const auto before = CopyXMLData(kWatermarkFile);

    for (const char* name : {"WatermarkListEntries", "WatermarkListEntries\x01", "Subset"}) {
        EXPECT_TRUE(IsReservedWatermarkName(kWatermarkFile, name));
        EXPECT_FALSE(saveWatermarkData(kWatermarkFile, {.textString = name}));
        removeWatermarkData(kWatermarkFile, name);
    }
    EXPECT_FALSE(saveWatermarkData(kWatermarkFile, {}));
    EXPECT_FALSE(storeFontData(kWatermarkFile, "Draft", "font"));
    EXPECT_FALSE(storeFontData(kWatermarkFile, kWatermarkListKey, "font"));
    EXPECT_EQ(CopyXMLData(kWatermarkFile), before);
    EXPECT_EQ(loadFontData(kWatermarkFile, "Subset"), "font");
}

TEST_F(WatermarkStoreTest, RemovingTakesTheEntryAndTheFirstSuchName)
{
    saveWatermarkData(kWatermarkFile, {.textString = "Draft"});
    saveWatermarkList(kWatermarkFile, {"draft", "Draft", "Copy", "Draft"});
    EXPECT_TRUE(removeWatermarkData(kWatermarkFile, "Draft"));
    EXPECT_EQ(loadWatermarkData(kWatermarkFile, "Draft"), std::nullopt);
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), (QStringList{"draft", "Copy", "Draft"}));
}

TEST_F(WatermarkStoreTest, AListViewShowsTheNames)
{
    WriteXMLData(kWatermarkFile, {{kWatermarkListKey, Array{"Draft", 5, "Copy"}}}, kWatermarksKept);
    loadWatermarkList(kWatermarkFile, list);
    EXPECT_THAT(list.rows(), testing::ElementsAre(0, 1));
    EXPECT_EQ(CellsOfRow(*WidgetOf(list), 1), QStringList{"Copy"});
}

/// Counts how often the watermark file is read: opened for reading and closed again. The opens and closes
/// take turns, which the kernel never folds into one event as it does repeated ones.
class ReadCounter {
public:
    explicit ReadCounter(const QString& folder)
    {
        inotify_add_watch(events_, qPrintable(folder), IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~ReadCounter() { close(events_); }

    /// Since the last call.
    int take() const
    {
        alignas(inotify_event) char events[1 << 16];
        const ssize_t size = std::max<ssize_t>(read(events_, events, sizeof events), 0);
        int reads = 0;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            reads +=
                (event->mask & IN_CLOSE_NOWRITE) && event->len && qstrcmp(event->name, kWatermarkFile) == 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return reads;
    }

private:
    int events_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

TEST_F(WatermarkStoreTest, TheFileIsReadAgainOnlyWhenItHasChanged)
{
    const auto listed = [](const char* name) {
        return PropertyListXML(Dictionary{{kWatermarkListKey, Array{name}}, {name, Dictionary()}});
    };
    const QString path = home.write("data/Corvane/" + QString(kWatermarkFile), listed("Draft"));
    const ReadCounter reads(QFileInfo(path).path());
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), QStringList{"Draft"});
    // Changed in place at once, to the same size: the file's clock may not have moved on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write(listed("Proof")) && file.flush());
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), QStringList{"Proof"});
    EXPECT_EQ(reads.take(), 2);

    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (int time = 0; time < 3; ++time) {
        EXPECT_EQ(loadWatermarkList(kWatermarkFile), QStringList{"Proof"});
        EXPECT_TRUE(loadWatermarkData(kWatermarkFile, "Proof"));
    }
    EXPECT_EQ(reads.take(), 1);

    EXPECT_TRUE(saveWatermarkList(kWatermarkFile, {"Final"}));
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), QStringList{"Final"});
    EXPECT_EQ(reads.take(), 0);
    EXPECT_EQ(ReadFile(path, read_limits::kSupport), PropertyListXML(*CopyXMLData(kWatermarkFile)));
}

TEST_F(WatermarkStoreTest, AWatermarkThatAnotherDialogSavesTheMomentAfterOursIsSeenAndKept)
{
    saveWatermarkList(kWatermarkFile, {"Mine"});
    // The other dialog's save replaces the file the moment ours has taken its place.
    OnFileReplaced([](const QString& path) {
        OnFileReplaced({});
        const QByteArray theirs = PropertyListXML(
            Dictionary{{kWatermarkListKey, Array{"Mine", "Theirs"}}, {"Theirs", Dictionary{{"angle", 45}}}});
        ASSERT_FALSE(ReplaceFile(path + ".theirs", theirs));
        ASSERT_EQ(rename(PathBytes(path + ".theirs"), PathBytes(path)), 0);
    });
    ASSERT_TRUE(saveWatermarkData(kWatermarkFile, {.textString = "Mine"}));
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), (QStringList{"Mine", "Theirs"}));

    ASSERT_TRUE(saveWatermarkData(kWatermarkFile, {.textString = "Again"}));
    EXPECT_EQ(loadWatermarkList(kWatermarkFile), (QStringList{"Mine", "Theirs"}));
    EXPECT_EQ(loadWatermarkData(kWatermarkFile, "Theirs"), (WatermarkData{.angle = 45}));
    EXPECT_TRUE(loadWatermarkData(kWatermarkFile, "Again"));
}

TEST_F(WatermarkStoreTest, AFailedWriteIsReported)
{
    home.write("data/Corvane", "a file in the folder's place");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveWatermarkData(kWatermarkFile, {.textString = "Draft"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "saveWatermarkData: Error 2 writing data to file\n");
    EXPECT_FALSE(saveWatermarkList(kWatermarkFile, {"Draft"}));
}

} // namespace
} // namespace corvane
