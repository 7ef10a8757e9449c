/*
 * Pins down the text helpers at their edges: formatting under a foreign locale or with wrong
 * arguments, cutting to a limit, and reading a damaged string table.
 */
#include "platform/text.h"

#include "platform/bundle.h"
#include "support/test_support.h"

#include <QLocale>
#include <QScopeGuard>

namespace corvane {
namespace {

TEST(Format, FillsItsArgumentsWhateverTheLocale)
{
    // The default locale belongs to the whole process, so it is put back even if the test ends
    // early.
    const auto restore = qScopeGuard([usual = QLocale()] { QLocale::setDefault(usual); });
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(Format("%@ and %s: %d, %ld", QString("é"), "ü", -1200, 5'000'000'000),
              "é and ü: -1200, 5000000000");
    EXPECT_EQ(Format("%3.2f %.1f %02X %03d %d%%", 1234.5, 3, 10, 7, 50), "1234.50 3.0 0A 007 50%");
}

TEST(Format, AMistakenFormatDoesNoHarm)
{
    EXPECT_EQ(Format("%s %@ %d %d", 12, 2.5, "text", 0.5), "12 2.5 text 0.5");
    EXPECT_EQ(Format("%n %d %d 100%", 1), "%n 1 %d 100%");
    // Text put in for one placeholder is not searched for further ones, and a spare argument is
    // ignored.
    EXPECT_EQ(Format("%@ %@", "%@", "b", "spare"), "%@ b");
}

TEST(Cutting, NeverSplitsACharacter)
{
    const QString text = "aé😀b";
    // Entry limit + 1 belongs to a limit, starting at -1. In UTF-8 é takes two bytes and the emoji
    // four, so a limit of 6 still gives "aé" and 7 gives "aé😀".
    const QStringList byBytes{"", "", "a", "a", "aé", "aé", "aé", "aé", "aé😀", text, text};
    // Counted in UTF-16 units, of which the emoji takes two: 3 gives "aé", 4 gives "aé😀".
    const QStringList byLength{"", "", "a", "aé", "aé", "aé😀", text, text};
    for (int limit = -1; limit + 1 < byBytes.size(); ++limit)
        EXPECT_EQ(CutToBytes(text, limit), byBytes[limit + 1]) << limit;
    for (int limit = -1; limit + 1 < byLength.size(); ++limit)
        EXPECT_EQ(CutToLength(text, limit), byLength[limit + 1]) << limit;
}

TEST(StringTable, KnowsCommentsAndEscapesAndSurvivesABrokenEntry)
{
    const auto entries = ParseStringTable(R"(/* "not" = "this"; */ "7 x 10\"" = "a;\n/* b */ \\";
                                             "lonely"; "empty" = ""; "open" = "never closed;\)");
    EXPECT_EQ(entries, (decltype(entries){{"7 x 10\"", "a;\n/* b */ \\"}, {"empty", ""}}));
}

} // namespace
} // namespace corvane
