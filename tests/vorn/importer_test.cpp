/*
 * Feeds small job tickets, put together from strings, to the importer and compares the items that
 * come back with the ones expected. The builders nest: Element wraps text, In wraps content in
 * collections, and Job adds the two outer elements without which a document is refused as no job
 * ticket. Most cases go through ExpectImported, which compares just the keys that a case names.
 * Where one file follows another, the items of the first import are passed on as the third
 * argument of VORNImportFromMemory, whose result is either a dictionary or an error.
 */
#include "vorn_support.h"

#include "platform/xml_scan.h"
#include "support/plugin_fixture.h"
#include "vorn/import_features.h"

#include <QElapsedTimer>
#include <QStringEncoder>

#include <random>

namespace corvane {
namespace {

using Importer = PlugInTest;

// The attributes go in as they are, unescaped, which lets a case put entity references or stray
// bytes inside an otherwise sound ticket.
QByteArray Job(const QByteArray& attributes)
{
    return "<vorn><job-template-attributes>" + attributes + "</job-template-attributes></vorn>";
}

// The syntax is part of what a case tests: sides given as a name instead of a keyword is not read.
// Content is not escaped, or else elements could not be nested.
QByteArray Element(const QByteArray& name, const QByteArray& syntax, const QByteArray& content)
{
    return '<' + name + " syntax='" + syntax + "'>" + content + "</" + name + '>';
}

QByteArray Keyword(const QByteArray& name, const QByteArray& text)
{
    return Element(name, "keyword", text);
}

QByteArray Name(const QByteArray& name, const QByteArray& text)
{
    return Element(name, "name", text);
}

QByteArray Number(const QByteArray& name, const QByteArray& text)
{
    return Element(name, "integer", text);
}

/// The content inside the elements of a path such as "forms-col.value".
QByteArray In(const QByteArray& path, QByteArray content)
{
    // Works from the last name outwards, since each pass wraps what the one before has built. For
    // "forms-col.value" the content goes into value first, and that into forms-col.
    for (auto names = path.split('.'); !names.isEmpty();)
        content = Element(names.takeLast(), "collection", content);
    return content;
}

// A blank separates the values, so no value can hold one itself. "28 29" gives two value elements,
// and an empty text gives one empty value, since split returns a single empty piece for it.
QByteArray Set(const QByteArray& name, const QByteArray& syntax, const QByteArray& values)
{
    QByteArray content;
    for (const QByteArray& value : values.split(' '))
        content += Element("value", syntax, value);
    return Element(name, "1setOf", content);
}

// The dimensions are text rather than numbers, so that a case can pass ones that do not fit into
// 32 bits.
QByteArray Size(const QByteArray& x, const QByteArray& y)
{
    return In("media-size", Number("x-dimension", x) + Number("y-dimension", y));
}

// The settings stand beside the page range, inside the same outer value; left out, they make an
// entry that has nothing but its range.
QByteArray Exception(const QByteArray& first, const QByteArray& last, const QByteArray& settings = {})
{
    return In("value",
              In("pages.value", Number("lower-bound", first) + Number("upper-bound", last)) + settings);
}

/// What `actual` holds under the keys of `expected`, through all its levels.
Value Subset(const Value& actual, const Value& expected)
{
    // Descends only while both sides are dictionaries. Anything else comes back whole, so a list
    // has to match in full, and a value of the wrong kind shows up in the failure message as it
    // is.
    const auto wanted = expected.dictionary(), held = actual.dictionary();
    if (!wanted || !held)
        return actual;
    Dictionary subset;
    // Goes by the expected keys, so further items in `actual` never make a case fail. An expected
    // dictionary without keys therefore leaves the contents of the held one unchecked.
    for (const auto& [key, value] : *wanted)
        subset.set(key, Subset((*held)[key], value));
    return subset;
}

using Cases = std::initializer_list<std::pair<QByteArray, Dictionary>>;

// Takes a list that only refers to its elements; they live until the end of the caller's
// statement, or as long as the caller's named list.
void ExpectImported(Cases cases)
{
    // A failed case does not stop the ones after it, and the attributes printed with it tell which
    // one it was.
    for (const auto& [attributes, expected] : cases)
        EXPECT_EQ(Subset(Import(Job(attributes)), expected), expected) << attributes.toStdString();
}

TEST_F(Importer, ReadsPapers)
{
    const auto coatings = [](const char* front, const char* back) {
        return Keyword("media-front-coating", front) + Keyword("media-back-coating", back);
    };
    // Size 75 stands with a width and length of its own, and the cases sit on its limits: 33020 by
    // 48753 is taken, while a width of 33021 or a length of 15239 is not. 4294988296 is 2^32 +
    // 21000, which cut to 32 bits would pass for the width 21000 of the first case. For coatings,
    // an unknown word on the back counts as uncoated when the front is none, but an empty one
    // leaves SidesCoated unset.
    const Cases cases = {
        {Size("21000", "29700"), {{"Size", 4}}},
        {Size("10200", "15240"), {{"Size", 75}, {"Width", 10200}, {"Length", 15240}}},
        {Size("14800", "21000"), {{"Size", 75}, {"Width", 14800}}},
        {Size("33020", "48753"), {{"Size", 75}}},
        {Size("33021", "30000"), {{"Size", kUnset}}},
        {Size("20000", "15239"), {{"Size", kUnset}}},
        {Size("0", "0"), {{"Size", kUnset}}},
        {Size("4294988296", "29700"), {{"Size", kUnset}}},
        {Name("media-type", "Tabs") + Number("media-order-count", "5"),
         {{"Type", 6}, {"Modulus", 5}, {"CustomType", "Tabs"}}},
        {Name("media-type", "labels"), {{"Type", 7}, {"Modulus", kUnset}, {"CustomType", "labels"}}},
        {Keyword("media-type", "bond") + Keyword("media-recycled", "standard"), {{"Type", kUnset}}},
        {Name("media-color", "Sand"), {{"Color", 10}, {"CustomColor", "Sand"}}},
        {coatings("none", "satin"), {{"SidesCoated", 4}, {"kCoatingType", 4}}},
        {coatings("matte", "glossy"), {{"SidesCoated", 3}, {"kCoatingType", 5}}},
        {coatings("none", "varnish"), {{"SidesCoated", 1}, {"kCoatingType", kUnset}}},
        {coatings("none", ""), {{"SidesCoated", kUnset}}},
        {Number("media-hole-count", "2"), {{"Punched", kUnset}}},
        {Number("media-hole-count", "some"), {{"Punched", kUnset}}},
    };
    // Each paper gets an import of its own, wrapped in media-col, and is looked for under the
    // job's stock.
    for (const auto& [members, paper] : cases)
        ExpectImported({{In("media-col", members), {{keys::JobLevelStock, paper}}}});
}

TEST_F(Importer, DerivesTheFinishingKind)
{
    // The kind comes from the values taken together, not from the first or last of them: 20 alone
    // gives 4, 20 with 28 gives 9 and 20 with 1008 gives 51. A value that is not known, such as
    // 254, gives no kind.
    const std::pair<const char*, int> kinds[] = {
        {"3", 1},        {"13", 3},     {"20", 4},     {"20 28", 9},       {"35", 25},
        {"93 90", 30},   {"1011", 36},  {"28 93", 49}, {"28 1008 93", 50}, {"20 1008", 51},
        {"1008 93", 52}, {"20 50", 14}, {"111", 40},   {"28 93 110", 24},  {"254", kUnset},
    };
    for (const auto& [values, kind] : kinds)
        ExpectImported({{Set("finishings", "enum", values), {{keys::FinishingOptions, kind}}}});

    // Two staple values fill the second staple item and leave the first unset. A finishing
    // template gives kind 22 even if its name is empty. For job-offset the pair of values counts:
    // offset-set gives 2 beside none, 3 beside itself and 5 beside offset-subset, so a repeated
    // value must not be dropped.
    ExpectImported({
        {Set("finishings", "enum", "28 29"),
         {{keys::FinishingStaple1Value, kUnset}, {keys::FinishingStaple2Value, 11}}},
        {In("finishings-col", Name("finishing-template", "Glue")),
         {{keys::FinishingOptions, 22}, {keys::FinishingCustom, "Glue"}}},
        {In("finishings-col", Name("finishing-template", "")), {{keys::FinishingOptions, 22}}},
        {Set("finishings", "name", "special"), {{keys::FinishingOptions, 22}, {keys::FinishingCustom, ""}}},
        {Set("job-offset", "keyword", "offset-subset offset-set"), {{keys::FinishingOffset, 5}}},
        {Set("job-offset", "keyword", "offset-set none"), {{keys::FinishingOffset, 2}}},
        {Set("job-offset", "keyword", "offset-set offset-set"), {{keys::FinishingOffset, 3}}},
        {Number("pages-per-subset", "8"),
         {{keys::FinishingOffsetEnableSubset, 1}, {keys::FinishingOffsetPagesPerSubset, 8}}},
    });
}

TEST_F(Importer, DerivesTheFinishingKindOnFromTheOneOfTheFilesBefore)
{
    const auto finishings = [](const char* values) { return Job(Set("finishings", "enum", values)); };
    // The second file adds to the kind that the first one left. 20 followed by 93 gives 49, just
    // as 28 and 93 do in a single file, and 93 after 28 and 93 moves on to 30. The unknown 254
    // leaves the earlier 3 in place, although alone it would give no kind.
    const std::tuple<const char*, const char*, int> kinds[] = {
        {"28 93", "93", 30},   {"93 90", "1008", 52}, {"28 93", "1008", 50},
        {"20 1008", "93", 30}, {"20", "93", 49},      {"13", "254", 3},
    };
    for (const auto& [first, second, kind] : kinds) {
        // The first import supplies the starting items. If the second one returned an error,
        // std::get would throw and end the test there.
        const auto items =
            VORNImportFromMemory(finishings(second), CurrentVORNImportProfile(), Import(finishings(first)));
        EXPECT_EQ(std::get<Dictionary>(items)[keys::FinishingOptions], kind) << first << ", then " << second;
    }
}

TEST_F(Importer, SetsTheSwitchesThatMakeThePanelsShowAValue)
{
    const auto cycle = [](const char* page) {
        return In("forms-col.value", Number("form-cycle-start", page));
    };
    const Dictionary full = Import(Document("full_job.xml"));
    // These items say which control a panel uses for a value, so they have to agree with the value
    // beside them. A profile can be a number or text: one imported here becomes 6, while "House
    // press" stays as it is written.
    const Dictionary expected{
        {keys::JobNotesUseJobName, false},
        {keys::JobNotesSenderUseLoginName, false},
        {keys::JobNotesRecipientUseLoginName, false},
        {keys::PMDuplexing, 2},
        {keys::JobType, D{{"JobType", 3}, {"SaveDisposition", 2}, {"UseJobName", false}}},
        {keys::ImageShiftOptionsJob, D{{"Option", 1}, {"FullPrecision", true}}},
        {keys::FullColorOptions, D{{"RGBImagesProfile", 6}, {"CMYKTextAndGraphicsProfile", "House press"}}},
        {keys::BackgroundFormsOptions,
         D{{"UseExistingForm", 2}, {"ApplyPagesFrom", 3}, {"Inches", 0}, {"X1", 254}, {"Y1", -127}}},
    };
    EXPECT_EQ(Subset(full, expected), expected);

    // A hold is found both at the top level and inside job-save-disposition, and gives job type 2
    // either way. A form to save sets two items at once: job type 9 and the name of the new form.
    // The start page of a form cycle picks ApplyPagesFrom: 0 gives 2, 1 gives 1.
    ExpectImported({
        {Keyword("job-hold-until", "indefinite"), {{keys::JobType, D{{"JobType", 2}}}}},
        {In("job-save-disposition", Keyword("job-hold-until", "indefinite")),
         {{keys::JobType, D{{"JobType", 2}}}}},
        {In("form-save.form-save-info.value", Name("form-save-name", "Grid")),
         {{keys::JobType, D{{"JobType", 9}}},
          {keys::BackgroundFormsOptions, D{{"NewFormString", "Grid"}, {"UseDocumentName", 0}}}}},
        {cycle("0"), {{keys::BackgroundFormsOptions, D{{"ApplyPagesFrom", 2}}}}},
        {cycle("1"), {{keys::BackgroundFormsOptions, D{{"ApplyPagesFrom", 1}}}}},
        {Name("undefined-source-rgb-images", "sRGB"),
         {{keys::FullColorOptions, D{{"RGBImagesProfile", "sRGB"}}}}},
        {Name("color-destination-profile-back", "Proof"),
         {{keys::FullColorOptions, D{{"DestinationProfile", "Proof"}}}}},
    });
}

TEST_F(Importer, ResetsWhatAFileIsSilentAboutOrGetsWrong)
{
    // What an item falls back to depends on its kind: false for a switch, an empty text for a
    // message, an empty list for special pages and unset for most choices.
    const Dictionary reset{
        {keys::FinishingDuplex, kUnset}, {keys::FinishingOptions, kUnset},
        {keys::LightenDarken, kUnset},   {keys::Resolution, kUnset},
        {keys::TonerSaver, false},       {keys::AdvancedRotateImage180, 0},
        {keys::JobNotesMessage, ""},     {keys::ExceptionList, Array()},
        {keys::InsertList, Array()},     {keys::ImageShiftOptionsJob, D{}},
    };
    // Each case breaks one rule: an unknown keyword or a number out of range, the wrong syntax, no
    // syntax at all, a fraction for an integer, an element in a collection where it does not
    // belong, or a text of 1001 characters. 4294967297 is 2^32 + 1 and must not be taken for 1.
    // All of them have to end like the empty job.
    ExpectImported({
        {"", reset},
        {Keyword("sides", "three-sided") + Number("adjust-bw-darkness-value", "6"), reset},
        {Name("sides", "one-sided") + Number("adjust-bw-darkness-value", "4294967297"), reset},
        {"<sides>one-sided</sides>" + Number("adjust-bw-darkness-value", "1.5"), reset},
        {In("elsewhere", Keyword("sides", "one-sided")) + Keyword("toner-saver", "none"), reset},
        {Name("job-message-to-operator", QByteArray(1001, 'x')), reset},
    });
    // These items must be missing altogether, so contains() is asked instead of comparing a value.
    for (const char* key :
         {keys::PMDuplexing, keys::JobNotesJobName, keys::JobNotesUseJobName, keys::FrontCover})
        EXPECT_FALSE(Import(Job("")).contains(key)) << key;
}

TEST_F(Importer, FindsTheFirstWholePathAndReadsAllOfItsText)
{
    // The first trc has no trc-name and is passed over, the second supplies the text, and the
    // third comes too late. The comment inside the text vanishes, while the CDATA section and the
    // character reference 99, a "c", join the letters around them. In the other case highlight-map
    // has to be told from highlight-map-color, which comes before it and begins with the same
    // letters.
    ExpectImported({
        {In("trc", "") + In("trc", Name("trc-name", "<!-- c -->a<![CDATA[<b>]]>&#99;")) +
             In("trc", Name("trc-name", "z")),
         {{keys::FullColorOptions, D{{"FCTRC", "a<b>c"}}}}},
        {Keyword("highlight-map-color", "red") + Keyword("highlight-map", "pictorial"),
         {{keys::HighlightColorOptionsJob, D{{"HighlightMappingAlgorithm", 2}}}}},
    });
}

TEST_F(Importer, TakesOnlySpecialPagesWithSoundPageNumbers)
{
    const auto insert = [](const char* page, const char* count) {
        return In("value", Number("insert-after-page-number", page) + Number("insert-count", count));
    };
    // Writes a list as pairs such as "2:9999999", so that one comparison checks which pages were
    // kept, their order and their numbers. A missing list gives an empty text.
    const auto pages = [](const Value& list, const char* second) {
        QStringList found;
        for (const Value& page : list.array().value_or(Array())) {
            const Dictionary members = page.dictionary().value();
            found += Describe(members["StartPage"]) + ':' + Describe(members[second]);
        }
        return found.join(' ');
    };
    // Page ranges are dropped if they run backwards, start at 0, lack an end or go beyond 9999999.
    // The pair 4294967297 and 4294967298 would turn into the sound range 1 to 2 if cut to 32 bits.
    // Inserts differ in that page 0 is allowed, but they need a count of at least 1.
    const Dictionary items = Import(
        Job(In("page-overrides", Exception("5", "4") + Exception("0", "2") + Exception("2", "") +
                                     Exception("1", "10000000") + Exception("4294967297", "4294967298") +
                                     Exception("2", "9999999")) +
            In("insert-sheet", insert("-1", "1") + insert("x", "1") + insert("3", "0") + insert("3", "-2") +
                                   insert("0", "4"))));
    EXPECT_EQ(pages(items[keys::ExceptionList], "EndPage"), "2:9999999");
    EXPECT_EQ(pages(items[keys::InsertList], "Quantity"), "0:4");
}

TEST_F(Importer, KeepsASpecialPagesSettingsToItselfAndDoesNotFollowThoseInsideIt)
{
    // Placed inside a cover and inside an exception page, where neither element may be followed.
    const QByteArray nested = In("page-overrides", Exception("8", "9")) + In("cover-back", "");
    const Dictionary items =
        Import(Job(In("cover-front", Keyword("cover-type", "no-cover") + nested) +
                   In("page-overrides", Exception("1", "2", Keyword("sides", "one-sided") + nested))));
    // The job has no sides of its own; the one-sided belongs to the exception page and must not
    // leak out to the job.
    EXPECT_EQ(items[keys::FinishingDuplex], kUnset);
    EXPECT_FALSE(items.contains(keys::BackCover));

    // The front cover and the first exception page have to pass the same checks, though one takes
    // its sides from cover-type and the other from sides.
    for (const Value& page : {items[keys::FrontCover], items[keys::ExceptionList].array().value().value(0)}) {
        const Dictionary members = page.dictionary().value();
        EXPECT_EQ(members["SidesImaged"], 1);
        // The nested page-overrides leaves an empty list here, not the pages 8 to 9 that it names.
        EXPECT_EQ(members[keys::ExceptionList], Array());
        EXPECT_FALSE(members.contains(keys::BackCover));
    }
}

TEST_F(Importer, FollowsTheProfilesLimitsAndDefaults)
{
    const auto feature = [](const char* id, const Dictionary& syntax) {
        return D{{"ID", id}, {"Syntax", syntax}};
    };
    // The last two entries, one with an unknown ID and one without any content, have to be passed
    // over without harm to the others.
    const VORNImportProfile profile{{
        feature("RecipientName", {{"Name", D{{"CharacterSet", "abc"}, {"Default", "nobody"}}}}),
        feature("LightenDarken", {{"Number", D{{"Minimum", 2}, {"Default", 3}}}}),
        feature("Resolution", {{"Keyword", D{{"600x600", D{}}}}}),
        feature("Unheard of", {}),
        D{},
    }};
    const QByteArray resolution =
        In("printer-resolution", Number("cross-feed", "300") + Number("feed-direction", "300"));
    // "abd" has a letter outside the set abc and 1 lies below the minimum of 2, so both give way
    // to their defaults. The resolution is not among the allowed keywords and has no default, so
    // it ends unset. The whole dictionary is compared here, which also shows that the finishing
    // kind is there although the profile does not list it.
    EXPECT_EQ(
        Import(Job(Name("job-recipient-name", "abd") + Number("adjust-bw-darkness-value", "1") + resolution),
               profile),
        (D{{keys::JobNotesRecipient, "nobody"},
           {keys::LightenDarken, 3},
           {keys::Resolution, kUnset},
           {keys::FinishingOptions, kUnset}}));
    EXPECT_EQ(Import(Job(Name("job-recipient-name", "cab")), profile)[keys::JobNotesRecipient], "cab");
    EXPECT_EQ(Import(Document("full_job.xml"), {}), (D{{keys::FinishingOptions, kUnset}}));

    // Without these limits the paper of 10200 by 15240, which otherwise gets size 75, has no size.
    VORNImportProfile withoutCustomSizes = CurrentVORNImportProfile();
    withoutCustomSizes.mediaLimits.reset();
    const QByteArray paper = Job(In("media-col", Size("10200", "15240")));
    // The 0 only names the key that Subset is to pick out; its value is not compared.
    EXPECT_EQ(Subset(Import(paper, withoutCustomSizes), D{{keys::JobLevelStock, D{{"Size", 0}}}}),
              (D{{keys::JobLevelStock, D{{"Size", kUnset}}}}));
}

TEST_F(Importer, GoesOnFromTheItemsOfTheFilesBefore)
{
    const auto feature = [](const char* id) { return D{{"ID", id}, {"Syntax", D{{"Number", D{}}}}}; };
    // None of these features has a limit or a default, so what the second file leaves out can only
    // come from the first.
    const VORNImportProfile profile{{feature("StockWeight"), feature("ColorLightness"),
                                     feature("ColorCastCyanRed"), feature("ColorCastMagentaGreen")}};
    const Dictionary first = Import(Job(In("media-col", Number("media-weight-metric", "90")) +
                                        Number("adjust-lightness", "5") + Number("adjust-cyan-red", "1")),
                                    profile);
    // The later file wins where both speak, so lightness goes from 5 to 7. The colour cast is
    // merged one level further down: cyan-red stays 1 from the first file and magenta-green 2
    // joins it. The paper weight stays 90 although the second file has no media-col.
    const auto second = VORNImportFromMemory(
        Job(Number("adjust-lightness", "7") + Number("adjust-magenta-green", "2")), profile, first);
    EXPECT_EQ(std::get<Dictionary>(second),
              (D{{keys::JobLevelStock, D{{"Weight", 90}}},
                 {keys::FullColorOptions,
                  D{{"FCLightness", 7}, {"FCColorCast", D{{"FCCyanRed", 1}, {"FCMagentaGreen", 2}}}}},
                 {keys::FinishingOptions, kUnset}}));
}

TEST_F(Importer, GoesOnFromTheCoverOfTheFilesBefore)
{
    const VORNImportProfile profile{
        {D{{"ID", "StockWeight"}, {"Syntax", D{{"Number", D{}}}}}, D{{"ID", "CoverFront"}}}};
    const Dictionary first =
        Import(Job(In("cover-front", Keyword("cover-type", "print-none") +
                                         In("media-col", Number("media-weight-metric", "120")))),
               profile);
    const auto second =
        VORNImportFromMemory(Job(In("cover-front", Keyword("cover-type", "print-front"))), profile, first);
    // SidesImaged comes from the second file and the stock from the first, so a cover is merged
    // member by member and not replaced.
    EXPECT_EQ(std::get<Dictionary>(second)[keys::FrontCover],
              (D{{"Stock", D{{"Weight", 120}}}, {"SidesImaged", 2}}));
}

TEST_F(Importer, DoesNotDependOnTheOrderOfTheFeatures)
{
    // Several of these elements compete for one item: finishings and the template both decide the
    // finishing kind, and the hold, the save disposition and the form to save all decide the job
    // type. Which of them wins must not depend on which feature is handled first.
    const QByteArray rivals =
        Job(Set("finishings", "enum", "3 13") + In("finishings-col", Name("finishing-template", "Glue")) +
            Set("pages-per-subset", "integer", "2") + Keyword("job-hold-until", "indefinite") +
            In("job-save-disposition", Keyword("save-disposition", "print-save")) +
            In("form-save.form-save-info.value", Name("form-save-name", "Grid")));
    VORNImportProfile profile = CurrentVORNImportProfile();
    // The seed is fixed, so a failing order comes up again on the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        std::ranges::shuffle(profile.features, random);
        for (const QByteArray& xml : {rivals, Document("full_job.xml")})
            ASSERT_EQ(Import(xml, profile), Import(xml));
    }
}

TEST_F(Importer, RefusesWhatIsNoJobTicket)
{
    // Text that breaks the rules of XML, is not valid UTF-8 or nests 100,000 deep counts as not
    // well formed. Elements crowded with attributes are refused as no job ticket, whether the
    // attributes stand in the text, come out of an entity or are declared as defaults. The
    // entity's value is itself in single quotes, so the quotes of the attributes inside it are
    // turned into double ones.
    const std::pair<QByteArray, VORNImportError> cases[] = {
        {"", VORNImportError::NotWellFormed},
        {Document("full_job.xml").chopped(3), VORNImportError::NotWellFormed},
        {Job(Name("job-name", "\xff")), VORNImportError::NotWellFormed},
        {Job(QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)),
         VORNImportError::NotWellFormed},
        {"<vorn/>", VORNImportError::NotAJobTicket},
        {"<vorn" + XMLAttributes(400'000) + "><job-template-attributes/></vorn>",
         VORNImportError::NotAJobTicket},
        {"<!DOCTYPE vorn [<!ENTITY e '&#60;x" + XMLAttributes(100'000).replace('\'', '"') + "/>'>]>" +
             Job("&e;"),
         VORNImportError::NotAJobTicket},
        // Attributes declared after a parameter entity that starts their declaration, for every element x.
        {"<!DOCTYPE vorn [<!ENTITY % p \"<!ATTLIST x\">%p;" +
             XMLAttributes(100'000).replace("=''", " CDATA 'v'") + ">]>" + Job("<x/>"),
         VORNImportError::NotAJobTicket},
        {"<other><job-template-attributes/></other>", VORNImportError::NotAJobTicket},
    };
    // The profile is empty, so the refusal cannot hang on any feature. Only the first 60 bytes are
    // printed, as some of these documents are huge.
    for (const auto& [xml, error] : cases)
        EXPECT_TRUE(VORNImportFromMemory(xml, {}) == (std::variant<Dictionary, VORNImportError>(error)))
            << xml.left(60).toStdString();
}

TEST_F(Importer, TakesOurOwnFilesWhichHaveAtMostThreeAttributesOnAnElement)
{
    for (const QByteArray& xml :
         {Document("full_job.xml"), Document("held_pads.xml"), Document("empty_job.xml")}) {
        // Taken together the two checks fix the highest number at exactly three: some element has
        // more than two attributes, and none has more than three.
        EXPECT_TRUE(HasCrowdedElement(xml, 2));
        EXPECT_FALSE(HasCrowdedElement(xml, 3));
        EXPECT_TRUE(
            std::holds_alternative<Dictionary>(VORNImportFromMemory(xml, CurrentVORNImportProfile())));
    }
}

TEST_F(Importer, ReadsAJobNoteOfTextLikeACrowdedTagInEveryEncodingThatTheParserReads)
{
    const QByteArray note = "<note" + XMLAttributes(20) + "/>";
    // Replaces the message to the operator by the tag-like text inside a CDATA section, where it
    // is no element at all. The check of the message below would fail if the phrase were no longer
    // in the document.
    const QString text =
        QString::fromUtf8(Document("full_job.xml").replace("Load tray 2\nfirst", "<![CDATA[" + note + "]]>"));
    QStringEncoder latin1(QStringEncoder::Latin1),
        utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The declared encoding is changed along with the bytes, as a parser goes by the declaration.
    // The two Latin-1 files differ only in the name they use for it.
    const QByteArray files[] = {
        text.toUtf8(),
        latin1(QString(text).replace("encoding=\"UTF-8\"", "encoding=\"ISO-LATIN-1\"")),
        latin1(QString(text).replace("encoding=\"UTF-8\"", "encoding=\"iso8859-1\"")),
        utf16(QString(text).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"")),
    };
    const auto imported = VORNImportFromMemory(files[0], CurrentVORNImportProfile());
    ASSERT_TRUE(std::holds_alternative<Dictionary>(imported));
    EXPECT_EQ(std::get<Dictionary>(imported)[keys::JobNotesMessage], QString(note));
    // The UTF-8 import serves as the measure for all. The label is in hex because the bytes of the
    // UTF-16 file contain zeros, which would cut it short.
    for (const QByteArray& xml : files)
        EXPECT_TRUE(VORNImportFromMemory(xml, CurrentVORNImportProfile()) == imported)
            << xml.left(60).toHex().data();
}

TEST_F(Importer, ALaterFileThatIsSilentAboutSidesLeavesThemAsItWouldAlone)
{
    const QByteArray silent = Job(Keyword("output-bin", "top"));
    const Dictionary twoSided = Import(Job(Keyword("sides", "two-sided-short-edge")));
    EXPECT_EQ(twoSided[keys::FinishingDuplex], 3);
    EXPECT_EQ(twoSided[keys::PMDuplexing], 3);

    // The same file is read once by itself and once after a two-sided job. Both results must lack
    // the 3 of the earlier job, in the choice itself and in PMDuplexing, which goes with it.
    const Dictionary alone = Import(silent);
    const Dictionary after =
        std::get<Dictionary>(VORNImportFromMemory(silent, CurrentVORNImportProfile(), twoSided));
    for (const Dictionary& items : {alone, after}) {
        EXPECT_EQ(items[keys::FinishingDuplex], kUnset);
        EXPECT_FALSE(items.contains(keys::PMDuplexing));
    }
}

TEST_F(Importer, ReadsNothingThatADocumentRefersTo)
{
    const QByteArray secret = home.write("secret.txt", "secret").toUtf8();
    // Loading this would make the whole document fail.
    const QByteArray broken = home.write("broken.dtd", "<!ENTITY broken").toUtf8();
    // Refers to other files in three ways: an external DTD, an entity used in the message, and a
    // parameter entity used within the declarations.
    const QByteArray xml = "<!DOCTYPE vorn SYSTEM '" + broken + "' [<!ENTITY outside SYSTEM '" + secret +
                           "'><!ENTITY % more SYSTEM '" + broken + "'>%more;]>" +
                           Job(Name("job-sheet-message", "a&outside;") + Keyword("sides", "one-sided"));
    const Dictionary items = Import(xml);
    // The message ends up empty, without even the "a" before the reference, while the sides that
    // follow it are still read.
    EXPECT_EQ(items[keys::JobNotesSheetMessage], "");
    EXPECT_EQ(items[keys::FinishingDuplex], 1);
}

TEST_F(Importer, TakesTimeInProportionToTheFile)
{
    const auto nanosecondsFor = [](int exceptions) {
        const QByteArray xml =
            Job(In("page-overrides",
                   Exception("1", "2", In("media-col", Size("21000", "29700"))).repeated(exceptions)));
        qint64 best = std::numeric_limits<qint64>::max();
        // The fastest of three attempts counts, as other work on the machine can only make a run
        // slower.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QElapsedTimer timer;
            timer.start();
            // The import runs inside the timed span, and the count makes sure that no page was
            // skipped to gain time.
            EXPECT_EQ(Import(xml)[keys::ExceptionList].array().value().size(), exceptions);
            best = std::min(best, timer.nsecsElapsed());
        }
        return best;
    };
    // Twenty times the pages would take four hundred times as long if each looked at all the others.
    EXPECT_LT(nanosecondsFor(2000), 80 * nanosecondsFor(100));
}

TEST_F(Importer, HasAProfileWithEveryFeatureThatItKnows)
{
    // A feature added to the profile, taken from it or lost in the ordering changes this number,
    // which then has to be adjusted on purpose.
    EXPECT_EQ(OrderVORNFeatures(CurrentVORNImportProfile().features).size(), 82U);
}

TEST(Keywords, ConvertBetweenProfileAndTicket)
{
    // Converts in both directions, from word to number and from number to word, and returns
    // nothing if the map has no such row. The same word can be in one map and missing from its
    // neighbour.
    EXPECT_EQ(VORNConvertKeyword(VORNMediaFinishMap1, "Semi-Rough"), 4);
    EXPECT_EQ(VORNConvertKeyword(VORNMediaFinishMap, "Semi-Rough"), std::nullopt);
    EXPECT_EQ(VORNConvertKeyword(VORNHalftoneScreenMap, 16), "85lpi");
    EXPECT_EQ(VORNConvertKeyword(VORNHalftoneScreenMap, 1), std::nullopt);
}

} // namespace
} // namespace corvane
