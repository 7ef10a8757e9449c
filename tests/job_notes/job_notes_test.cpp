#include "common/keys.h"
#include "job_notes/job_notes_context.h"
#include "platform/property_list.h"
#include "platform/system.h"
#include "platform/text.h"
#include "support/dialog_fixture.h"

#include <sys/stat.h>

#include <filesystem>

namespace corvane {
namespace {

using JobNotesPanel = WholeDialogTest;

TEST(JobNotesTicket, AutomaticNamesAreTheLoginNameAndEmptyMessagesAreRemoved)
{
    Ticket ticket({{keys::JobNotesMessage, "Old"}, {keys::JobNotesSenderName, "Old"}});
    const JobNotesContext notes{
        .senderName = {true, "Typed earlier"}, .recipientName = {false, "Grace"}, .sheetMessage = "Fragile"};
    WriteJobNotes(ticket, notes, std::nullopt);
    EXPECT_EQ(ticket[keys::JobNotesSenderName], Value("Old"));

    WriteJobNotes(ticket, notes, "ada");
    EXPECT_EQ(ticket.items(), (Dictionary{{keys::JobNotesUseJobName, true},
                                          {keys::JobNotesJobName, "ada"},
                                          {keys::JobNotesSenderUseLoginName, true},
                                          {keys::JobNotesSenderName, "ada"},
                                          {keys::JobNotesRecipientUseLoginName, false},
                                          {keys::JobNotesRecipient, "Grace"},
                                          {keys::JobNotesSheetMessage, "Fragile"}}));
}

TEST_F(JobNotesPanel, ShowsTheTicketsNotesAndGoesBackToAutomaticNames)
{
    const Dictionary notes{{keys::JobNotesUseJobName, false},
                           {keys::JobNotesJobName, "Report"},
                           {keys::JobNotesSenderUseLoginName, false},
                           {keys::JobNotesSenderName, "Ada"},
                           {keys::JobNotesRecipient, "someone else"},
                           {keys::JobNotesSheetMessage, "Fragile"},
                           {keys::JobNotesMessage, 7},
                           {keys::JobNotesAdditionalInfo, "Order 12"}};
    ASSERT_TRUE(drive(R"(
        panel JobNotes
        expect Kshl 2001 is Report
        expect Kshl 2002 is Ada
        expect Kshl 2003 is UseLoginName
        expect Kshl 2004 is Fragile
        expect Kshl 2005 is ""
        expect Kshl 2010 is "Order 12"
        choose Kshl 2001 UseJobName
        type Kshl 2002 ""
        type Kshl 2004 ""
        ok
    )",
                      notes));
    EXPECT_EQ(printed[keys::JobNotesUseJobName], Value(true));
    EXPECT_EQ(printed[keys::JobNotesSenderUseLoginName], Value(true));
    EXPECT_EQ(printed[keys::JobNotesSenderName].string(), ConsoleUserName());
    EXPECT_FALSE(printed.contains(keys::JobNotesSheetMessage));
}

TEST_F(JobNotesPanel, ReturnBreaksTheLineWithinTheLimitAndDoesNotPrint)
{
    const QString tooLong(1001, u'x');
    ASSERT_TRUE(drive(Format(R"(
        panel JobNotes
        type Kshl 2004 Top
        key Return
        keys secret
        paste Kshl 2005 %@
        key Return
        paste Kshl 2010 %@
        paste Kshl 2003 %@
        expect beeps 4
        ok
    )",
                             tooLong, tooLong, tooLong)));
    EXPECT_EQ(printed[keys::JobNotesSheetMessage], Value("Top\nsecret"));
    EXPECT_EQ(printed[keys::JobNotesMessage], Value(tooLong.left(1000)));
    EXPECT_EQ(printed[keys::JobNotesAdditionalInfo], Value(tooLong.left(255)));
    EXPECT_EQ(printed[keys::JobNotesRecipient], Value(tooLong.left(255)));
}

TEST_F(JobNotesPanel, EachNameHasItsOwnHistoryOfTen)
{
    const QStringList earlier = QString("j i h g f e d c b a").split(' ');
    const QString file = home.write("config/com.corvane.print.inputhistory.plist",
                                    PropertyListXML(Dictionary{{"jobNotesJobName", ArrayOf(earlier)}}));
    ASSERT_TRUE(drive("panel JobNotes\ntype Kshl 2001 Report\ntype Kshl 2003 Grace\nok"));
    EXPECT_EQ(ReadPropertyList(file, read_limits::kSettings),
              Value(Dictionary{{"jobNotesJobName", ArrayOf(QStringList{"Report"} + earlier.first(9))},
                               {"jobNotesRecipientName", ArrayOf({"Grace"})}}));

    ASSERT_TRUE(drive("panel JobNotes\nchoose Kshl 2001 b\nchoose Kshl 2003 Grace\nok"));
    EXPECT_EQ(printed[keys::JobNotesJobName], Value("b"));
    EXPECT_EQ(printed[keys::JobNotesRecipient], Value("Grace"));
}

TEST_F(JobNotesPanel, PreferencesAreStoredOnlyByOKAndKeepWhatWasTyped)
{
    const QString file = home.write("config/com.corvane.print.jobnotes.plist",
                                    PropertyListXML(Dictionary{{"useLoginNameAsSenderName", 0}}));
    ASSERT_TRUE(drive(R"(
        panel JobNotes
        type Kshl 2001 Report
        type Kshl 2005 "Load blue paper"
        click Kshl 2006
        expect Kjnp 9000 checked
        expect Kjnp 9001 unchecked
        click Kjnp 9000
        press Help
        expect text "filled in automatically"
        close
        cancel
        click Kshl 2006
        expect Kjnp 9000 checked
        click Kjnp 9002
        ok
        expect Kshl 2001 is Report
        expect Kshl 2002 is UseLoginName
        expect Kshl 2005 is "Load blue paper"
    )"));
    EXPECT_EQ(ReadPropertyList(file, read_limits::kSettings),
              Value(Dictionary{{"useDocumentNameAsJobName", 1},
                               {"useLoginNameAsSenderName", 0},
                               {"useLoginNameAsRecipientName", 0}}));
}

TEST_F(JobNotesPanel, WhatIsTypedAndThePreferencesAreKeptForTheUserAlone)
{
    // A history that an earlier version left readable by all.
    const QString history = home.write("config/com.corvane.print.inputhistory.plist",
                                       PropertyListXML(Dictionary{{"jobNotesSenderName", Array{"Ann"}}}));
    chmod(PathBytes(history), 0644);
    ASSERT_TRUE(drive(R"(
        panel JobNotes
        type Kshl 2001 Report
        click Kshl 2006
        click Kjnp 9002
        ok
        ok
    )"));
    for (const QString& file : {history, home.path("config/com.corvane.print.jobnotes.plist")}) {
        EXPECT_EQ(std::filesystem::status(file.toStdString()).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file.toStdString();
    }
    EXPECT_THAT(ReadFile(history, read_limits::kSettings).value_or("").toStdString(),
                testing::HasSubstr("Report"));
}

} // namespace
} // namespace corvane
