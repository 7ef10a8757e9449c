#include "platform/xml_scan.h"

#include "support/test_support.h"

#include <QElapsedTimer>
#include <QStringEncoder>

namespace corvane {
namespace {

QByteArray WithEntity(const QByteArray& value)
{
    return "<!DOCTYPE a [<!ENTITY e \"" + value + "\">]><a>&e;</a>";
}

TEST(XMLScan, CountsWhatAParserCouldTakeForTheAttributesOfOneElement)
{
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
        {"<!-- <a x='' y='' z=''> -->", true},
        {"<?xml version='1.0' encoding='UTF-8' standalone='yes'?><a x='' y=''/>", false},
        {"<!DOCTYPE a [<!ENTITY e 'x=1 y=2 z=3'>]><a>&e;</a>", false},
        {WithEntity("&#60;b x='' y='' z=''/>"), true},
        {WithEntity("&#x3c;b x='' y='' z=''/>"), true},
        {WithEntity("&#000060;b x='' y='' z=''/>"), true},
        {WithEntity("&#60;b x=&#39;>&#39; y='' z=''/>"), true},
        {WithEntity("&#60;!ENTITY % f &#34;&#38;#60;b x='' y='' z=''/>&#34;>"), true},
        {WithEntity("&#60;b x='' y=''/>&#60;c x='' y=''/>"), false},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA '1'><!ATTLIST b y ID #IMPLIED>]><a/>", false},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA '1'><!ATTLIST b y ID #IMPLIED><!ATTLIST c z CDATA '3'>]><a/>",
         true},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a x='\xE9' y=''/>", false},
        {"<?xml version='1.0' encoding='IBM037'?><a/>", true},
        {"<?xml version='1.0' encoding='UTF-16LE'?><a/>", true},
        {"<?xml version='1.0' encoding='latin-greek'?><a/>", true},
        {"<?xml version='1.0' encoding='windows-1252'?><a/>", false},
        {"\x4C\x6F\xA7\x94", true},
    };
    for (const auto& [xml, crowded] : cases)
        EXPECT_EQ(HasCrowdedElement(xml, 2), crowded) << xml.data();

    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE, QStringEncoder::Utf32LE,
                                QStringEncoder::Utf32BE}) {
        QStringEncoder encoded(encoding, QStringEncoder::Flag::WriteBom);
        EXPECT_TRUE(HasCrowdedElement(encoded(QString("<a" + XMLAttributes(3) + "/>")), 2)) << encoding;
        encoded.resetState();
        EXPECT_FALSE(HasCrowdedElement(encoded(QString("<a" + XMLAttributes(2) + "/>")), 2)) << encoding;
    }
}

TEST(XMLScan, TakesTimeInProportionToTheBytes)
{
    const QByteArray shapes[] = {
        "<a" + XMLAttributes(16) + '>',
        WithEntity("&#60;b x=''/>" + QByteArray("&#").repeated(10)),
        "<!ENTITY a '<!ENTITY b \"",
        "<!ATTLIST a x CDATA '1'>",
        "&#0000000000",
    };
    for (const QByteArray& shape : shapes) {
        const auto nanosecondsFor = [&](int copies) {
            const QByteArray xml = shape.repeated(copies);
            qint64 best = std::numeric_limits<qint64>::max();
            for (int attempt = 0; attempt < 3; ++attempt) {
                QElapsedTimer timer;
                timer.start();
                HasCrowdedElement(xml, std::numeric_limits<int>::max());
                best = std::min(best, timer.nsecsElapsed());
            }
            return best;
        };
        // Twenty times the bytes would take four hundred times as long if each looked at all the others.
        EXPECT_LT(nanosecondsFor(40'000), 80 * nanosecondsFor(2'000)) << shape.data();
    }
}

} // namespace
} // namespace corvane
