/*
 * Registers a one-folder help book written under the test's home, then asks for its pages by path
 * and by anchor. The requests that should succeed run as hooks which the script triggers with
 * `call`, so help opens while the sample dialog is up. Requests that should fail are made
 * directly, with no dialog playing.
 */
#include "platform/help.h"

#include "drive/screen.h"
#include "platform/property_list.h"
#include "platform/sample_dialog.h"

#include <QDialog>
#include <QScrollBar>
#include <QTextBrowser>

namespace corvane {
namespace {

class HelpTest : public SampleDialogTest {
protected:
    HelpTest()
    {
        const Dictionary info{{"CFBundleHelpBookName", "Book"}, {"CFBundleHelpBookFolder", "help"}};
        home.write("B/Contents/Info.plist", PropertyListXML(info));
        home.write("B/Contents/Resources/help/index.htm", "<p>Start page</p>");
        home.write("B/Contents/Resources/help/how_to/fold.html", "<p>Folding</p>");
        home.write("B/Contents/Resources/help/how_to/long.htm",
                   QByteArray("<p>Filler</p>").repeated(100) + "<p><a name=\"end\">Stapling</a></p>");
        // Lies beside the book's folder rather than in it, so "../outside.htm" names a real file
        // that must still be refused.
        home.write("B/Contents/Resources/outside.htm", "<p>No page</p>");
        EXPECT_EQ(RegisterHelpBook(Bundle::open(home.path("B"))), noErr);
    }
};

TEST_F(HelpTest, OpensBesideAModalWindowWhateverTheLetterCase)
{
    hooks["help"] = [] { EXPECT_EQ(GotoHelpPage("Book", "How_To/FOLD.html"), noErr); };
    EXPECT_TRUE(playOnWindow(R"(
        call help
        expect window Book
        expect text Folding
        press Contents
        expect text "Start page"
        press Back
        expect text Folding
        key Escape
        call help
        press Close
        ok)"));
    EXPECT_EQ(seen, QStringList{"ok  "});
}

TEST_F(HelpTest, AnAnchorIsFoundAndScrolledTo)
{
    hooks["help"] = [] { EXPECT_EQ(LookupHelpAnchor("Book", "end"), noErr); };
    hooks["scrolled"] = [] {
        const QScrollBar* bar = RequireFrontWindow().findChild<QTextBrowser*>()->verticalScrollBar();
        // The anchor follows a hundred filler paragraphs, so finding it must move the bar past its
        // middle. A page left at the top gives 0 and fails.
        EXPECT_GT(bar->value(), bar->maximum() / 2);
    };
    EXPECT_TRUE(playOnWindow("call help \n expect text Stapling \n call scrolled"));
}

TEST_F(HelpTest, WhatTheBookLacksOpensNothing)
{
    EXPECT_EQ(GotoHelpPage("Book", "missing.htm"), kFileNotFoundErr);
    EXPECT_EQ(GotoHelpPage("Book", "../outside.htm"), kFileNotFoundErr);
    EXPECT_EQ(GotoHelpPage("No Book", {}), kFileNotFoundErr);
    // "en" is only the beginning of the anchor "end", and a partial match must not count.
    EXPECT_EQ(LookupHelpAnchor("Book", "en"), kFileNotFoundErr);
    EXPECT_FALSE(FrontWindow());
}

} // namespace
} // namespace corvane
