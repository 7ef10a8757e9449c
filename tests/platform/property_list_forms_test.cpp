/*
 * Feeds the property list parser unusual but valid XML, awkward texts, document types with
 * entities, and misplaced elements. Valid spellings must give equal values, while a fault gives an
 * empty Value for the whole list, never a partial one.
 */
#include "platform/property_list.h"
#include "support/test_support.h"

#include <QStringEncoder>

namespace corvane {
namespace {

TEST(PropertyListForms, AnyWellFormedSpellingReadsAlike)
{
    const Value expected = Dictionary{{"ü", Array{"<a> b", " ", "", -7, true}}};
    const QString list =
        "<plist><dict><key>ü</key><array><string>&lt;a> b</string><string> </string><string/>"
        "<integer>-7</integer><true/></array></dict></plist>";
    // The only letter beyond ASCII is ü, which Latin-1 can hold, so one list serves for all the
    // encodings. The last form also splits a string into CDATA, a comment and plain text, which
    // must join to "<a> b", while the string of one space must survive.
    const QByteArray forms[] = {
        "\xEF\xBB\xBF" + list.toUtf8(),
        "<!DOCTYPE plist PUBLIC '-//Any//EN' 'http://127.0.0.1:1/list.dtd'>" + list.toUtf8(),
        "<?xml version='1.0' encoding='ISO-8859-1'?>" + list.toLatin1(),
        QStringEncoder(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom).encode(list),
        "<plist version='1.0'>\r\n <dict> <!-- note --> <key>&#xFC;</key>\r\n <array >"
        "<string><![CDATA[<a>]]> <!-- note -->b</string> <string> </string> <string></string>"
        "<integer> -7\n</integer><?note?><true></true></array></dict></plist>\r\n",
    };
    for (const QByteArray& xml : forms)
        EXPECT_EQ(ParsePropertyList(xml), expected) << xml.toStdString();
}

TEST(PropertyListForms, OddAndVeryLongTextsComeBackWhole)
{
    // XML parsers turn a bare carriage return and line feed into a line feed, so the pair survives
    // only if written in escaped form. The byte order mark is part of its text here, and the data
    // is 12 MiB long.
    const Value list = Array{"\t two\r\nlines ", QString("&lt; ]]> Büro 📄\n").repeated(5000),
                             QString(QChar::ByteOrderMark) + "a", QByteArray(12 << 20, 'f')};
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(ParsePropertyList(PropertyListXML(list)) == list);
}

TEST(PropertyListForms, NoEntityIsExpandedOrSilentlyDropped)
{
    const TemporaryHome home;
    const QString dtd = home.write("list.dtd", "<!ENTITY e 'text'>");
    // The entity is declared in an outside file, through a parameter entity, and in the document
    // itself. Neither "atext" nor a bare "a" is acceptable.
    for (const QString& doctype : {"SYSTEM '" + dtd + "'", "[<!ENTITY % p SYSTEM '" + dtd + "'> %p;]",
                                   QString("[<!ENTITY e 'text'>]")}) {
        const QString xml = "<!DOCTYPE plist " + doctype + "><plist><string>a&e;</string></plist>";
        EXPECT_EQ(ParsePropertyList(xml.toUtf8()), Value()) << qPrintable(doctype);
    }
}

TEST(PropertyListForms, AnElementOutOfPlaceSpoilsTheList)
{
    for (const char* xml :
         {"", "<true/>", "<plist><key>a</key></plist>", "<plist><plist><true/></plist></plist>",
          "<plist><array><key>a</key></array></plist>", "<plist><dict><key><true/></key></dict></plist>",
          "<plist><dict><key>a</key><key>b</key><true/></dict></plist>"}) {
        QString error;
        EXPECT_EQ(ParsePropertyList(xml, &error), Value()) << xml;
        EXPECT_THAT(error.toStdString(), testing::StartsWith("line 1: "));
    }
}

} // namespace
} // namespace corvane
