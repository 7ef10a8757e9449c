/*
 * Puts something unreadable where a bundle's Info.plist, strings, form and help page belong, and
 * checks that opening the bundle fails and that the later lookups fall back or report the thing as
 * not found.
 */
#include "platform/bundle.h"

#include "platform/help.h"
#include "platform/property_list.h"
#include "platform/window.h"
#include "support/test_support.h"

namespace corvane {
namespace {

constexpr auto kInfo = "Contents/Info.plist";

TEST(Bundle, AFileThatIsNoRegularFileOfASaneSizeIsTakenForMissing)
{
    const Dictionary info{{"CFBundleIdentifier", "com.example.sample"},
                          {"CFBundleHelpBookName", "Book"},
                          {"CFBundleHelpBookFolder", "help"}};
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        const TemporaryHome home;
        // Without a readable Info.plist there is no bundle at all, so the other three files are
        // tried in a second bundle whose own Info.plist is good.
        const UnreadableFile badInfo(kind, home.path("Bad/") + kInfo, read_limits::kResource);
        EXPECT_FALSE(Patiently(badInfo, [&] { return Bundle::open(home.path("Bad")); })) << badInfo.name();

        home.write(QString("Good/") + kInfo, PropertyListXML(info));
        const QString resources = home.path("Good/Contents/Resources/");
        const UnreadableFile strings(kind, resources + "Localizable.strings", read_limits::kResource);
        const UnreadableFile form(kind, resources + "Sample.nib/Sample.ui", read_limits::kResource);
        const UnreadableFile page(kind, resources + "help/index.htm", read_limits::kResource);
        const Bundle bundle = Bundle::open(home.path("Good"));
        ASSERT_TRUE(bundle);
        EXPECT_EQ(Patiently(strings, [&] { return bundle.localized("OK"_key, "fallback"); }), "fallback");
        EXPECT_EQ(Patiently(form, [&] { return NibWindow(bundle, "Sample", "Sample").status(); }),
                  kWindowNotFoundErr);
        // Registering succeeds although the help page is unreadable already; the error comes when
        // an anchor is looked up in it.
        EXPECT_EQ(RegisterHelpBook(bundle), noErr);
        EXPECT_EQ(Patiently(page, [&] { return LookupHelpAnchor("Book", "a"); }), kFileNotFoundErr);
    }
}

} // namespace
} // namespace corvane
