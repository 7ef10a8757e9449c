#include "platform/property_list.h"
#include "support/test_support.h"

namespace corvane {
namespace {

/// A blank line at the end changes nothing in XML, but the list is then no longer in our own form.
TEST(PropertyListForms, OurOwnReadsLikeAnyOtherHoweverItIsDamaged)
{
    const Dictionary list{
        {"a<&>", Array{true, false, -7, "", "\t two\r\nlines ", "&lt; ]]> Büro 📄", Array()}},
        {"b", Dictionary{{"b", "b"}, {"", Dictionary()}}},
    };
    const QByteArray xml = PropertyListXML(list);
    EXPECT_EQ(ParsePropertyList(xml), Value(list));

    for (qsizetype i = 0; i < xml.size(); ++i) {
        for (const char* damage :
             {"", "<", ">", "&", "&amp;", "\t", "\r", "\n", "\x01", "\xff", "\xef\xbb\xbf", "9"}) {
            const QByteArray damaged = QByteArray(xml).replace(i, 1, damage);
            ASSERT_EQ(ParsePropertyList(damaged), ParsePropertyList(damaged + '\n')) << damaged.toStdString();
        }
    }
}

} // namespace
} // namespace corvane
