// What a preference file that cannot be written has not kept is told in the window, once for each action,
// and the job still prints as it was set up.

#include "platform/property_list.h"
#include "support/dialog_fixture.h"

#include <QDir>

namespace corvane {
namespace {

class UnkeptPreferences : public WholeDialogTest {
protected:
    /// A folder in a file's place cannot be replaced, not even by root.
    void block(const QString& file) const { ASSERT_TRUE(QDir().mkpath(home.path("config/" + file))); }
};

TEST_F(UnkeptPreferences, AreToldOnceForEachActionAndTheJobStillPrints)
{
    block("com.corvane.print.stocklibrary");
    block("com.corvane.print.inputhistory.plist");
    // The new paper goes into two files, and so does each box that keeps what was typed into it; the
    // alert after each action names each thing once.
    ASSERT_TRUE(drive(R"(
        choose KPDE 107 SetupStockLibrary
        choose KPDE 27101 "My Paper List"
        press New...
        type KPDE 22060 Card
        ok
        expect alert "Not stored: the named papers ("
        expect alert "Not stored: what you typed ("
        ok
        row KPDE 27100 Card
        ok
        expect alert "Not stored: the columns and the selection of the named-paper list ("
        ok
        expect KPDE 106 shows Card
        panel JobNotes
        type Kshl 2001 "Annual report"
        type Kshl 2002 Ada
        type Kshl 2010 "Order 12"
        ok
        expect alert "Not stored: what you typed ("
        expect alert "Not Kept Advice"
        ok
        expect closed
    )")) << log.data();
    EXPECT_EQ(printed["com.corvane.print.JobLevelStock"].dictionary().value_or(Dictionary())["CustomName"],
              "Card");
    EXPECT_THAT(PropertyListXML(printed).toStdString(), testing::HasSubstr("Annual report"));
}

} // namespace
} // namespace corvane
