/*
 * Checks how a time of day chosen for a delayed print becomes a moment in seconds since the start
 * of 1904. One test gives NextOccurrence a fixed clock; the other plays the dialog and compares
 * the stored time after Cancel and after OK.
 */
#include "paper_output/delayed_print_dialog.h"

#include "drive/screen.h"
#include "support/plugin_fixture.h"

#include <QDialog>

namespace corvane {
namespace {

using DelayedPrint = PlugInTest;

constexpr int kDay = 86400;

TEST_F(DelayedPrint, ATimeThatHasPassedTodayIsTomorrows)
{
    constexpr std::int64_t kStartOf1970 = 2'082'844'800;
    const QDateTime noon(QDate(1970, 1, 1), QTime(12, 0));
    EXPECT_EQ(NextOccurrence(QTime(12, 0), noon), kStartOf1970 + kDay / 2);
    // Noon itself still counts as today, but one second earlier has passed and moves on by a day.
    EXPECT_EQ(NextOccurrence(QTime(11, 59, 59), noon), kStartOf1970 + kDay / 2 - 1 + kDay);
}

TEST_F(DelayedPrint, OnlyOKMovesTheTimeIntoTheComingDay)
{
    const auto clock = [] { return Control(FrontWindow())[{"KPDE", 21001}]; };
    hooks["reset"] = [&] {
        EXPECT_EQ(clock().time(), QTime(18, 0));
        clock().setTime(QTime(6, 0));
    };
    // A ticket may bring any time, even one before 1904.
    for (const std::int64_t stored : {400 * kDay + 3 * kDay / 4, -kDay / 4}) {
        // Both stored times fall on 18:00, the negative one on the evening before the count
        // begins.
        std::int64_t time = stored;
        const auto show = [&] { RunModalDelayedPrintSetup(bundle, time); };
        EXPECT_TRUE(play("call reset\ncancel", show));
        EXPECT_EQ(time, stored);

        const std::int64_t before = LongDateTime(QDate::currentDate(), QTime::currentTime());
        EXPECT_TRUE(play("call reset\nok", show));
        EXPECT_EQ(time % kDay, kDay / 4);
        EXPECT_GE(time, before);
        EXPECT_LT(time - kDay, LongDateTime(QDate::currentDate(), QTime::currentTime()));
    }
}

} // namespace
} // namespace corvane
