/*
 * Tests a scan that tells, before any parsing, whether some element of an XML text could come to
 * have more attributes than a given limit. Most tests are tables of documents with the expected
 * answer for a limit of 2, so three attributes are crowded and two are not. The scan has to agree
 * with libxml2 on what is markup, what an entity turns into and how the bytes are decoded, and
 * where that is in doubt the answer is "crowded". The last test holds its running time to the size
 * of the input.
 */
#include "platform/xml_scan.h"

#include "support/test_support.h"

#include <QElapsedTimer>
#include <QStringEncoder>

#include <iconv.h>

#include <cstdint>
#include <functional>

namespace corvane {
namespace {

QByteArray WithEntity(const QByteArray& value)
{
    // Character references in the value are resolved when the entity is declared, so "&#60;b"
    // there becomes a real tag where &e; is used. The value stands in double quotes and must not
    // contain any itself.
    return "<!DOCTYPE a [<!ENTITY e \"" + value + "\">]><a>&e;</a>";
}

/// The UTF-8 text in `encoding`, as the system's converter writes it, which libxml2 reads with.
QByteArray Encoded(const QByteArray& text, const char* encoding)
{
    const iconv_t converter = iconv_open(encoding, "UTF-8");
    // iconv_open reports failure as -1 cast to its handle type, not as null.
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return {};
    // Four bytes out for each byte in, plus some for a byte order mark, is enough even for UTF-32.
    QByteArray in = text, out(text.size() * 4 + 16, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size()), outLeft = static_cast<std::size_t>(out.size());
    const std::size_t converted = iconv(converter, &from, &inLeft, &to, &outLeft);
    // Without input, this writes what a stateful encoding such as ISO-2022-JP needs to return to
    // its initial state.
    iconv(converter, nullptr, nullptr, &to, &outLeft);
    iconv_close(converter);
    // Checked only now, so that the converter is closed on failure too. The empty result tells the
    // caller.
    if (converted == static_cast<std::size_t>(-1))
        return {};
    // iconv has moved to past the last byte written; the zeros behind it must go.
    out.truncate(to - out.data());
    return out;
}

TEST(XMLScan, CountsWhatAParserCouldTakeForTheAttributesOfOneElement)
{
    // Namespace declarations add up over the whole document: three on three nested elements are
    // crowded, two are not. So do attributes declared in ATTLISTs, even for different elements.
    // Signs inside quotes count for nothing, neither a '>' nor an '='.
    const std::pair<QByteArray, bool> cases[] = {
        {"<a x='1' y=\"2\"><b z='3'/></a>", false},
        {"<a x='1' y=\"2\" z=''>", true},
        {"<a x='= = =' y=\"= =\">", false},
        {"<a x='>' y='' z=''>", true},
        {"<a xmlns:p='u' xmlns:q='v' p:r=''>", true},
        {"<a xmlns='u'><b xmlns:p='v'/><c xmlns:q='w'/></a>", true},
        {"<a xmlns='u'><b xmlns:p='v' p:x='xmlns'/></a>", false},
        // A tag cut short by another is no cover for that one.
        {"<a x='1 <b x='' y='' z=''>", true},
        {"<!DOCTYPE a SYSTEM '<!--'><a x='' y='' z=''/>", true},
        {"<?xml version='1.0' encoding='UTF-8' standalone='yes'?><a x='' y=''/>", false},
        {"<!DOCTYPE a [<!ENTITY e 'x=1 y=2 z=3'>]><a>&e;</a>", false},
        {WithEntity("&#60;b x='' y='' z=''/>"), true},
        {WithEntity("&#x3c;b x='' y='' z=''/>"), true},
        {WithEntity("&#000060;b x='' y='' z=''/>"), true},
        {WithEntity("&#60;b x=&#39;>&#39; y='' z=''/>"), true},
        {WithEntity("&#60;!ENTITY % f &#34;&#38;#60;b x='' y='' z=''/>&#34;>"), true},
        {WithEntity("&#60;b x='' y=''/>&#60;c x='' y=''/>"), false},
        // Nor is a comment in the text of an entity, which the parser may take for something else.
        {WithEntity("&#60;!-- &#60;b x='' y='' z=''/> -->"), true},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA '1'><!ATTLIST b y ID #IMPLIED>]><a/>", false},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA '1'><!ATTLIST b y ID #IMPLIED><!ATTLIST c z CDATA '3'>]><a/>",
         true},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a x='\xE9' y=''/>", false},
        {"<?xml version='1.0' encoding='windows-1252'?><a/>", false},
    };
    for (const auto& [xml, crowded] : cases)
        EXPECT_EQ(HasCrowdedElement(xml, 2), crowded) << xml.data();

    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        // The byte order mark comes only at the start of a stream, hence the reset before the
        // second document, which would otherwise have none.
        QStringEncoder encoded(encoding, QStringEncoder::Flag::WriteBom);
        EXPECT_TRUE(HasCrowdedElement(encoded(QString("<a" + XMLAttributes(3) + "/>")), 2)) << encoding;
        encoded.resetState();
        EXPECT_FALSE(HasCrowdedElement(encoded(QString("<a" + XMLAttributes(2) + "/>")), 2)) << encoding;
    }
}

TEST(XMLScan, RefusesEveryParameterEntityWhoseTextTheParserWouldJoinIntoTheMarkupAroundIt)
{
    // The end of an ATTLIST with three attributes and no beginning. It becomes a declaration only
    // once the text of %p; is put before it.
    const QByteArray declared = " x CDATA '1' y CDATA '2' z CDATA '3'>";
    // In the third case &#37; turns into a percent sign when p is declared. The reference %r; then
    // stands in the value of e and brings three attributes into the tag b, though no tag in the
    // file shows them.
    const std::pair<QByteArray, bool> cases[] = {
        // A declaration that starts in the entity's text and goes on after the reference.
        {"<!DOCTYPE a [<!ENTITY % p \"<!ATTLIST a\">%p;" + declared + "]><a/>", true},
        {"<!DOCTYPE a [<!ENTITY % p \"<!ATTLIST a\"> %p; " + declared + "]><a/>", true},
        // A tag whose attributes come from a reference in the value of an entity that another one declares.
        {"<!DOCTYPE a [<!ENTITY % r \" x='' y='' z=''\"><!ENTITY % p '<!ENTITY e \"&#60;b &#37;r;/>\">'>%p;]>"
         "<a>&e;</a>",
         true},
        // One whose text is elsewhere is never read.
        {"<!DOCTYPE a [<!ENTITY % p SYSTEM 'p.dtd'>%p;]><a x='' y=''/>", false},
    };
    for (const auto& [xml, crowded] : cases)
        EXPECT_EQ(HasCrowdedElement(xml, 2), crowded) << xml.data();
}

TEST(XMLScan, TakesNoTagFromTextThatTheParserReadsAsTextButEveryTagBesideIt)
{
    // Three attributes, so each answer below says whether this tag was counted: true if it was,
    // false if it was taken for text.
    const QByteArray tag = "<b x='' y='' z=''/>";
    // A tag is hidden only by a comment, section or instruction that is complete and well formed.
    // One that never ends, has no target, contains "--" or a character that XML forbids, or is
    // longer than ten million characters hides nothing. Nor does an opening that stands in a
    // quoted value or inside another construct: in "<![CDATA[ <!-- ]]>" the section ends first and
    // the tag after it counts.
    const std::pair<QByteArray, bool> cases[] = {
        {"<a><![CDATA[" + tag + " x=1 y=2 z=3 ]]></a>", false},
        {"<a><!-- " + tag + " --></a>", false},
        {"<a><?note " + tag + " ?></a>", false},
        {"<a><!---->" + tag + "</a>", true},
        {"<?xml version='1.0' encoding='UTF-8'?><!-- " + tag + " --><?p " + tag + "?><a/><!--" + tag + "-->",
         false},
        {"<!DOCTYPE a PUBLIC '-//A//B' 'a.dtd' [<!-- " + tag + " --><?p " + tag +
             " ?><!ENTITY e SYSTEM 'e.xml'><!ELEMENT a (#PCDATA|b)*><!ATTLIST a x CDATA #IMPLIED>]><a/>",
         false},
        {"<a x='>' y=''><![CDATA[ -->" + tag + "]]></a>", false},
        // An attribute's value ends at a '<', which starts markup as anywhere else.
        {"<a x='<![CDATA[' y=''/>" + tag + "]]>", false},
        {"<a x='<!-- ' y=''/>" + tag, true},
        // Whatever the parser would not read as a comment, a section or an instruction hides nothing.
        {"<a><!-- " + tag + "</a>", true},
        {"<a><![CDATA[ " + tag + "</a>", true},
        {"<a><?p " + tag + "</a>", true},
        {"<a><? " + tag + " ?></a>", true},
        {"<a><![CDATA[ <!-- ]]>" + tag + " --></a>", true},
        {"<a><!-- ]]> -->" + tag + "</a>", true},
        {"<a><!-- a -- b -->" + tag + "</a>", true},
        {"<a><!-- \x01 " + tag + " --></a>", true},
        {"<a><![CDATA[ \xEF\xBF\xBF " + tag + " ]]></a>", true},
        {"<a><!-- " + QByteArray(10'000'001, ' ') + tag + " --></a>", true},
        {"<!DOCTYPE a [<!ENTITY e '<!--'>]><a/>" + tag + "-->", true},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA '<!--'>]><a/>" + tag + "-->", true},
        {"<!DOCTYPE a PUBLIC '<!--' 'a.dtd'><a/>" + tag + "-->", true},
        {"<!DOCTYPE a SYSTEM 'a.dtd' '<!--' [<?p -->" + tag + "?>]><a/>", true},
        {"<?xml version='1.0' foo='<!--'?><a/>" + tag + "-->", true},
    };
    // The message is cut to 200 bytes, as one of the documents has over ten million.
    for (const auto& [xml, crowded] : cases)
        EXPECT_EQ(HasCrowdedElement(xml, 2), crowded) << xml.left(200).data();
}

TEST(XMLScan, CountsInTheTextThatTheParserDecodesInEveryEncodingThatItReads)
{
    // Each name as the declaration gives it, the converter that writes the file, and text that it can carry.
    const std::tuple<const char*, const char*, QByteArray> readable[] = {
        {"ISO-8859-1", "ISO-8859-1", "é"},
        {"ISO-LATIN-1", "ISO-8859-1", "é"},
        {"ISO8859-1", "ISO-8859-1", "é"},
        {"iso-8859-1", "ISO-8859-1", "é"},
        {"latin1", "ISO-8859-1", "é"},
        {"L1", "ISO-8859-1", "é"},
        {"IBM819", "ISO-8859-1", "é"},
        {"ISO-8859-15", "ISO-8859-15", "€"},
        {"windows-1252", "CP1252", "é€"},
        {"cp1252", "CP1252", "é€"},
        {"KOI8-R", "KOI8-R", "Ж"},
        {"Shift_JIS", "SHIFT_JIS", "日本"},
        {"sjis", "SHIFT_JIS", "日本"},
        {"EUC-JP", "EUC-JP", "日本"},
        {"GB18030", "GB18030", "中文"},
        {"Big5", "BIG5", "中文"},
        {"ISO-2022-JP", "ISO-2022-JP", "日本"},
        {"US-ASCII", "ASCII", "e"},
        {"UTF-8", "UTF-8", "é"},
        {"utf8", "UTF-8", "é"},
        {"UTF-16", "UTF-16", "é"},
        {"UTF-16LE", "UTF-16LE", "é"},
        {"utf-16be", "UTF-16BE", "é"},
        {"UTF-32BE", "UTF-32BE", "é"},
        {"UCS-4", "UCS-4", "é"},
        {"IBM037", "IBM037", "[é]"},
        {"IBM1047", "IBM1047", "[é]"},
        {"ebcdic-cp-us", "IBM037", "[é]"},
    };
    // The text's own attribute x is one of those asked for, hence the - 1. The section and the
    // comment each hold a tag with three attributes, so a document with two is found uncrowded
    // only if their delimiters are recognised in the encoding at hand.
    const auto document = [](const char* name, const QByteArray& text, int attributes) {
        return "<?xml version='1.0' encoding='" + QByteArray(name) + "'?><a x='" + text + "'" +
               XMLAttributes(attributes - 1) + "><![CDATA[<b" + XMLAttributes(3) + "/>]]><!-- <c" +
               XMLAttributes(3) + "/> --></a>";
    };
    for (const auto& [name, converter, text] : readable) {
        const QByteArray sound = Encoded(document(name, text, 2), converter);
        // An empty result means that the system's converter could not write this text, and the
        // answers below would then prove nothing.
        ASSERT_FALSE(sound.isEmpty()) << name;
        EXPECT_FALSE(HasCrowdedElement(sound, 2)) << name;
        // The same document with one attribute more, so the answer turns on the count and not on
        // the encoding.
        EXPECT_TRUE(HasCrowdedElement(Encoded(document(name, text, 3), converter), 2)) << name;
    }

    // What libxml2 cannot decode at all, or could decode in two ways, counts as crowded.
    const QByteArray unreadable[] = {
        "<?xml version='1.0' encoding='x-no-such-encoding'?><a/>",
        "<?xml version='1.0'encoding='UTF-16LE'?><a/>",
        "<?xml encoding='UTF-16LE'?><a/>",
        Encoded("<?xml version='1.0'?><a/>", "UTF-32LE"),
        QByteArray("\0\0<\0\0\0?\0", 8),
        Encoded("<?xml version='1.0' encoding='UTF-16BE'?><a/>", "UTF-16LE"),
        // The parser reads the declaration in EBCDIC-US, and on in the declared code page from where that
        // reading stops, which depends on how the bytes come; its '!' is another character in that page.
        Encoded("<?xml version='1.0' encoding='IBM500'?><a><!-- --></a>", "IBM500"),
    };
    // No count can exceed this limit, so "crowded" can only come from the decoding. The bytes are
    // shown in hex, as some are zero or unprintable.
    for (const QByteArray& xml : unreadable)
        EXPECT_TRUE(HasCrowdedElement(xml, std::numeric_limits<int>::max())) << xml.toHex().data();
}

TEST(XMLScan, TakesTimeInProportionToTheBytes)
{
    // The function returned outlives this call, so it takes copies of the three texts, which are
    // mostly temporaries.
    const auto copies = [](const QByteArray& before, const QByteArray& shape, const QByteArray& after = {}) {
        return [=](int count) { return before + shape.repeated(count) + after; };
    };
    // Many of the shapes open something that is never closed, so a scan that searched for the end
    // anew from each opening would run through the rest of the text every time. Others are
    // complete but repeated, inside a document type and out of it, in one byte and in two bytes a
    // character.
    const std::function<QByteArray(int)> documents[] = {
        copies({}, "<a" + XMLAttributes(16) + '>'),
        copies({}, WithEntity("&#60;b x=''/>" + QByteArray("&#").repeated(10))),
        copies({}, "<!ENTITY a '<!ENTITY b \""),
        copies({}, "<!ENTITY"),
        copies({}, "<!ENTITY % "),
        copies({}, "<!ATTLIST a x CDATA '1'>"),
        copies({}, "&#0000000000"),
        copies("<a>", "<!-- <b x=''/> --><![CDATA[<b x=''/>]]><?p <b x=''/>?>"),
        copies("<a>", "<!--<![CDATA[<?p"),
        copies("<!DOCTYPE a [", "<!-- x --><!ATTLIST a x CDATA '1'><?p ?>", "]><a/>"),
        copies("<?xml version='1.0' encoding='ISO-8859-1'?><a>", "<b x='\xE9'/><!-- \xE9 -->"),
        [](int count) {
            // Made anew for each document, so that every one starts with its byte order mark.
            QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
            const QString text = "<a>" + QString("<b x='é'/><!-- é -->").repeated(count);
            return QByteArray(encoder(text));
        },
    };
    // Twenty times the copies should take about twenty times as long. The bound of 80 leaves room
    // for caches and a busy machine, yet lies well below the 400 of a quadratic scan.
    for (const auto& document : documents) {
        const auto nanosecondsFor = [&](int count) {
            // Built before the timer starts, so that only the scan is measured.
            const QByteArray xml = document(count);
            qint64 best = std::numeric_limits<qint64>::max();
            // The best of three attempts, as interruptions can only make one slower.
            for (int attempt = 0; attempt < 3; ++attempt) {
                QElapsedTimer timer;
                timer.start();
                // The limit is out of reach, so finding a crowded element cannot cut the work
                // short. Only the time matters here, not the answer.
                HasCrowdedElement(xml, std::numeric_limits<int>::max());
                best = std::min(best, timer.nsecsElapsed());
            }
            return best;
        };
        // Twenty times the bytes would take four hundred times as long if each looked at all the others.
        EXPECT_LT(nanosecondsFor(40'000), 80 * nanosecondsFor(2'000)) << document(1).data();
    }
}

} // namespace
} // namespace corvane
