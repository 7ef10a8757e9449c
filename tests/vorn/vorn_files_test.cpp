#include "vorn_support.h"

#include "model/page_globals.h"
#include "shell/panteo.h"
#include "support/plugin_fixture.h"
#include "vorn/vorn_dialogs.h"
#include "vorn/vorn_files.h"

#include <QLocale>
#include <QProcess>
#include <QScopedValueRollback>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

namespace corvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

#ifdef __SANITIZE_ADDRESS__
/// The instrumented build runs slower, and its allocations keep redzones and a quarantine of freed memory,
/// which holds up to 256 MiB more of what a large import frees (measured: 3.6 times the uninstrumented peak).
constexpr double kInstrumentedSlowdown = 8, kInstrumentedMemory = 5;
#else
constexpr double kInstrumentedSlowdown = 1, kInstrumentedMemory = 1;
#endif

/// What a program took to its end: the CPU time of all its threads and its peak resident set.
struct Cost {
    double cpuSeconds = 0;
    double peakMiB = 0;
    bool succeeded = false;
};

/// Runs the program from a small process, so that its peak is its own rather than this one's, which holds the
/// files; stops it once it has spent `mostCPUSeconds`. Its output goes nowhere.
Cost CostOfRunning(const QStringList& command, double mostCPUSeconds)
{
    constexpr auto kLauncher = R"(
import os, resource, sys
child = os.fork()
if child == 0:
    resource.setrlimit(resource.RLIMIT_CPU, (int(sys.argv[1]), int(sys.argv[1])))
    nowhere = os.open(os.devnull, os.O_WRONLY)
    os.dup2(nowhere, 1)
    os.dup2(nowhere, 2)
    os.execv(sys.argv[2], sys.argv[2:])
_, status, usage = os.wait4(child, 0)
print(usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024, int(os.waitstatus_to_exitcode(status) == 0))
)";
    QProcess launcher;
    launcher.start("python3",
                   QStringList{"-c", kLauncher, QString::number(std::ceil(mostCPUSeconds))} + command);
    launcher.waitForFinished(-1);
    const QList<QByteArray> figures = launcher.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 3)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble(), figures[2] == "1"};
}

/// The least of a few runs, so that a busy moment of the machine counts for nothing.
Cost LeastCostOfRunning(const QStringList& command)
{
    Cost least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), true};
    for (int run = 0; run < 3; ++run) {
        const Cost cost = CostOfRunning(command, 60 * kInstrumentedSlowdown);
        least = {std::min(least.cpuSeconds, cost.cpuSeconds), std::min(least.peakMiB, cost.peakMiB),
                 least.succeeded && cost.succeeded};
    }
    return least;
}

/// The print dialog, offscreen as the driver runs it, importing the file through the Advanced panel; then
/// the rest of the scenario.
QStringList Importing(const TemporaryHome& home, const QString& path, const QString& then = {})
{
    const QString scenario =
        home.write("import.drive", ("panel Advanced\nclick KPDE 651\nfile '" + path + "'\n" + then).toUtf8());
    return {BuildPath("bin/drive"), "--home", home.path("dialog"), scenario};
}

QByteArray Job(const QByteArray& attributes)
{
    return "<?xml version='1.0'?>\n<vorn><job-template-attributes>" + attributes +
           "</job-template-attributes></vorn>";
}

/// What the export writes for a job with so many pages of the list, each with a paper of its own.
QByteArray ExportedPages(const char* list, int count)
{
    Array pages;
    for (int page = 1; page <= count; ++page) {
        const D paper{{"Size", 4}, {"Color", page % 9 + 1}, {"Type", 3}, {"Weight", 60 + page % 240}};
        pages.append(list == keys::ExceptionList
                         ? D{{"StartPage", 2 * page - 1}, {"EndPage", 2 * page - 1}, {"Stock", paper}}
                         : D{{"StartPage", 2 * page - 1}, {"Quantity", 1}, {"Stock", paper}});
    }
    return Export({{list, pages}});
}

/// The least that an exception or an insert holds.
QByteArray SmallestPages(const char* list, int count)
{
    QByteArray pages;
    for (int page = 1; page <= count; ++page) {
        const QByteArray number = QByteArray::number(page);
        pages += list == keys::ExceptionList
                     ? "<value><pages><value><lower-bound>" + number + "</lower-bound><upper-bound>" +
                           number + "</upper-bound></value></pages></value>"
                     : "<value><insert-after-page-number>" + number +
                           "</insert-after-page-number><insert-count>1</insert-count></value>";
    }
    return list == keys::ExceptionList ? "<page-overrides>" + pages + "</page-overrides>"
                                       : "<insert-sheet>" + pages + "</insert-sheet>";
}

/// A job whose attributes are as many copies of the unit as fit into the read limit.
QByteArray FilledJob(const QByteArray& head, const QByteArray& unit, const QByteArray& tail = {})
{
    const qsizetype room = read_limits::kJobTicket - Job(head + tail).size();
    return Job(head + unit.repeated(room / unit.size()) + tail);
}

/// A shell with one panel's worth of settings that have not reached the ticket yet.
class ShellWithEdits : public PanteoContext {
public:
    OSStatus Sync(PrintSession& session, bool reinitialize) override
    {
        Ticket& ticket = session.tickets[kPrintSettingsTicket];
        if (reinitialize) {
            reloaded = ticket.items();
        } else {
            for (const auto& [key, value] : edits)
                ticket.writer(creators::K).set(key, value);
        }
        return status == noErr ? PanteoContext::Sync(session, reinitialize) : status;
    }

    Dictionary edits;
    std::optional<Dictionary> reloaded;
    OSStatus status = noErr;
};

class VornFiles : public PlugInTest {
protected:
    QByteArray saved(const QString& name) const
    {
        return ReadFile(home.path(name), read_limits::kJobTicket).value_or("missing");
    }

    testing::AssertionResult playExport(const QString& scenario)
    {
        return play(scenario, [&] { status = RunModalVORNExportDialog(); });
    }
    testing::AssertionResult playImport(const QString& scenario)
    {
        return play(scenario, [&] { status = RunModalVORNImportDialog(); });
    }

    ShellWithEdits shell;
    OSStatus status = paramErr;

private:
    QScopedValueRollback<PanteoContext*> context_{gContext, &shell};
    QScopedValueRollback<float> width_{PageWidth}, length_{PageLength};
};

TEST_F(VornFiles, ExportsThePanelsLatestSettingsForTheDocumentsPage)
{
    useOptions({"--paper", "iso-a4", "--job-name", "Confidential"});
    shell.edits = {{keys::FinishingDuplex, 3},
                   {keys::JobNotesUseJobName, true},
                   {keys::JobNotesSenderName, "Ann"},
                   {keys::AccountingSystem, 3},
                   {keys::AccountingUserID, "4711"}};
    ASSERT_TRUE(playExport("file $HOME/job.xml"));

    EXPECT_EQ(status, noErr);
    EXPECT_THAT(Leaves(saved("job.xml")),
                testing::IsSupersetOf({"sides=two-sided-short-edge", "x-dimension=21000", "y-dimension=29700",
                                       "job-accounting-user-id=4711"}));
    EXPECT_FALSE(saved("job.xml").contains("Confidential"));
}

TEST_F(VornFiles, ReplacesAFileOnlyByACompleteExport)
{
    const QString path = home.write("job.xml", "old");
    QString reason;
    shell.status = kNoContextErr;
    EXPECT_EQ(VORNExportToFileAtPath(path, reason), kNoContextErr);
    EXPECT_EQ(saved("job.xml"), "old");

    shell.status = noErr;
    EXPECT_EQ(VORNExportToFileAtPath(path, reason), noErr);
    EXPECT_THAT(Leaves(saved("job.xml")), Contains("sides=one-sided"));

    EXPECT_EQ(VORNExportToFileAtPath(home.path("nowhere/job.xml"), reason), kInputOutputErr);
    EXPECT_EQ(reason, "No such file or directory");
}

TEST_F(VornFiles, ExportsAFileThatOnlyItsOwnerCanRead)
{
    const mode_t usual = umask(0);
    const QString fresh = home.path("fresh.xml"), replaced = home.write("replaced.xml", "old");
    chmod(QFile::encodeName(replaced), 0644);
    QString reason;
    for (const QString& path : {fresh, replaced}) {
        EXPECT_EQ(VORNExportToFileAtPath(path, reason), noErr);
        EXPECT_EQ(std::filesystem::status(path.toStdString()).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << path.toStdString();
    }
    umask(usual);
}

TEST_F(VornFiles, NamesTheFileThatCouldNotBeExported)
{
    shell.status = kNoContextErr;
    EXPECT_TRUE(playExport("file $HOME/job.xml\nexpect alert job.xml\nok\n"
                           "expect file $HOME/job.xml absent"));
    EXPECT_EQ(status, kNoContextErr);
}

TEST_F(VornFiles, ExportsAndImportsThroughTheChooserFilesWhoseNamesAreNoUTF8)
{
    // As the chooser shows the folder "jobs\xff": the toolkit decodes each byte that is no UTF-8 as U+FFFD.
    const QString shown = home.path(QString("jobs%1/").arg(QChar(0xFFFD)));
    const QString folder = PathFromBytes(PathBytes(home.path()) + "/jobs\xff");
    ASSERT_TRUE(MakeFolders(folder));
    shell.edits = {{keys::FinishingDuplex, 3}};
    ASSERT_TRUE(playExport("file '" + shown + "job.xml'"));
    EXPECT_EQ(status, noErr);
    EXPECT_EQ(FolderEntries(folder), QStringList{"job.xml"});

    const QString odd = PathFromBytes(PathBytes(folder) + "/job\xfe.xml");
    ASSERT_FALSE(ReplaceFile(odd, ReadFile(folder + "/job.xml", read_limits::kJobTicket).value()));
    const QString chosen = QString("file '%1job%2.xml'\n").arg(shown, QChar(0xFFFD));
    ASSERT_TRUE(playImport(chosen));
    EXPECT_EQ(shell.reloaded.value()[keys::FinishingDuplex], 3);

    // The chooser asks before it replaces such a file, as it does for any other.
    shell.edits = {{keys::FinishingDuplex, 1}};
    ASSERT_TRUE(playExport(chosen + R"(expect alert '“job\xfe.xml” already exists.')"
                                    "\ncancel"));
    EXPECT_THAT(ReadFile(odd, read_limits::kJobTicket).value_or("").toStdString(),
                HasSubstr("two-sided-short-edge"));
    ASSERT_TRUE(playExport(chosen + "press Replace"));
    EXPECT_EQ(status, noErr);
    EXPECT_THAT(ReadFile(odd, read_limits::kJobTicket).value_or("").toStdString(), HasSubstr(">one-sided<"));
}

TEST_F(VornFiles, ExportsThroughNoLinkThatAnotherUserHasPlantedInASharedFolder)
{
    const QString target = home.write("mine/job.xml", "old"), planted = home.path("shared/job.xml");
    if (!PlantForeignLink(target, planted))
        GTEST_SKIP() << "only root can give a link to another user";
    // Or a link to a folder of theirs, in which a link leads to the file.
    QDir().mkpath(home.path("theirs"));
    ASSERT_TRUE(PlantForeignLink(home.path("theirs"), home.path("shared/jobs")));
    ASSERT_EQ(symlink(PathBytes(target), PathBytes(home.path("theirs/job.xml"))), 0);
    for (const QString& path : {planted, home.path("shared/jobs/job.xml")}) {
        QString reason;
        EXPECT_EQ(VORNExportToFileAtPath(path, reason), kInputOutputErr);
        EXPECT_EQ(reason, GetPDEBundle().localized("VORNForeignLink"_key));
        EXPECT_EQ(saved("mine/job.xml"), "old");
    }
}

TEST_F(VornFiles, ImportsTheSoundFilesInTheirOrderAndNamesTheOthers)
{
    home.write("1.xml", Document("full_job.xml"));
    home.write("2.xml", "<vorn>");
    home.write("3.xml", Export({{keys::JobNotesJobName, "Second"}, {keys::JobNotesSenderName, "Ann"}}));
    home.write("4.xml", "<plist/>");
    shell.edits = {{keys::PagesToPrintFrom, 7}, {keys::FinishingDuplex, 3}};
    ASSERT_TRUE(playImport("file $HOME/1.xml $HOME/2.xml $HOME/3.xml $HOME/4.xml\n"
                           "expect alert 2.xml\nexpect alert 4.xml\nok"));

    const Dictionary items = shell.reloaded.value();
    EXPECT_EQ(items[keys::JobNotesJobName], "Second");
    EXPECT_EQ(items[keys::FinishingDuplex], 1);
    EXPECT_EQ(items[keys::FinishingOptions], 50);
    EXPECT_EQ(items[keys::JobNotesRecipient], "Sales");
    EXPECT_EQ(items[keys::PagesToPrintFrom], 7);
    EXPECT_EQ(ticket().creatorOf(keys::FinishingDuplex), "CORVANE");
}

TEST_F(VornFiles, LetsALaterFileLeaveWhatAnEarlierOneSetInsideTheNestedSettings)
{
    const auto job = [](const QByteArray& attributes) {
        return "<vorn><job-template-attributes>" + attributes + "</job-template-attributes></vorn>";
    };
    const QString first = home.write(
        "1.xml", job("<sides syntax='keyword'>two-sided-long-edge</sides>"
                     "<x-side1-image-shift syntax='integer'>254</x-side1-image-shift>"
                     "<job-save-disposition syntax='collection'>"
                     "<save-disposition syntax='keyword'>save-only</save-disposition></job-save-disposition>"
                     "<trc syntax='collection'><trc-name syntax='name'>Gamma</trc-name></trc>"
                     "<finishings syntax='1setOf'><value syntax='enum'>13</value></finishings>"));
    const QString second = home.write("2.xml", job("<sides syntax='keyword'>one-sided</sides>"));
    EXPECT_EQ(VORNImportFiles({first, second}), noErr);

    const Dictionary items = shell.reloaded.value();
    EXPECT_EQ(items[keys::FinishingDuplex], 1);
    EXPECT_EQ(items[keys::FinishingOptions], 3);
    EXPECT_EQ(items[keys::ImageShiftOptionsJob], (D{{"X1", 254}, {"FullPrecision", true}, {"Option", 1}}));
    EXPECT_EQ(items[keys::JobType], (D{{"JobType", 3}}));
    EXPECT_EQ(items[keys::FullColorOptions].dictionary().value()["FCTRC"], "Gamma");
}

TEST_F(VornFiles, WhatIsNoRegularFileOfASaneSizeIsNoJobTicket)
{
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        const QString path = home.path(Format("%d.xml", kind));
        const UnreadableFile file(kind, path, read_limits::kJobTicket);
        Dictionary items;
        QString reason;
        EXPECT_EQ(Patiently(file, [&] { return VORNImportFileAtPath(path, items, reason); }),
                  kBadFileFormatErr)
            << file.name();
        EXPECT_EQ(reason, "The file is not a Corvane job ticket.") << file.name();
        EXPECT_EQ(items, Dictionary());
    }
}

TEST_F(VornFiles, ChangesNothingAfterCancelOrWhenNoFileIsSound)
{
    const Dictionary before = ticket().items();
    EXPECT_TRUE(playImport("cancel"));
    EXPECT_TRUE(playExport("cancel"));
    EXPECT_TRUE(play("expect alert VORNNothingImported\nexpect alert gone.xml\nok", [&] {
        VORNImportFiles({home.path(), home.path("gone.xml"), home.write("other.xml", "<plist/>")});
    }));
    EXPECT_EQ(ticket().items(), before);
    EXPECT_EQ(shell.reloaded, std::nullopt);
    EXPECT_EQ(VORNImportMergeIntoJobTicket(nullptr, {}), paramErr);
}

TEST_F(VornFiles, DumpsTheMergedItemsWithoutTheirSecrets)
{
    const Dictionary jobType{
        {"JobType", 3}, {"SecurePrintPassword", "secret"}, {"SavedJobLocation", "ftp://ann:secret@host/"}};
    testing::internal::CaptureStderr();
    VORNImportMergeIntoJobTicket(&session, {{keys::JobType, jobType},
                                            {keys::InsertList, Array{D{{keys::JobType, jobType}}}},
                                            {keys::AccountingUserID, "secret"},
                                            {keys::AccountingAccountID, "secret"}});
    const std::string dump = testing::internal::GetCapturedStderr();
    EXPECT_THAT(dump, HasSubstr("com.corvane.print.JobType\n{JobType = 3;"));
    EXPECT_THAT(dump, Not(HasSubstr("secret")));
    EXPECT_EQ(ticket()[keys::JobType], jobType);
}

TEST_F(VornFiles, ImportCostsInProportionToTheBytesOfTheFile)
{
    for (const char* list : {keys::ExceptionList, keys::InsertList}) {
        const QByteArray one = ExportedPages(list, 1), many = ExportedPages(list, 5000);
        const Cost importingOne = LeastCostOfRunning(Importing(home, home.write("one.xml", one)));
        const Cost importingMany = LeastCostOfRunning(Importing(home, home.write("many.xml", many)));
        const Cost reading = LeastCostOfRunning({"/usr/bin/xmllint", "--noout", home.path("many.xml")});
        ASSERT_TRUE(importingOne.succeeded && importingMany.succeeded && reading.succeeded) << list;

        // About ten bytes for each byte that the pages add, and at most four times what another program takes
        // to read them.
        const double addedMiB = static_cast<double>(many.size() - one.size()) / (1 << 20);
        EXPECT_LT(importingMany.peakMiB - importingOne.peakMiB, 16 * kInstrumentedMemory * addedMiB) << list;
        EXPECT_LT(importingMany.cpuSeconds - importingOne.cpuSeconds,
                  5 * kInstrumentedSlowdown * reading.cpuSeconds)
            << list;
    }
}

TEST_F(VornFiles, ImportsOrRefusesEveryFileWithinTheReadLimitInAGibibyteAndFourSeconds)
{
    QByteArray names;
    for (int name = 0; names.size() < read_limits::kJobTicket - 100; ++name)
        names += "<n" + QByteArray::number(name, 36) + "/>";
    QByteArray declarations = "<?xml version='1.0'?>\n<!DOCTYPE vorn [";
    for (int name = 0; declarations.size() < read_limits::kJobTicket - 100; ++name)
        declarations += "<!ENTITY e" + QByteArray::number(name, 36) + " ''>";
    // As many exported exceptions as fit into the read limit; their page numbers grow longer towards the end.
    const double bytesOfAPage = static_cast<double>(ExportedPages(keys::ExceptionList, 10'001).size() -
                                                    ExportedPages(keys::ExceptionList, 1).size()) /
                                10'000;
    const int exportedPages =
        static_cast<int>(0.98 * static_cast<double>(read_limits::kJobTicket) / bytesOfAPage);

    const QString crowded = bundle.localized("VORNTooManyNodesOrNames"_key);
    const QString tooManyPages = bundle.format("VORNTooManySpecialPages"_key, QLocale().toString(50'000));
    const std::tuple<const char*, QByteArray, QString> files[] = {
        {"empty elements", FilledJob("", "<a/>"), crowded},
        {"elements between blanks", FilledJob("", "<a/> "), crowded},
        {"comments in a text", FilledJob("<job-name syntax='name'>", "<!---->", "</job-name>"), crowded},
        {"the values of a set",
         FilledJob("<finishings syntax='1setOf'>", "<value syntax='enum'>13</value>", "</finishings>"),
         crowded},
        {"the smallest exceptions",
         FilledJob("<page-overrides>", SmallestPages(keys::ExceptionList, 1), "</page-overrides>"), crowded},
        {"different names", Job(names), crowded},
        {"declarations", declarations + "]>" + Job(""), crowded},
        {"one special page too many",
         Job(SmallestPages(keys::ExceptionList, 25'000) + SmallestPages(keys::InsertList, 25'001)),
         tooManyPages},
        {"the most exceptions", Job(SmallestPages(keys::ExceptionList, 50'000)), "50000"},
        {"the most inserts", Job(SmallestPages(keys::InsertList, 50'000)), "50000"},
        {"exported exceptions", ExportedPages(keys::ExceptionList, exportedPages),
         QString::number(exportedPages)},
    };
    for (const auto& [shape, xml, outcome] : files) {
        ASSERT_LE(xml.size(), read_limits::kJobTicket) << shape;
        const QString path = home.write("job.xml", xml);
        // An alert that names the reason, or the pages in the list of Special Pages.
        const QString then = outcome.front().isDigit()
                                 ? "panel SpecialPagesTitle\nexpect KPDE 1000 rows " + outcome
                                 : "expect alert '" + outcome + "'\nok";
        const Cost cost = CostOfRunning(Importing(home, path, then), 4 * kInstrumentedSlowdown);
        EXPECT_TRUE(cost.succeeded) << shape;
        EXPECT_LT(cost.cpuSeconds, 4 * kInstrumentedSlowdown) << shape;
        EXPECT_LT(cost.peakMiB, 1024 * kInstrumentedMemory) << shape;
    }
}

TEST_F(VornFiles, DumpsEachMergedItemOnItsOwnLinesWhateverItsValueHolds)
{
    // Each a line feed of its own kind, or another control character.
    const QString forged = QString("a\nforged\r\t\x1b[2J\x7f") + QChar(0x85) + QChar(0x9f) + QChar(0x2028) +
                           QChar(0x2029) + QChar(0) + "end";
    const QString escaped = R"(a\nforged\r\t\x1b[2J\x7f\u0085\u009f\u2028\u2029\x00end)";
    testing::internal::CaptureStderr();
    VORNImportMergeIntoJobTicket(&session, {{keys::JobNotesMessage, forged},
                                            {keys::JobType, D{{forged, forged}}},
                                            {keys::InsertList, Array{forged, "plain"}}});
    const std::string dump = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QString::fromStdString(dump), QString(keys::JobNotesMessage) + '\n' + escaped + '\n' +
                                                keys::JobType + "\n{" + escaped + " = " + escaped + "}\n" +
                                                keys::InsertList + "\n(" + escaped + ", plain)\n");
    EXPECT_EQ(ticket()[keys::JobNotesMessage], forged);
}

} // namespace
} // namespace corvane
