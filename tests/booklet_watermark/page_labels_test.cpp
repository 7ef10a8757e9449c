#include "booklet_watermark/page_labels.h"

#include "booklet_watermark/ghostscript.h"
#include "model/page_globals.h"

#include <sstream>

namespace corvane {
namespace {

using testing::ElementsAre;

auto PageGlobals()
{
    return std::tie(PageWidth, PageLength, PageLeft, PageRight, PageBottom, PageTop, ColorDevice,
                    LanguageLevel, Duplex, Orientation);
}

class PageLabelsTest : public testing::Test {
protected:
    PageLabelsTest() { qputenv("PPD", BuildPath("printers/corvane-cl-m40.ppd").toUtf8()); }

    ~PageLabelsTest() override
    {
        reset();
        qunsetenv("PPD");
        qunsetenv("CLASSIFICATION");
    }

    void reset() { PageGlobals() = initial; }

    static OpenPPD setOptions(const QByteArray& text, bool changeSize = false)
    {
        cups_option_t* options = nullptr;
        const int count = cupsParseOptions(text.constData(), 0, &options);
        OpenPPD ppd = SetCommonOptions(std::span(options, count), changeSize);
        cupsFreeOptions(count, options);
        return ppd;
    }

    static std::vector<float> page()
    {
        return {PageWidth, PageLength, PageLeft, PageRight, PageBottom, PageTop};
    }

    static QByteArray prolog(const QByteArray& label)
    {
        std::ostringstream out;
        WriteLabelProlog(label, 36, 756, 612, out);
        return QByteArray::fromStdString(out.str());
    }

    const std::tuple<float, float, float, float, float, float, int, int, int, int> initial = PageGlobals();
};

TEST_F(PageLabelsTest, ThePageComesFromThePPDWithTheOptionsMarked)
{
    EXPECT_TRUE(setOptions(""));
    EXPECT_EQ(Duplex, 0);
    EXPECT_TRUE(setOptions("PageSize=A4 Duplex=DuplexTumble page-top=30"));
    EXPECT_THAT(page(), ElementsAre(595, 842, 12, 583, 12, 812));
    EXPECT_EQ(std::tie(LanguageLevel, Duplex), std::tuple(3, 1));
}

TEST_F(PageLabelsTest, WithoutAPPDNothingChanges)
{
    qputenv("PPD", "/no/such.ppd");
    EXPECT_FALSE(setOptions("landscape page-left=1", true));
    qunsetenv("PPD");
    EXPECT_FALSE(setOptions("landscape page-left=1", true));
    EXPECT_EQ(PageGlobals(), initial);
}

TEST_F(PageLabelsTest, MarginsBelongToTheTurnedPage)
{
    const std::vector<float> upright{612, 792, 1, 610, 3, 788}, sideways{792, 612, 1, 790, 3, 608};
    const std::tuple<QByteArray, int, std::vector<float>> cases[] = {
        {"landscape=Off", kTurnPortrait, upright},
        {"orientation-requested=7", kTurnPortrait, upright},
        {"landscape orientation-requested=6", kTurnLandscape, {612, 792, 3, 608, 1, 790}},
        {"orientation-requested=4", kTurnLandscape, {612, 792, 3, 608, 1, 790}},
        {"orientation-requested=5", kTurnReverseLandscape, {612, 792, 4, 609, 2, 791}},
        {"landscape=no orientation-requested=6", kTurnReversePortrait, {612, 792, 2, 611, 4, 789}},
    };
    for (const auto& [turn, orientation, sheet] : cases) {
        SCOPED_TRACE(turn.toStdString());
        const QByteArray options = turn + " page-left=1 page-right=2 page-bottom=3 page-top=4";
        reset();
        setOptions(options);
        EXPECT_EQ(Orientation, orientation);
        EXPECT_EQ(page(), sheet);
        setOptions(options, true);
        EXPECT_EQ(page(), orientation % 2 ? sideways : upright);
    }
}

TEST_F(PageLabelsTest, TheLabelFollowsTheClassification)
{
    const std::array<QByteArray, 3> cases[] = {
        {"topsecret", "", "TOP SECRET"},
        {"none", "Proof", "Proof"},
        {"Staff (only)", "a\\b) \n\xC3\xA9", "Staff (only) - a\\b) \n\xC3\xA9"},
    };
    for (const auto& [classification, label, printed] : cases) {
        qputenv("CLASSIFICATION", classification);
        EXPECT_EQ(Ghostscript(prolog(label) + "ESPpl print"), printed);
    }
    EXPECT_TRUE(prolog("\n\xE9").contains("\\012\\351"));
    qputenv("CLASSIFICATION", "none");
    EXPECT_EQ(prolog(""), "userdict/ESPwl{}bind put\n");
}

TEST_F(PageLabelsTest, GhostscriptPrintsTheLabelsInEveryOrientation)
{
    const auto ink = [&](int orientation) {
        std::ostringstream out;
        WriteCommon(out);
        Orientation = orientation;
        UpdatePageVars();
        WriteLabelProlog("HHHH", PageBottom, PageTop, PageWidth, out);
        WriteLabels(orientation, out);
        reset();
        return InkOf(Printed(QByteArray::fromStdString(out.str()) + "count 0 eq {showpage} if\n"));
    };
    EXPECT_THAT(ink(kTurnPortrait), IsAbout(QRect(280, 34, 52, 724)));
    EXPECT_THAT(ink(kTurnReversePortrait), IsAbout(QRect(280, 34, 52, 724)));
    EXPECT_THAT(ink(kTurnLandscape), IsAbout(QRect(16, 370, 580, 52)));
    EXPECT_THAT(ink(kTurnReverseLandscape), IsAbout(QRect(16, 370, 580, 52)));
}

TEST_F(PageLabelsTest, TheRectangleProceduresWorkWithoutTheirOperators)
{
    std::ostringstream out;
    WriteCommon(out);
    const QByteArray common = QByteArray::fromStdString(out.str());
    const QByteArray page =
        "10 10 20 30 ESPrs 100 100 50 60 ESPrc 120 0 200 300 ESPrf count 0 eq {showpage} if\n";
    const QImage builtIn = Printed(common + page);
    EXPECT_THAT(InkOf(builtIn), IsAbout(QRect(10, 632, 140, 150)));
    EXPECT_THAT(InkOf(Printed("/where {pop false} def\n" + common + page)), IsAbout(InkOf(builtIn)));
}

} // namespace
} // namespace corvane
