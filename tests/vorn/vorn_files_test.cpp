#include "vorn_support.h"

#include "model/page_globals.h"
#include "shell/panteo.h"
#include "support/plugin_fixture.h"
#include "vorn/vorn_dialogs.h"
#include "vorn/vorn_files.h"

#include <QScopedValueRollback>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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

} // namespace
} // namespace corvane
