/*
 * Tests the Value type's conversions and comparison, then the writing and parsing of property
 * lists, partly against Python's plistlib as an independent reader and writer. Most parser tests
 * either send a value through PropertyListXML() and back or hand the parser faulty XML. A list
 * with a fault must come back as an empty Value, with the reason in the error string. Input that
 * is cut short, deeply nested, crowded with attributes or full of entities is held to the same
 * rule.
 */
#include "platform/property_list.h"
#include "platform/xml_scan.h"

#include "support/test_support.h"

#include <QStringEncoder>

#include <limits>

namespace corvane {
namespace {

Value Parse(const QByteArray& content, QString* error = nullptr)
{
    return ParsePropertyList("<plist>" + content + "</plist>", error);
}

TEST(Value, GivesNothingForAnotherTypeOrANumberThatDoesNotFit)
{
    // The two numbers lie one step outside the range of int. Neither a boolean nor a string of
    // digits counts as an integer.
    for (const Value& value : Array{true, "1", 2147483648, -2147483649, Array{1}, Value()})
        EXPECT_FALSE(value.integer()) << Describe(value).toStdString();
    EXPECT_EQ(Value(-2147483648).integer(), std::numeric_limits<int>::min());
    EXPECT_FALSE(Value(1).boolean());
    EXPECT_FALSE(Value(QByteArray("a")).string());
    EXPECT_EQ(Value(3).real(), 3.0);
    // Only strings directly in the array are taken: the number is skipped, and "b" in the inner
    // array is not reached.
    EXPECT_EQ(StringsOf(Array{"a", 1, Array{"b"}, "c"}), (QStringList{"a", "c"}));
}

TEST(Value, ReadsARealAsAnIntegerTowardZeroOrNotAtAll)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The fraction is cut off before the range is checked, so 2147483647.9 still fits an int. Two
    // to the power of 63 is one more than the largest 64-bit integer, while its negative is
    // exactly the smallest, so only the latter converts.
    const std::tuple<double, std::optional<int>, std::optional<std::int64_t>> cases[] = {
        {120.0, 120, 120},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {-0.5, 0, 0},
        {2147483647.9, 2147483647, 2147483647},
        {-2147483648.9, -2147483648, -2147483648},
        {2147483648.0, std::nullopt, 2147483648},
        {-2147483649.0, std::nullopt, -2147483649},
        {0x1p63, std::nullopt, std::nullopt},
        {-0x1p63, std::nullopt, std::numeric_limits<std::int64_t>::min()},
        {1e300, std::nullopt, std::nullopt},
        {kInfinity, std::nullopt, std::nullopt},
        {-kInfinity, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
    };
    for (const auto& [real, integer, integer64] : cases) {
        EXPECT_EQ(Value(real).integer(), integer) << real;
        EXPECT_EQ(Value(real).integer64(), integer64) << real;
    }
    EXPECT_EQ(Value(2.5).real(), 2.5);
    const Value weight = Dictionary{{"Weight", 120.0}};
    // The value can be read as the integer 120, but it must keep its type when written, since 120
    // and 120.0 are not equal as Values.
    EXPECT_EQ(ParsePropertyList(PropertyListXML(weight)), weight) << "still written as a real";
}

TEST(Value, ComparesByContentAndCopiesAreIndependent)
{
    const Value original = Dictionary{{"list", Array{1, 2}}, {"name", "a"}};
    Dictionary copy = *original.dictionary();
    // An equal array built anew leaves the dictionaries equal, so contents are compared, not
    // identity. Replacing 2 by 2.0 is enough to make them differ.
    copy.set("list", Array{1, 2});
    EXPECT_EQ(Value(copy), original);
    copy.set("list", Array{1, 2.0});
    EXPECT_NE(Value(copy), original);
    // Setting an empty Value removes the key instead of storing nothing under it.
    copy.set("name", {});
    EXPECT_FALSE(copy.contains("name"));
    // The original still has its name and its integers after all the changes to the copy.
    EXPECT_EQ(Describe(original), "{list = (1, 2); name = a}");
}

class PlistlibTest : public testing::Test {
protected:
    /// Runs the statement with `sample` holding what ours does.
    static ToolResult python(const QString& statement, const QByteArray& input = {})
    {
        // This Python sample and the C++ `sample` below describe the same data and must be changed
        // together. The string is raw, so it is Python that reads the escapes in it.
        const QString prelude = R"(
import datetime, plistlib, sys
sample = {"a <&> key": " two\n\tlines ]]> \"\u00e9\U0001F600' ", "": "", "flags": [True, False],
          "integers": [0, -2**31, 2**63 - 1], "reals": [0.1, 1.0, -1e-300, 1 / 3],
          "data": bytes(100) + b"\xff", "date": datetime.datetime(2024, 2, 29, 23, 59, 58),
          "nested": [[], {}, {"x": [1]}]}
)";
        return RunTool("python3", {"-c", prelude + statement}, input);
    }

    // The date is given two hours ahead of UTC: 01:59:58 on 1 March is 23:59:58 on 29 February,
    // the moment that Python's sample holds. It matches only if writing converts to UTC.
    const Value sample = Dictionary{
        {"a <&> key", " two\n\tlines ]]> \"é😀' "},
        {"", ""},
        {"flags", Array{true, false}},
        {"integers", Array{0, -2147483648, std::numeric_limits<long>::max()}},
        {"reals", Array{0.1, 1.0, -1e-300, 1.0 / 3}},
        {"data", QByteArray(100, '\0').append('\xFF')},
        {"date", QDateTime({2024, 3, 1}, {1, 59, 58}, Qt::OffsetFromUTC, 7200)},
        {"nested", Array{Array(), Dictionary(), Dictionary{{"x", Array{1}}}}},
    };
};

// Python reads our XML from its standard input, and a failed assert ends it with a nonzero exit
// code. By default plistlib.dumps sorts the keys, so the order in which ours are written does not
// matter.
TEST_F(PlistlibTest, ReadsOurs)
{
    // Compared as written anew, since 1, 1.0 and True are all equal to Python.
    const ToolResult result =
        python("assert plistlib.dumps(plistlib.loads(sys.stdin.buffer.read())) == plistlib.dumps(sample)",
               PropertyListXML(sample));
    EXPECT_EQ(result.exitCode, 0) << result.errors.data();
}

TEST_F(PlistlibTest, WritesWhatWeRead)
{
    const QByteArray theirs = python("sys.stdout.buffer.write(plistlib.dumps(sample))").output;
    EXPECT_EQ(ParsePropertyList(theirs), sample);
    // Neither writer puts more than one attribute on an element.
    for (const QByteArray& xml : {theirs, PropertyListXML(sample)}) {
        // The number is how many attributes an element may have before it counts as crowded. The
        // version on the plist element exceeds 0 but not 1.
        EXPECT_TRUE(HasCrowdedElement(xml, 0));
        EXPECT_FALSE(HasCrowdedElement(xml, 1));
    }
}

TEST(PropertyList, KeepsCarriageReturnsAndDropsWhatXMLCannotCarry)
{
    // The NUL is added as a QChar because a C string would end there. The lone surrogate and
    // U+FFFF are no XML characters either, while the emoji, a proper surrogate pair, must stay.
    // The text serves as key and value, so both are filtered.
    const QString text = QString("a\r\n\x01") + QChar(0) + QChar(0xD800) + "😀" + QChar(0xFFFF);
    EXPECT_EQ(ParsePropertyList(PropertyListXML(Dictionary{{text, text}})),
              Value(Dictionary{{"a\r\n😀", "a\r\n😀"}}));
}

TEST(PropertyList, ADateKeepsWholeSecondsAndIsWrittenAsItWasRead)
{
    // Fractions of a second are cut off, not rounded: .750 leaves 58. In the second case 0.58 of a
    // minute is 34.8 seconds, which gives 34.
    const std::pair<QByteArray, QTime> cases[] = {
        {"2024-02-29T23:59:58.750Z", {23, 59, 58}},
        // Decimals of a minute.
        {"2024-02-29T23:59,58Z", {23, 59, 34}},
    };
    for (const auto& [text, time] : cases) {
        const Value date = ParsePropertyList("<plist><date>" + text + "</date></plist>");
        EXPECT_EQ(date, QDateTime({2024, 2, 29}, time, Qt::UTC)) << text.data();
        EXPECT_EQ(ParsePropertyList(PropertyListXML(date)), date) << text.data();
    }
}

TEST(PropertyList, OneFaultSpoilsTheWholeListAndIsExplained)
{
    // Each content is placed inside a plist element by Parse(), so "</plist><plist>" closes that
    // element and opens a second root. The integer is one above the 64-bit maximum, 2023 had no 29
    // February, and the byte after \xC3 does not continue a UTF-8 character. The hundred thousand
    // arrays must end in an error message, not in an exhausted stack.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "not a property list"},
        {"<true/><true/>", "not a property list"},
        {"<array><true/><integer>1.5</integer></array>", "bad integer"},
        {"<integer>9223372036854775808</integer>", "bad integer"},
        {"<real>1,5</real>", "bad real"},
        {"<date>2023-02-29T00:00:00Z</date>", "bad date"},
        {"<data>AA*A</data>", "bad data"},
        {"<dict><true/></dict>", "value without a key"},
        {"<dict><key>a</key></dict>", "key without a value"},
        {"<array>\n<set/></array>", "line 2: unknown element set"},
        {"<string>a<true/></string>", "line 1"},
        {"<string>\xC3\x28</string>", "line 1"},
        {"<true/></plist><plist>", "line 1"},
        {QByteArray("<array>").repeated(100'000), "nested too deeply"},
        {"<array" + XMLAttributes(17) + "/>", "more attributes than a property list has"},
        {"<array" + XMLAttributes(400'000) + "/>", "more attributes than a property list has"},
    };
    for (const auto& [content, reason] : cases) {
        QString error;
        EXPECT_EQ(Parse(content, &error), Value()) << content.left(60).data();
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(reason.toStdString()));
    }
}

TEST(PropertyList, ReadsTextLikeACrowdedTagInEveryEncodingThatTheParserReads)
{
    // As a real element, a tag with 20 attributes would be refused. Here it stands only in CDATA
    // and in a comment, where it is mere text and must not count.
    const QString tag = "<x" + XMLAttributes(20) + "/>";
    const QString list =
        "<?xml version=\"1.0\" encoding=\"%1\"?>\n<plist version=\"1.0\"><dict><key>Notes é</key>"
        "<string><![CDATA[" +
        tag + "]]></string><!-- " + tag + " --></dict></plist>";
    QStringEncoder latin1(QStringEncoder::Latin1),
        utf16(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    // The check for crowded tags has to follow the file's encoding as the parser does, including
    // the less common names for Latin-1 and UTF-16 with two bytes to a character.
    const QByteArray files[] = {
        list.arg("UTF-8").toUtf8(),
        latin1(list.arg("ISO-LATIN-1")),
        latin1(list.arg("l1")),
        utf16(list.arg("UTF-16")),
    };
    // Shown in hex because the zero bytes of UTF-16 would cut the message short.
    for (const QByteArray& xml : files)
        EXPECT_EQ(ParsePropertyList(xml), Value(Dictionary{{"Notes é", tag}})) << xml.left(60).toHex().data();
}

TEST(PropertyList, AFileThatIsCutShortIsNoList)
{
    // Without trimmed(), the last cut could take off just a final line break and leave a complete
    // list.
    const QByteArray whole = PropertyListXML(Dictionary{{"a", Array{1, "b"}}, {"c", true}}).trimmed();
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_EQ(ParsePropertyList(whole.left(length)), Value()) << length;
}

TEST(PropertyList, EntitiesNeitherReadFilesNorExhaustTheMemory)
{
    const TemporaryHome home;
    // Reads a list whose only string refers to e9, which the given declarations must define.
    const auto expand = [](const QString& entities) {
        const QString xml = "<!DOCTYPE plist [" + entities + "]><plist><string>&e9;</string></plist>";
        return ParsePropertyList(xml.toUtf8());
    };
    // Only the file's content is ruled out here. What the parser gives instead is left open.
    EXPECT_NE(expand("<!ENTITY e9 SYSTEM 'file://" + home.write("file", "secret") + "'>"), "secret");

    QString growing = "<!ENTITY e0 'text'>";
    // Each entity names the one before it ten times, so e9 would stand for a billion copies of
    // "text", about four billion characters. The parser must give up rather than build them.
    for (int i = 1; i <= 9; ++i)
        growing += QString("<!ENTITY e%1 '%2'>").arg(i).arg(QString("&e%1;").arg(i - 1).repeated(10));
    EXPECT_EQ(expand(growing), Value());
}

} // namespace
} // namespace corvane
