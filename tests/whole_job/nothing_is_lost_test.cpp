// A job that uses every panel comes through the dialog, and through a job-ticket file, unchanged.

#include "common/keys.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/dialog_fixture.h"

#include <QRegularExpression>

#include <random>

namespace corvane {
namespace {

struct Job {
    /// The scenario whole_job_NAME.drive sets it up.
    const char* name;
    /// What the panels show once its export has been imported.
    const char* shownAfterImport;
};

void PrintTo(const Job& job, std::ostream* out)
{
    *out << job.name;
}

constexpr Job kJobs[] = {
    {"special_pages", R"(
        expect KPDE 604 is On
        expect KPDE 681 is A4StockSize
        expect KPDE 612 is Gather
        panel PaperOutput
        expect KPDE 102 is SavedJob
        expect KPDE 106 shows Blue
        expect KPDE 106 shows 120
        expect KPDE 110 is DuplexShort
        expect KPDE 119 is "Output Grayscale"
        expect KPDE 122 shows "2 Staples"
        expect KPDE 123 item "Slip Sheets" checked
        expect KPDE 126 is "Main Tray"
        click KPDE 103
        expect KPDE 2000 is SavePrint
        expect KPDE 2002 is "Report 26"
        ok
        panel SpecialPagesTitle
        expect KPDE 1000 rows 5
        expect KPDE 1000 shows "Front | Cover | Print on Side 1"
        expect KPDE 1000 shows "Before Page 1 | Insert"
        expect KPDE 1000 shows "7-10 | Exception | 2-Sided; A3"
        panel ImageOptions
        expect KPDE 1002 is "Lightness: 20"
        expect KPDE 1402 is On
        expect KPDE 1502 is "600 x 600 Resolution"
        expect KPDE 1602 is "300 Dot"
        expect KPDE 1702 is "Press 2"
        expect KPDE 2202 shows "X: 0.50 in"
        panel JobNotes
        expect Kshl 2001 is "Annual report"
        expect Kshl 2002 is Ada
        expect Kshl 2003 is "Zoë & Sons"
        expect Kshl 2004 is "Two lines\nfor the banner"
        expect Kshl 2005 is "Load <blue> paper"
        expect Kshl 2010 is "Order 12"
        panel BookletWatermarkPanelTitle
        choose KPDE 6010 Setup...
        expect KPDE 2003 is Letterhead
        expect KPDE 2005 is "Once, Then Repeat"
        expect KPDE 2007 is 3
        expect KPDE 2013 is 25.4
        ok
    )"},
    {"booklet", R"(
        expect KPDE 604 is Off
        expect KPDE 681 is A3StockSize
        panel PaperOutput
        expect KPDE 102 is BackgroundForms
        expect KPDE 106 shows White
        expect KPDE 110 is DuplexShort
        expect KPDE 126 is "Top Tray"
        click KPDE 103
        expect KPDE 1901 is "Program 26"
        ok
        choose KPDE 123 "Booklet Creation..."
        expect KPDE 1602 checked
        cancel
        panel SpecialPagesTitle
        expect KPDE 1000 rows 2
        expect KPDE 1000 shows 250
        panel ImageOptions
        expect KPDE 1002 is "Lightness: -15"
        expect KPDE 1602 is Stochastic
        panel JobNotes
        expect Kshl 2001 is "Concert program"
        expect Kshl 2004 is "For the box office"
        panel BookletWatermarkPanelTitle
        expect KPDE 6010 is Border
    )"},
};

/// The steps that lead to each panel from anywhere.
const QStringList kVisits{
    "pane Panteo\npanel PaperOutput\n",
    "pane Panteo\npanel SpecialPagesTitle\n",
    "pane Panteo\npanel ImageOptions\n",
    "pane Panteo\npanel JobNotes\n",
    "pane Panteo\npanel BookletWatermarkPanelTitle\n",
    "pane Panteo\npanel Advanced\n",
    "pane Accounting\n",
};

/// Visits all the other panels in an order that depends on the seed, and then that one.
QString Tour(int last, unsigned seed)
{
    QStringList visits = kVisits;
    const QString end = visits.takeAt(last);
    std::ranges::shuffle(visits, std::mt19937(seed));
    return visits.join("") + end;
}

/// A line for each value, so that a failure names what has changed.
QStringList Flattened(const Value& value, const QString& path = {})
{
    QStringList lines;
    if (const auto dictionary = value.dictionary()) {
        for (const auto& [key, member] : *dictionary)
            lines += Flattened(member, path + '/' + key);
    } else if (const auto array = value.array()) {
        for (int index = 0; index < array->size(); ++index)
            lines += Flattened(array->at(index), Format("%@/%d", path, index));
    } else {
        lines += path + " = " + Describe(value);
    }
    return lines;
}

/// The same value with every integer written as a real, as some writers of property lists do.
Value WithReals(const Value& value)
{
    if (const auto dictionary = value.dictionary()) {
        Dictionary changed;
        for (const auto& [key, member] : *dictionary)
            changed.set(key, WithReals(member));
        return changed;
    }
    if (const auto array = value.array()) {
        Array changed;
        for (const Value& element : *array)
            changed.push_back(WithReals(element));
        return changed;
    }
    if (value.type() == ValueType::Integer)
        return static_cast<double>(value.integer64().value());
    return value;
}

/// Without the square fold, which the Paper/Output panel writes but never reads back.
std::string Settings(Dictionary ticket)
{
    ticket.remove(keys::FinishingSquareFoldValue);
    return Flattened(ticket).join('\n').toStdString();
}

/// An exported file without the elements that no import reads, and without the one that every import adds.
std::string Importable(const QString& path)
{
    static const QRegularExpression kUnread(
        R"(\s*<(job-accounting-user-id|job-account-id|page-ranges)\b.*?</\1>)",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kAdded(R"(\s*<toner-saver[^>]*>none</toner-saver>)");
    return QString::fromUtf8(ReadFile(path, read_limits::kResource).value())
        .remove(kUnread)
        .remove(kAdded)
        .toStdString();
}

class NothingIsLost : public WholeDialogTest, public testing::WithParamInterface<Job> {
protected:
    void SetUp() override
    {
        setup = ReadFile(SourcePath(Format("tests/scenarios/whole_job_%@.drive", GetParam().name)),
                         read_limits::kResource)
                    .value();
        printer = setup.split('\n').filter(QRegularExpression("^options ")).join('\n') + '\n';
        ASSERT_TRUE(drive(setup));
        job = printed;
    }

    QString setup;
    /// The scenario's choice of plug-ins.
    QString printer;
    Dictionary job;
};

TEST_P(NothingIsLost, InWhateverOrderThePanelsAreVisited)
{
    ASSERT_TRUE(drive(printer + "ok", job));
    EXPECT_EQ(Settings(printed), Settings(job));
    for (int seed = 0; seed < 2 * kVisits.size(); ++seed) {
        const QString tour = Tour(seed % kVisits.size(), seed);
        ASSERT_TRUE(drive(printer + tour + "ok", job));
        EXPECT_EQ(Settings(printed), Settings(job)) << tour.toStdString();
    }
}

// Described alike, 2 and 2.0 compare equal here, so a real that no panel reads back may stay one.
TEST_P(NothingIsLost, WhenItsNumbersComeAsReals)
{
    const Dictionary reals = WithReals(job).dictionary().value();
    ASSERT_TRUE(drive(printer + "ok", reals));
    EXPECT_EQ(Settings(printed), Settings(job));
    ASSERT_TRUE(drive(printer + kVisits.join("") + "ok", reals));
    EXPECT_EQ(Settings(printed), Settings(job));
}

// The plug-in remembers the panel shown last from one showing to the next, and lets it write first.
TEST_P(NothingIsLost, InLaterShowingsOfTheSameProcess)
{
    ASSERT_TRUE(drive(setup + "reopen\nok"));
    EXPECT_EQ(Settings(printed), Settings(job));
    for (int last = 0; last < kVisits.size(); ++last) {
        const QString showings =
            kVisits[last] + "ok\nreopen\n" + Tour(kVisits.size() - 1 - last, last) + "ok";
        ASSERT_TRUE(drive(printer + showings, job));
        EXPECT_EQ(Settings(printed), Settings(job)) << showings.toStdString();
    }
}

TEST_P(NothingIsLost, InAnExportThatAFreshDialogImports)
{
    const auto exportAs = [](const QString& name) {
        return "pane Panteo\npanel Advanced\nclick KPDE 652\nfile $HOME/" + name + '\n';
    };
    ASSERT_TRUE(drive(printer + exportAs("first.xml") + "ok", job));
    EXPECT_EQ(Settings(printed), Settings(job));

    ASSERT_TRUE(drive(printer + "panel Advanced\nclick KPDE 651\nfile $HOME/first.xml\n" +
                      exportAs("second.xml") + GetParam().shownAfterImport + exportAs("shown.xml") + "ok"));
    ASSERT_TRUE(drive(printer + exportAs("printed.xml"), Dictionary(printed)));
    for (const char* name : {"second.xml", "shown.xml", "printed.xml"})
        EXPECT_EQ(Importable(home.path(name)), Importable(home.path("first.xml"))) << name;
}

INSTANTIATE_TEST_SUITE_P(WholeJob, NothingIsLost, testing::ValuesIn(kJobs),
                         testing::PrintToStringParamName());

} // namespace
} // namespace corvane
