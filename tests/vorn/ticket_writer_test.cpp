/*
 * Exports settings dictionaries as XML tickets and compares the result with stored documents or
 * with its leaves, the name=value pairs that Leaves() extracts. Large constants describe a job
 * with nearly everything set, and the tests merge changes into them. Most tests of single settings
 * go through Added(), which subtracts the leaves of an empty job, so that a case lists just what
 * its items contribute. Further tests feed in wrong types, hostile strings and overlong names, and
 * the last one calls the emitter functions directly with a VornSink.
 */
#include "vorn_support.h"

#include "model/page_globals.h"
#include "vorn/emitter.h"

#include <QScopedValueRollback>

namespace corvane {
namespace {

using testing::Contains;

// This option selects the whole ticket; without a VORNOptions entry WriteVORN returns nothing,
// even for a full job.
const Dictionary kAll{{keys::VORNOptions, D{{"VORNOptionAll", true}}}};

// Type 6 takes its name from CustomType and its order count from Modulus. The quotes in the
// description make the writer deal with characters that XML treats specially.
const Dictionary kFullPaper{{"Size", 4},        {"Type", 6},         {"CustomType", "Dividers"},
                            {"Modulus", 5},     {"Weight", 120},     {"Description", "Shelf \"B\""},
                            {"Punched", 2},     {"Color", 10},       {"CustomColor", "Sand"},
                            {"SidesCoated", 2}, {"kCoatingType", 5}, {"Finish", 2},
                            {"kGrain", 2}};

const Dictionary kFullException{
    {"StartPage", 3},
    {"EndPage", 7},
    {"SidesImaged", 3},
    {"LightenDarken", -2},
    {keys::ImageShiftOptionsPage, D{{"FullPrecision", true}, {"X1", 254}, {"Y2", -127}}},
    {"Stock", D{{"Type", 2}, {"Color", 6}}},
    {"FullColorOptionsPage", D{{"FCContrast", 40}, {"DestinationProfile", "Proof"}}},
    {"Antialiasing", 1},
    {"HalftoneScreen", 14},
    {"OutputColor", 1},
};

// The profiles are given partly as numbers and partly as names, so the stored document covers both
// forms.
const Dictionary kFullColor{
    {"FCLightness", 10},
    {"FCContrast", -20},
    {"FCSaturation", 30},
    {"FCColorCast", D{{"FCCyanRed", 1}, {"FCMagentaGreen", 2}, {"FCYellowBlue", 3}}},
    {"FCTrapping", 1},
    {"FCTrappingFastDirection", 4},
    {"FCTrappingSlowDirection", 5},
    {"FCBlackOverprint", 2},
    {"FCTRC", "Warm"},
    {"RGBImagesProfile", 6},
    {"RGBTextAndGraphicsProfile", 4},
    {"CMYKImagesProfile", 2},
    {"CMYKTextAndGraphicsProfile", "House press"},
    {"GrayImagesProfile", "Gain 15"},
    {"GrayTextAndGraphicsProfile", "Gain 20"},
    {"DestinationProfile", 1},
    {"ImageRendering", 4},
    {"TextRendering", 5},
    {"GraphicRendering", 1},
};

// The strings carry angle brackets, an apostrophe, an ampersand, a line break and outer spaces, so
// the byte comparison also pins down escaping and whitespace. Finishing kind 50 needs the staple,
// Z-fold and punch values together.
const Dictionary kFullJob{
    {keys::JobNotesJobName, "<Übersicht>"},
    {keys::JobNotesSenderName, "O'Neill"},
    {keys::JobLevelStock, kFullPaper},
    {keys::FrontCover, D{{"SidesImaged", 4}, {"Stock", D{{"Color", 2}}}}},
    {keys::BackCover, D{{"Stock", D{{"Type", 3}}}}},
    {keys::InsertList, Array{D{{"StartPage", 0},
                               {"Quantity", 2},
                               {"Stock", D{{"Size", 75}, {"Width", 20000}, {"Length", 30000}}}}}},
    {keys::ExceptionList, Array{kFullException}},
    {keys::FinishingSlipSheet, 2},
    {keys::FinishingOptions, 50},
    {keys::FinishingStaple2Value, 10},
    {keys::FinishingZFoldValue, 38},
    {keys::FinishingHolePunchValue, 32},
    {keys::FinishingHolePunchOptions, 5},
    {keys::FinishingOffset, 5},
    {keys::FinishingOffsetEnableSubset, 1},
    {keys::FinishingOffsetPagesPerSubset, 12},
    {keys::JobNotesMessage, "Load tray 2\nfirst"},
    {keys::JobNotesRecipient, "Sales"},
    {keys::JobNotesSheetMessage, " Urgent "},
    {keys::JobNotesAdditionalInfo, "R&D"},
    {keys::JobType,
     D{{"JobType", 3}, {"SaveDisposition", 2}, {"SavedJobName", "Catalogue"}, {"MediaType", 4}}},
    {keys::FinishingDuplex, 2},
    {keys::FinishingOutputDestination, 4},
    {keys::Resolution, 2},
    {keys::ImageShiftOptionsJob, D{{"Inches", 1}, {"X1", 100}, {"X2", -100}, {"Y1", 5}, {"Y2", 15}}},
    {keys::HighlightColorOptionsJob, D{{"HiglightPrintingColor", 8},
                                       {"HighlightMappingColor", 9},
                                       {"HighlightMismatchAction", 3},
                                       {"HighlightMappingAlgorithm", 2}}},
    {keys::FullColorOptions, kFullColor},
    {keys::OPISubsitution, 2},
    {keys::OPIPrescan, 4},
    {keys::Antialiasing, 2},
    {keys::HalftoneScreen, 6},
    {keys::LightenDarken, 3},
    {keys::TonerSaver, true},
    {keys::OutputOrder, 3},
    {keys::PresselEmulation, 3},
    {keys::AdvancedRotateImage180, 2},
    {keys::FinishingOutputColor, 2},
    {keys::BackgroundFormsOptions,
     D{{"MergeWithString", "Letterhead"}, {"CyclePages", 4}, {"X1", 100}, {"Y1", -50}}},
};

// Pads write nothing under the covers option by themselves, but they join the output once the job
// has covers too.
const Dictionary kPads{{keys::NoOfPads, 4},
                       {keys::PagesPerPads, 50},
                       {keys::PadBackCover, "blank back cover"},
                       {keys::PadLevelStock, D{{"Source", 10}, {"Color", 2}}}};

/// The values that the items add to the export of a job without settings.
QString Added(const Dictionary& items)
{
    const QuietErrors quiet;
    QStringList leaves = Leaves(Export(items));
    // Each usual leaf is taken away once, so a second equal leaf, for instance from a cover, stays
    // in the result. A usual leaf that the items displace is not reported: a paper of 100 by 200
    // shows its new dimensions, not the loss of 21600 by 27900.
    for (const QString& usual : Leaves(Export({})))
        leaves.removeOne(usual);
    return leaves.join(' ');
}

using Cases = std::initializer_list<std::pair<Dictionary, const char*>>;

// With an enclosing key, each case is wrapped in a dictionary under it, so paper cases can list
// the paper's own members.
void ExpectAdded(Cases cases, const char* enclosingKey = nullptr)
{
    for (const auto& [items, expected] : cases)
        EXPECT_EQ(Added(enclosingKey ? D{{enclosingKey, items}} : items), expected)
            << Describe(items).toStdString();
}

TEST(TicketWriter, WritesWholeDocumentsByteForByte)
{
    EXPECT_EQ(WriteVORN(kAll), Document("empty_job.xml"));
    EXPECT_EQ(Export(kFullJob), Document("full_job.xml"));

    // These are choices that exclude those of the full job: a custom finishing, mixed highlight
    // colors, a new form instead of a merged one, and a page range whose start lies after its end.
    const Dictionary held{
        {keys::JobLevelStock, D{{"CustomNameOnly", true}, {"CustomName", "House white"}, {"Weight", 90}}},
        {keys::FinishingOptions, 22},
        {keys::FinishingCustom, "Glue"},
        {keys::FinishingSquareFoldValue, 63},
        {keys::JobType, D{{"JobType", 2}}},
        {keys::HighlightColorOptionsJob, D{{"HiglightPrintingColor", 13},
                                           {"HighlightColorPrintingRGB", 1},
                                           {"HighlightColorPrintingR", 255},
                                           {"HighlightColorPrintingB", 64},
                                           {"HighlightMappingColor", 15},
                                           {"HighlightCorvaneMappingColor", 7}}},
        {keys::BackgroundFormsOptions, D{{"NewFormString", "Grid"}}},
        {keys::AccountingSystem, 3},
        {keys::AccountingUserID, "a&b"},
        {keys::PagesToPrintSelected, 1},
        {keys::PagesToPrintFrom, 9},
        {keys::PagesToPrintTo, 3},
    };
    EXPECT_EQ(Export(Merged(held, kPads)), Document("held_pads.xml"));
}

TEST(TicketWriter, WritesOnlyTheSectionsThatTheOptionsAskFor)
{
    // The option is set to false on purpose: its presence alone selects the section.
    const auto with = [](const char* option, const Dictionary& items) {
        return Merged(items, {{keys::VORNOptions, D{{option, false}}}});
    };
    EXPECT_EQ(WriteVORN(kFullJob), "");
    EXPECT_EQ(WriteVORN(with("VORNOptionCovers", kPads)), "");

    const QByteArray covers = WriteVORN(with("VORNOptionCovers", Merged(kFullJob, kPads)));
    // The trailing space after cover-back demands the complete element name.
    for (const char* element : {"<cover-front", "<cover-back ", "<pad-printing"})
        EXPECT_TRUE(covers.contains(element)) << element;
    // The strings come from the job name, the job's paper, the inserts, the exceptions and the
    // duplex setting, all of which are set in this job but belong to other options.
    for (const char* element : {"<job-name", "Dividers", "<insert-sheet", "<page-overrides", "<sides"})
        EXPECT_FALSE(covers.contains(element)) << element;

    EXPECT_EQ(Leaves(WriteVORN(with("VORNOptionInserts", kFullJob))).join(' '),
              "insert-after-page-number=0 insert-count=2 x-dimension=20000 y-dimension=30000");
    // An empty exception and an entry that is not a dictionary both still produce a page range of
    // 1 to 1, though just one pair of dimensions appears.
    EXPECT_EQ(
        Leaves(WriteVORN(with("VORNOptionExceptions", {{keys::ExceptionList, Array{D{}, 7}}}))).join(' '),
        "lower-bound=1 upper-bound=1 lower-bound=1 upper-bound=1 x-dimension=21600 y-dimension=27900");

    // Two covers go in, but with the second argument set to true one cover type and one size come
    // out. Neither cover names a paper, so the size is Letter.
    const Dictionary twoCovers{{keys::FrontCover, D{{"SidesImaged", 2}}}, {keys::BackCover, D{}}};
    EXPECT_EQ(Leaves(WriteVORN(with("VORNOptionCovers", twoCovers), true)).join(' '),
              "cover-type=print-none x-dimension=21600 y-dimension=27900");
}

TEST(TicketWriter, KnowsEveryPaperType)
{
    // These fragments follow the writer's order: type, order count, weight, coating. The order
    // count of 3 comes from the Modulus given below; the weights and coatings come from the type
    // itself, since the paper sets neither.
    const QString ordered = " order-count=3", glossy = " front-coating=glossy back-coating=none";
    const QString plain = "type=stationery", second = "type=stationery2" + ordered;
    const QString tabs = "type=pre-cut-tabs" + ordered;
    const QString card = " weight-metric=141", heavy = " weight-metric=219", heavier = " weight-metric=229";
    // clang-format off
    QMap<int, QString> members{
        {1, plain}, {11, plain + " hole-count=3"}, {40, plain + " tooth=coarse"},
        {12, plain + card}, {45, plain + card}, {27, plain + heavy}, {35, plain + heavier},
        {29, plain + glossy}, {31, plain + heavy + glossy}, {37, plain + heavier + glossy},
        {26, second + card}, {28, second + heavy}, {36, second + heavier},
        {30, second + glossy}, {32, second + heavy + glossy}, {38, second + heavier + glossy},
        {4, tabs}, {24, tabs}, {33, tabs + heavier}, {5, "type=full-cut-tabs"},
        {9, "type=labels"}, {25, "type=labels" + heavy}, {39, "type=labels" + heavier},
        {2, "type=transparency"}, {8, "type=envelope"}, {13, "type=bond"}, {22, "type=other"},
        {3, "pre-printed=pre-printed"}, {14, "pre-printed=letter-head"}, {10, "recycled=standard"},
        {6, "type=Mine" + ordered}, {7, "type=Mine" + ordered},
    };
    // clang-format on
    for (int custom = 1; custom <= 7; ++custom)
        members[14 + custom] = "type=Custom" + QString::number(custom) + ordered;

    // The range includes numbers without a meaning, such as 0, 23 and 34. For them value() returns
    // a null string, which Qt treats as equal to an empty one, so nothing may be added.
    for (int type = 0; type <= 57; ++type) {
        // CustomType and Modulus are present for every type, which shows that type 1 ignores both
        // while type 6 uses both.
        const Dictionary paper{{"Type", type}, {"CustomType", "Mine"}, {"Modulus", 3}};
        EXPECT_EQ(Added({{keys::JobLevelStock, paper}}).remove("media-"), members.value(type)) << type;
    }
}

TEST(TicketWriter, DescribesPapers)
{
    // What the type implies wins over the separate members: type 11 keeps three holes although
    // Punched 1 alone means none, and type 32 keeps 219 despite a Weight of 80. An unknown
    // coating, 9, drops the coated side but still writes none for the other. The unknown size 999
    // falls back to Width and Length.
    ExpectAdded(
        {
            {{{"Type", 7}}, "media-type="},
            {{{"Type", 11}, {"Punched", 1}}, "media-type=stationery media-hole-count=3"},
            {{{"Type", 40}, {"Finish", 1}}, "media-type=stationery media-tooth=coarse"},
            {{{"Type", 32}, {"Weight", 80}, {"SidesCoated", 3}, {"kCoatingType", 5}},
             "media-type=stationery2 media-weight-metric=219 media-front-coating=glossy "
             "media-back-coating=none"},
            {{{"Source", 2}, {"Color", 16}, {"Punched", 1}}, "media-hole-count=0 media-color=custom2"},
            {{{"CustomNameOnly", false}, {"CustomName", "A"}, {"Finish", 4}}, "media-tooth=semi-coarse"},
            {{{"SidesCoated", 4}, {"kCoatingType", 4}}, "media-front-coating=none media-back-coating=satin"},
            {{{"SidesCoated", 2}, {"kCoatingType", 9}}, "media-back-coating=none"},
            {{{"Size", 999}, {"Width", 100}, {"Length", 200}}, "x-dimension=100 y-dimension=200"},
            {{{"Size", 75}, {"Width", 100}, {"Length", kUnset}}, ""},
        },
        keys::JobLevelStock);
    // Added() cannot show that a usual leaf is gone, so this looks in the document itself: a width
    // without a size or length writes no media size.
    EXPECT_FALSE(Export({{keys::JobLevelStock, D{{"Width", 100}}}}).contains("media-size"));
}

TEST(TicketWriter, GivesAPaperWithoutASizeThePagesOrElseLetter)
{
    // 842 by 595 points is A4 on its side. The rollback objects restore the page globals when the
    // test ends, so later tests do not inherit this size.
    const QScopedValueRollback width(PageWidth, 842.0F), length(PageLength, 595.0F);
    EXPECT_EQ(Added({}), "");
    EXPECT_THAT(Leaves(Export({})), Contains("x-dimension=21600"));

    const QScopedValueRollback<int> orientation(Orientation, kTurnLandscape);
    // Plain conversion at 2540/72 would give 29704 by 20990, so the expected numbers are A4's
    // nominal size in hundredths of a millimetre. With the same globals but before the orientation
    // was set, the paper was Letter.
    EXPECT_THAT(Leaves(Export({})), testing::IsSupersetOf({"x-dimension=29700", "y-dimension=21000"}));
}

TEST(TicketWriter, FitsTheFrontCoverToABookletsNewSize)
{
    // The cover asks for A4, but forcing a new booklet size gives it the job paper's 100 by 200.
    // Without the booklet layout it keeps its own width of 21000.
    const Dictionary booklet{{keys::BookletLayout, true},
                             {keys::BookletForceNewSize, true},
                             {keys::JobLevelStock, D{{"Size", 75}, {"Width", 100}, {"Length", 200}}},
                             {keys::FrontCover, D{{"SidesImaged", 9}, {"Stock", D{{"Size", 4}}}}}};
    EXPECT_EQ(Added(booklet),
              "x-dimension=100 y-dimension=200 cover-type=no-cover x-dimension=100 y-dimension=200");
    EXPECT_THAT(Leaves(Export(Merged(booklet, {{keys::BookletLayout, false}}))),
                Contains("x-dimension=21000"));
}

TEST(TicketWriter, WritesTheFinishingOfTheKindAndNoOther)
{
    // Values for many kinds are left set together, as if the user had switched between them, so a
    // writer that ignored the kind would add too much.
    const Dictionary stale{{keys::FinishingStaple1Value, kUnset},  {keys::FinishingStaple2Value, 12},
                           {keys::FinishingStapleCenterValue, 26}, {keys::FinishingHolePunchValue, 34},
                           {keys::FinishingZFoldValue, 39},        {keys::FinishingBindValue, 16},
                           {keys::FinishingFoldValue, 46},         {keys::FinishingCoilPunchValue, 257},
                           {keys::FinishingCustom, "Glue"}};
    const auto kind = [&](int value, const Dictionary& changes = {}) {
        // The later argument of Merged wins, so changes replace the stale values and the kind is
        // set last.
        return Merged(Merged(stale, changes), {{keys::FinishingOptions, value}});
    };
    // Kind 9 turns the two-staple value 12 into 31, and kind 51 adds 1008 for the Z-fold value 39.
    // Kind 30 writes 96 for the punch position and 91 when no punch option is given; with position
    // 31 it writes neither, while kind 49 still keeps its staple. If the kind is unset,
    // BookletFoldStaple decides. A square fold value adds booklet members even to kind 9, and a
    // trim width of 0 goes with trim type none.
    ExpectAdded({
        {kind(0), ""},
        {kind(kUnset, {{keys::BookletFoldStaple, 7}}), "value=111"},
        {kind(1), "value=3"},
        {kind(3), "value=13"},
        {kind(9), "value=31"},
        {kind(14), "value=52"},
        {kind(18), ""},
        {kind(18, {{keys::FinishingFoldValue, 20}}), "value=1001"},
        {kind(30), "value=96 value=91"},
        {kind(30, {{keys::FinishingHolePunchValue, 31}}), ""},
        {kind(33, {{keys::FinishingHolePunchOptions, 0}}), "value=94"},
        {kind(36), "value=1008"},
        {kind(40), "value=1005"},
        {kind(49, {{keys::FinishingHolePunchValue, 31}}), "value=31"},
        {kind(51), "value=31 value=1008"},
        {kind(52, {{keys::FinishingHolePunchOptions, 3}}), "value=1008 value=96 value=90"},
        {kind(58), "value=256"},
        {kind(9, {{keys::FinishingSquareFoldValue, 64}}),
         "value=31 booklet-square-fold-type=normal booklet-trim-type=none booklet-trim-width=0"},
        {kind(24, {{keys::FinishingFoldValue, 53}, {keys::FinishingTrimLengthValue, 13500}}),
         "value=110 booklet-fold-type=short-edge-n-sheet-convex booklet-square-fold-type=none "
         "booklet-staple-type=standard booklet-trim-type=trim-width booklet-trim-width=13500"},
        {kind(24, {{keys::FinishingFoldValue, 43}, {keys::FinishingSquareFoldValue, 66}}),
         "value=111 booklet-fold-type=short-edge-n-sheet-convex booklet-square-fold-type=low-2 "
         "booklet-staple-type=none booklet-trim-type=none booklet-trim-width=0"},
    });
}

// A condition can be a switch, such as PadEnable or UseJobName, a partner setting, such as
// FCTrapping for the trapping directions, or a valid number. An empty expectation means that the
// setting must leave no trace.
TEST(TicketWriter, WritesSettingsOnlyUnderTheirConditions)
{
    // Shifts are written in hundredths of a millimetre. With Inches set, -3 times 25.4 is -76.2
    // and becomes -76, while 2,000,000,000 times 25.4 exceeds 32 bits and stops at 2147483647.
    // With Inches 0 the factor is 10, so 254 becomes 2540. A job that uses the document's name
    // still writes save-name, but empty, and a page range starting at 0 is dropped.
    ExpectAdded({
        {Merged(kPads, {{keys::JobType, D{{"PadEnable", false}}}}), ""},
        {{{keys::NoOfPads, 1}, {keys::PadBackCover, "No Back Cover"}},
         "pad-printing-type=pads-single-no-cover"},
        {{{keys::FinishingOffsetEnableSubset, 1}}, ""},
        {{{keys::FinishingOffset, 1}, {keys::FinishingOffsetEnableSubset, 1}}, "value=0"},
        {{{keys::JobNotesUseJobName, true}, {keys::JobNotesJobName, "A"}, {keys::JobNotesSenderName, "B"}},
         ""},
        {{{keys::JobType,
           D{{"JobType", 3}, {"UseJobName", true}, {"SavedJobName", "A"}, {"MediaType", kUnset}}}},
         "save-disposition=save-only save-location=file:///job-repository/ save-name="},
        {{{keys::PMDuplexing, 3}}, "sides=two-sided-short-edge"},
        {{{keys::FinishingOutputDestination, 19}, {keys::HalftoneScreen, 48}, {keys::OPIPrescan, 1}}, ""},
        {{{keys::FinishingOutputDestination, 21}}, "output-bin=stacker-3"},
        {{{keys::FullColorOptions, D{{"FCTrappingFastDirection", 4}, {"RGBImagesProfile", 5}}}}, ""},
        {{{keys::HighlightColorOptionsJob,
           D{{"HiglightPrintingColor", 9}, {"HighlightMappingColor", 13}, {"HighlightColorMappingS", 50}}}},
         "color-hsv-hue=0 color-hsv-saturation=50 color-hsv-value=0 highlight-map-color=other"},
        {{{keys::BackgroundFormsOptions, D{{"UseDocumentName", 1}, {"NewFormString", "A"}}}}, ""},
        {{{keys::BackgroundFormsOptions, D{{"MergeWithString", "A"}, {"Inches", 0}, {"X1", 254}}}},
         "form-name=A form-cycle-start=0 forms-x-image-shift=2540 forms-y-image-shift=0"},
        {{{keys::ImageShiftOptionsJob, D{{"Inches", 1}, {"X1", -3}, {"Y1", 2'000'000'000}}}},
         "x-side1-image-shift=-76 x-side2-image-shift=0 y-side1-image-shift=2147483647 "
         "y-side2-image-shift=0"},
        {{{keys::AccountingSystem, 2}, {keys::AccountingUserID, "1234"}}, ""},
        {{{keys::PagesToPrintSelected, 1}, {keys::PagesToPrintFrom, 0}, {keys::PagesToPrintTo, 3}}, ""},
    });
}

/// The value with every leaf of that type replaced.
Value WithLeaves(const Value& value, Value::Type type, const Value& replacement)
{
    // Containers are taken apart before the type is compared, so replacements happen at the leaves
    // and the shape of the job stays the same.
    if (auto array = value.array()) {
        for (Value& element : *array)
            element = WithLeaves(element, type, replacement);
        return *array;
    }
    if (const auto dictionary = value.dictionary()) {
        Dictionary changed;
        for (const auto& [key, member] : *dictionary)
            changed.set(key, WithLeaves(member, type, replacement));
        return changed;
    }
    // The replacement goes in as it is and is not searched again.
    return value.type() == type ? replacement : value;
}

TEST(TicketWriter, TreatsThePrinterDefaultAndOtherTypesAsAbsent)
{
    // Every integer at any depth is replaced at once. The merged job is a dictionary, and
    // WithLeaves keeps it one, so value() has something to return.
    const auto exportWith = [](const Value& number) {
        return Export(WithLeaves(Merged(kFullJob, kPads), Value::Type::Integer, number).dictionary().value());
    };
    EXPECT_EQ(exportWith(kUnset), exportWith({}));
    // 1e10 is a floating-point value and also too large for a 32-bit integer, yet it must give the
    // same bytes as an empty value.
    EXPECT_EQ(exportWith(1e10), exportWith({}));
}

TEST(TicketWriter, StaysWellFormedWhateverTheStringsHold)
{
    // Besides markup such as the end of a CDATA section, this holds characters that XML 1.0
    // forbids: control characters, a null, half a surrogate pair and U+FFFF. The null is added as
    // a QChar because a C string literal would end there.
    const QString hostile =
        QString("]]><!--&#0;'\"\x01\x1b") + QChar(0) + QChar(0xD800) + "é" + QChar(0xFFFF) + "😀";
    // WithLeaves only replaces strings that exist, so the empty account and custom finishing
    // entries are placeholders that bring those fields into the test.
    const Dictionary job = Merged(kFullJob, {{keys::AccountingSystem, 3},
                                             {keys::AccountingAccountID, ""},
                                             {keys::FinishingOptions, 22},
                                             {keys::FinishingCustom, ""}});
    const QuietErrors quiet;
    // The growing prefix moves the repeated text along, so that a length limit cuts it at a
    // different character each time.
    for (int padding = 0; padding < 12; ++padding) {
        const QString text = QString(padding, 'x') + hostile.repeated(100);
        const QByteArray xml = Export(WithLeaves(job, Value::Type::String, text).dictionary().value());
        // xmllint reads the ticket from standard input and must be installed. It checks that the
        // XML is well formed, and --nonet stops it from fetching a DTD over the network.
        const ToolResult judged = RunTool("xmllint", {"--noout", "--nonet", "-"}, xml);
        EXPECT_EQ(judged.exitCode, 0) << judged.errors.toStdString();

        // Forbidden characters are dropped, not replaced, while é and the emoji survive. The four
        // fields below have to hold the entire text, so they are not cut at this length.
        const QString whole = QString(padding, 'x') + QString("]]><!--&#0;'\"é😀").repeated(100);
        const QStringList leaves = Leaves(xml);
        for (const char* name :
             {"media-description=", "job-recipient-name=", "save-name=", "job-account-id="})
            EXPECT_TRUE(leaves.contains(name + whole)) << name;
    }
}

TEST(TicketWriter, CutsNamesBetweenCharactersAndEntities)
{
    // The limit works out as 30 bytes of escaped UTF-8. After 25 letters an ampersand fits
    // exactly, as it is written with five bytes; after 26 it would need 31 and is left out whole.
    // The four-byte emoji follows the same rule, and dropped control characters use up no room.
    const QString x25(25, 'x');
    for (const auto& [tail, kept] :
         {std::pair("&y", "&"), {"x&", "x"}, {"x😀y", "x😀"}, {"xx😀", "xx"}, {"\1\1\1yyyyyy", "yyyyy"}})
        EXPECT_EQ(Added({{keys::JobLevelStock, D{{"Type", 7}, {"CustomType", x25 + tail}}}}),
                  "media-type=" + x25 + kept);

    // Each é takes two bytes, so 511 of them fill 1022 bytes and 127 fill 254. An odd limit must
    // not leave half a character behind.
    const QString endless(2000, u'é');
    const QStringList leaves =
        Leaves(Export({{keys::FullColorOptions, D{{"FCTRC", endless}}},
                       {keys::BackgroundFormsOptions, D{{"MergeWithString", endless}}}}));
    EXPECT_THAT(leaves, Contains("trc-name=" + endless.left(511)));
    EXPECT_THAT(leaves, Contains("form-name=" + endless.left(127)));
}

TEST(TicketWriter, KeepsAccountingIdentifiersOutOfItsDiagnostics)
{
    // Capturing has to begin before the export, because the diagnostic line is written to stderr
    // while the ticket is produced. Both identifiers contain the same word, so one search covers
    // them.
    testing::internal::CaptureStderr();
    Export({{keys::AccountingSystem, 3},
            {keys::AccountingUserID, "u-secret"},
            {keys::AccountingAccountID, "a-secret"}});
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::HasSubstr("DEBUG: user id ********, acct id ********\n"));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("secret")));
}

TEST(Emitter, WritesWhatNoTicketAsksFor)
{
    using enum VornCommand;
    // Orientation numbers are translated, not copied: 3 becomes 6 and 4 becomes 3. An unknown job
    // offset, 9, still opens and closes its set, whereas the commands 15 and 31 write nothing at
    // all.
    const std::tuple<VornCommand, int, const char*> cases[] = {
        {Copies, 4, "\t\t<copies syntax=\"integer\">4</copies>\n"},
        {SheetCollate, 1, "\t\t<sheet-collate syntax=\"keyword\">collated</sheet-collate>\n"},
        {SheetCollate, 2, "\t\t<sheet-collate syntax=\"keyword\">uncollated</sheet-collate>\n"},
        {OrientationRequested, 3, "\t\t<orientation-requested syntax=\"enum\">6</orientation-requested>\n"},
        {OrientationRequested, 4, "\t\t<orientation-requested syntax=\"enum\">3</orientation-requested>\n"},
        {JobOffset, 4,
         "\t\t<job-offset syntax=\"1setOf\">\n\t\t\t<value "
         "syntax=\"keyword\">offset-job</value>\n\t\t</job-offset>\n"},
        {OutputBin, 3, "\t\t<output-bin syntax=\"keyword\">side</output-bin>\n"},
        {JobOffset, 9, "\t\t<job-offset syntax=\"1setOf\">\n\t\t</job-offset>\n"},
        {VornCommand{15}, 1, ""},
        {VornCommand{31}, 1, ""},
    };
    for (const auto& [command, value, expected] : cases) {
        // A new sink for each case keeps the output of earlier commands out of the comparison.
        VornSink sink;
        WriteVornCommands(sink, command, value);
        EXPECT_EQ(sink.bytes(), expected);
    }

    // Both types receive an order count of 5, but only tab stock writes it.
    for (const auto& [type, expected] :
         {std::pair(VornMediaType::TabStock, "media-type=tab-stock media-order-count=5"),
          {VornMediaType::Blank, "media-pre-printed=blank"}}) {
        VornSink sink;
        WriteVornMedia(sink, {.type = type, .orderCount = 5});
        EXPECT_EQ(Leaves(sink.bytes()).join(' '), expected);
    }

    // Version 0 names a DTD, while the unknown version 6 leaves out the DOCTYPE altogether. With
    // true as its second argument, WriteVornOpAttrib writes the recipient and leaves out "Job".
    VornSink oldest, unknown, recipient;
    WriteVornHeader(oldest, 0);
    WriteVornHeader(unknown, 6);
    WriteVornOpAttrib(recipient, true, "Job", "Ann");
    EXPECT_TRUE(oldest.bytes().contains("\"vorn-v02020.dtd\""));
    EXPECT_FALSE(unknown.bytes().contains("DOCTYPE"));
    EXPECT_EQ(Leaves(recipient.bytes()), QStringList{"job-recipient-name=Ann"});
}

} // namespace
} // namespace corvane
