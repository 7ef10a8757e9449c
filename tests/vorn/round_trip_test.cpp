// Exporting what an import has read gives the document that it read.

#include "vorn_support.h"

#include "model/background_forms_options.h"
#include "model/exception_page.h"
#include "model/ticket_fields.h"
#include "support/plugin_fixture.h"
#include "vorn/keywords.h"

#include <random>

namespace corvane {
namespace {

using RoundTrip = PlugInTest;

/// The items as the panels write them back: through their models, with a job format and without empty notes.
Dictionary ThroughTheModels(Dictionary items)
{
    // The second parameter is there only to tell the type of the model; its value is not used. An
    // item that is no dictionary stays as it is, so a missing cover is not turned into one.
    const auto rewrite = [&]<class Model>(const char* key, Model) {
        if (const auto dictionary = items[key].dictionary())
            items.set(key, Model(*dictionary).asTicket());
    };
    // The list model is taken by value, so each call fills a fresh one. Unlike rewrite, this sets
    // the key even if the item was missing.
    const auto rewriteList = [&](const char* key, auto list) {
        list.fromTicket(items[key]);
        items.set(key, list.asTicket());
    };
    rewrite(keys::JobLevelStock, Stock());
    rewrite(keys::FrontCover, Cover());
    rewrite(keys::BackCover, Cover());
    rewrite(keys::FullColorOptions, FullColorOptions());
    rewrite(keys::BackgroundFormsOptions, BackgroundFormsOptions());
    rewriteList(keys::InsertList, InsertList());
    rewriteList(keys::ExceptionList, ExceptionPageList());

    items.set(keys::JobType, Merged({{"MediaType", kUnset}}, DictionaryOf(items[keys::JobType])));

    // The shift has no model class, so it passes through the options that its functions work on.
    // Starting from fresh options keeps a job without a shift from picking up old numbers.
    IS_Options shift;
    ImageShiftSetOptionsFromTicket(shift, DictionaryOf(items[keys::ImageShiftOptionsJob]));
    items.set(keys::ImageShiftOptionsJob, ValueIfSet(ImageShiftCreateTicketFromOptions(shift)));
    // The import gives an empty text for a message that the file does not have, and here that
    // becomes an unset item again.
    for (const char* key : {keys::JobNotesMessage, keys::JobNotesSheetMessage, keys::JobNotesAdditionalInfo})
        items.set(key, ValueIfSet(items[key].string().value_or(QString())));
    return items;
}

/// Makes up jobs from the values that the panels offer and that the import has keywords for.
class JobGenerator {
public:
    // The seed printed with a failure brings the same job back in the same build. Another standard
    // library may turn the same random numbers into different values.
    explicit JobGenerator(unsigned seed) : random_(seed) {}

    Dictionary job()
    {
        // Draws inside braces are made from left to right. A line added in the middle shifts the
        // draws behind it, so the seeds then stand for other jobs.
        const Dictionary items{
            {keys::JobLevelStock, paper()},
            {keys::FrontCover, maybe(D{{"SidesImaged", number(1, 4)}, {"Stock", paper()}})},
            {keys::BackCover, maybe(D{{"SidesImaged", number(1, 4)}, {"Stock", paper()}})},
            {keys::InsertList,
             maybe(Array{D{{"StartPage", number(0, 3)}, {"Quantity", number(1, 99)}, {"Stock", paper()}}})},
            {keys::ExceptionList, maybe(Array{exception(1), exception(11)})},
            {keys::FinishingSlipSheet, oneOf({0, 2})},
            {keys::FinishingOffset, number(1, 5)},
            {keys::FinishingOffsetEnableSubset, number(0, 1)},
            {keys::FinishingOffsetPagesPerSubset, number(0, 99999)},
            {keys::JobNotesJobName, maybe(text())},
            {keys::JobNotesSenderName, text()},
            {keys::JobNotesRecipient, text()},
            {keys::JobNotesMessage, maybe(text())},
            {keys::JobNotesSheetMessage, maybe(text())},
            {keys::JobNotesAdditionalInfo, maybe(text())},
            {keys::FinishingDuplex, number(1, 3)},
            {keys::FinishingOutputDestination, keyword(VORNOutputDestinationMap)},
            {keys::FinishingOutputColor, maybe(number(1, 2))},
            {keys::Resolution, maybe(number(1, 4))},
            {keys::ImageShiftOptionsJob, maybe(shift())},
            {keys::HighlightColorOptionsJob, highlight()},
            {keys::FullColorOptions, color()},
            {keys::OPISubsitution, number(1, 3)},
            {keys::OPIPrescan, number(1, 4)},
            {keys::Antialiasing, maybe(number(1, 2))},
            {keys::HalftoneScreen, keyword(VORNHalftoneScreenMap)},
            {keys::LightenDarken, maybe(number(-5, 5))},
            {keys::TonerSaver, number(0, 1) == 1},
            {keys::OutputOrder, number(1, 5)},
            {keys::PresselEmulation, number(1, 3)},
            {keys::AdvancedRotateImage180, number(0, 2)},
        };
        return Merged(Merged(items, finishing()), jobTypeAndForms());
    }

private:
    // Both ends are included, and the lowest must not be above the highest.
    int number(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }
    // The value has been drawn before the toss decides whether to keep it, so a dropped value uses
    // up random numbers too.
    Value maybe(const Value& value) { return number(0, 1) ? value : Value(); }

    // Returns a copy, so the values may be temporary. They must not be empty, as the upper bound
    // would then be -1, below the lower one.
    template <class Values>
    auto pick(const Values& values)
    {
        return *(std::begin(values) + number(0, static_cast<int>(std::size(values)) - 1));
    }
    // Needed because a template such as pick cannot deduce its type from a bare list in braces.
    int oneOf(std::initializer_list<int> values) { return pick(values); }

    // Draws again when it hits a row without an id, so a map needs at least one row that has one,
    // or this would never end.
    int keyword(VORNKeywordMap map)
    {
        const VORNKeyword row = pick(map);
        return row.id ? row.value : keyword(map);
    }

    QString text()
    {
        // Chosen to strain escaping and encoding: characters that XML reserves, both quotes, a
        // line break, and letters of two and four bytes in UTF-8. Blanks can also end up at the
        // start or end of a text.
        constexpr std::array kPieces{"a", "Z", " ", "&", "<", "'", "\"", "é", "😀", "\n", "7"};
        QString text;
        for (int count = number(1, 12); count > 0; --count)
            text += pick(kPieces);
        return text;
    }

    Dictionary paper()
    {
        // Drawn ahead of the rest because the modulus depends on it: only types 4 and 6 get a
        // number, the others leave it unset.
        const int type = number(0, 10);
        // One draw in four takes the custom size 75 outright; the others pick from the map. Width
        // and length are given with any size and stay within the limits that the import accepts.
        return {{"Size", number(0, 3) ? pick(StockSizeMap).value : 75},
                {"Width", number(10160, 33020)},
                {"Length", number(15240, 48753)},
                {"Type", type},
                {"CustomType", maybe(text())},
                {"Modulus", type == 4 || type == 6 ? number(1, 100) : kUnset},
                {"Color", number(0, 13)},
                {"CustomColor", maybe(text())},
                {"Weight", maybe(number(60, 300))},
                {"Punched", maybe(number(1, 2))},
                {"Description", maybe(text())},
                {"SidesCoated", maybe(number(1, 4))},
                {"kCoatingType", number(1, 5)},
                {"Finish", maybe(number(1, 3))},
                {"kGrain", maybe(number(1, 2))}};
    }

    Dictionary shift()
    {
        const bool inches = number(0, 1);
        // The limits are nearly the same distance in either unit: 1921 hundredths of an inch are
        // 487.9 mm and 4880 tenths of a millimetre are 488 mm. Likewise 1259 and 3200 are 319.8 mm
        // and 320 mm.
        const int x = inches ? 1921 : 4880, y = inches ? 1259 : 3200;
        return ImageShiftCreateTicketFromOptions({.option = kShiftIndependent,
                                                  .inches = inches,
                                                  .X1 = number(-x, x),
                                                  .X2 = number(-x, x),
                                                  .Y1 = number(-y, y),
                                                  .Y2 = number(-y, y)})
            .value();
    }

    Dictionary color()
    {
        // One in four is free text instead of a known keyword, since a profile may be named by the
        // user. The item then holds a text where it otherwise holds a number.
        const auto profile = [&](VORNKeywordMap map) { return number(0, 3) ? Value(keyword(map)) : text(); };
        const auto adjustment = [&] { return number(-100, 100); };
        // Drawn first because the two trapping directions are given only with the value 1.
        const int trapping = keyword(VORNTrappingMap);
        return {{"FCLightness", maybe(adjustment())},
                {"FCContrast", maybe(adjustment())},
                {"FCSaturation", maybe(adjustment())},
                {"FCColorCast", maybe(D{{"FCCyanRed", adjustment()},
                                        {"FCMagentaGreen", adjustment()},
                                        {"FCYellowBlue", adjustment()}})},
                {"FCTrapping", trapping},
                {"FCTrappingFastDirection", trapping == 1 ? maybe(number(0, 20)) : Value()},
                {"FCTrappingSlowDirection", trapping == 1 ? maybe(number(0, 20)) : Value()},
                {"FCBlackOverprint", maybe(number(1, 2))},
                {"FCTRC", maybe(text())},
                {"RGBImagesProfile", profile(VORNRGBProfileMap)},
                {"RGBTextAndGraphicsProfile", profile(VORNRGBProfileMap)},
                {"CMYKImagesProfile", profile(VORNCMYKProfileMap)},
                {"CMYKTextAndGraphicsProfile", profile(VORNCMYKProfileMap)},
                {"GrayImagesProfile", maybe(text())},
                {"GrayTextAndGraphicsProfile", maybe(text())},
                {"DestinationProfile", profile(VORNDestinationProfileMap)},
                {"ImageRendering", maybe(number(1, 6))},
                {"TextRendering", maybe(number(1, 6))},
                {"GraphicRendering", maybe(number(1, 6))}};
    }

    // The two colours are set in every job; the action and the algorithm may be missing.
    Dictionary highlight()
    {
        return {{"HiglightPrintingColor", keyword(VORNHighlightPrintingColorMap)},
                {"HighlightMappingColor", keyword(VORNHighlightMappingColorMap)},
                {"HighlightMismatchAction", maybe(number(1, 3))},
                {"HighlightMappingAlgorithm", maybe(number(1, 5))}};
    }

    // The last page is at most nine after the first, so the exceptions starting at 1 and 11 reach
    // no further than 10 and 20 and never overlap.
    Dictionary exception(int firstPage)
    {
        return {{"StartPage", firstPage},
                {"EndPage", firstPage + number(0, 9)},
                {"Stock", paper()},
                {"SidesImaged", maybe(number(1, 3))},
                {keys::ImageShiftOptionsPage, maybe(shift())},
                {"FullColorOptionsPage", maybe(color())},
                {"Antialiasing", maybe(number(1, 2))},
                {"OutputColor", maybe(number(1, 2))},
                {"HalftoneScreen", keyword(VORNHalftoneScreenMap)},
                {"LightenDarken", maybe(number(-5, 5))}};
    }

    Dictionary finishing()
    {
        const int kind = oneOf({0, 1, 3, 4, 9, 14, 18, 22, 24, 25, 30, 36, 40, 49, 50, 51, 52});
        // Sets just one of the three staple items. Each pair holds the item and its first
        // position, and up to 3 is added: the centre staple, for instance, gets 26 to 29.
        const auto [stapleKey, firstPosition] = pick(
            std::array{std::pair(keys::FinishingStaple1Value, 5), std::pair(keys::FinishingStaple2Value, 10),
                       std::pair(keys::FinishingStapleCenterValue, 26)});
        // The details are filled in whatever the kind is, so the round trip also meets values that
        // do not belong to the chosen kind. Only the fold goes by it: 19 or 20 for kind 18, 43 or
        // 53 for kind 24, and 41 to 48 otherwise.
        return {{keys::FinishingOptions, kind},
                {stapleKey, firstPosition + number(0, 3)},
                {keys::FinishingFoldValue, kind == 18   ? number(19, 20)
                                           : kind == 24 ? oneOf({43, 53})
                                                        : number(41, 48)},
                {keys::FinishingZFoldValue, number(38, 39)},
                {keys::FinishingBindValue, number(15, 16)},
                {keys::FinishingHolePunchValue, number(32, 35)},
                {keys::FinishingHolePunchOptions, number(3, 5)},
                {keys::FinishingCustom, text()}};
    }

    Dictionary jobTypeAndForms()
    {
        // Drawn first because only type 9, which saves a form, gets a name for the new form.
        const int type = oneOf({1, 2, 3, 4, 9});
        return {{keys::JobType, D{{"JobType", type},
                                  {"SaveDisposition", number(1, 2)},
                                  {"MediaType", oneOf({kUnset, 1, 2, 3, 4, 5})},
                                  {"UseJobName", number(0, 1) == 1},
                                  {"SavedJobName", text()},
                                  {"SavedJobLocation", maybe("ftp://archive/jobs?a&b")}}},
                {keys::BackgroundFormsOptions, D{{"NewFormString", type == 9 ? text() : Value()},
                                                 {"MergeWithString", maybe(text())},
                                                 {"CyclePages", number(0, 4)},
                                                 {"Inches", number(0, 1)},
                                                 {"X1", number(-1921, 1921)},
                                                 {"Y1", number(-1259, 1259)}}}};
    }

    // Shared by all draws and moved on by each of them, so a second call of job() on the same
    // generator makes up another job.
    std::mt19937 random_;
};

/// Shifts may differ by less than the hundredth of an inch that their dialogs show.
bool IsSameLeaf(const QString& first, const QString& second)
{
    // A leaf reads name=value. Leeway is given only if both names are the same and end in the
    // suffix of a shift; all other leaves must match exactly.
    const QString name = first.section('=', 0, 0);
    if (!name.endsWith("-image-shift") || name != second.section('=', 0, 0))
        return first == second;
    // The numbers are hundredths of a millimetre, so a hundredth of an inch is 25.4 of them,
    // rounded up to 26 here. 32000 and 32004 count as the same, 32000 and 32027 do not.
    return std::abs(first.section('=', 1).toInt() - second.section('=', 1).toInt()) <= 26;
}

testing::AssertionResult HoldTheSameValues(const QByteArray& first, const QByteArray& second)
{
    const QStringList before = Leaves(first), after = Leaves(second);
    // Compares the leaves pair by pair and stops at the first two that differ or at the end of the
    // shorter list. That is why both ends are checked below: a leaf missing from the end would
    // otherwise go unnoticed.
    const auto [lost, instead] = std::ranges::mismatch(before, after, IsSameLeaf);
    if (lost == before.end() && instead == after.end())
        return testing::AssertionSuccess();
    // Beyond the end of a list value() gives an empty text, so the message can also be written
    // when one side has run out of leaves.
    return testing::AssertionFailure() << before.value(lost - before.begin()).toStdString() << " became "
                                       << after.value(instead - after.begin()).toStdString();
}

/// Imports the document into a fresh print dialog and exports it from there.
QByteArray ThroughTheDialog(const QByteArray& document)
{
    const TemporaryHome home;
    home.write("in.xml", document);
    // Button 651 of the Advanced panel reads in.xml and button 652 then writes out.xml, with
    // nothing touched in between, so what comes out has passed through the dialog alone.
    const QString scenario = home.write("scenario.drive", "panel Advanced\n"
                                                          "click KPDE 651\nfile $HERE/in.xml\n"
                                                          "click KPDE 652\nfile $HERE/out.xml\n"
                                                          "ok\n");
    const ToolResult result = RunTool(BuildPath("bin/drive"), {scenario});
    // An ASSERT is not possible in a function that returns a value. After a failure this goes on,
    // and a missing out.xml gives an empty document, which cannot match in the caller.
    EXPECT_EQ(result.exitCode, 0) << result.errors.right(300).toStdString();
    return ReadFile(home.path("out.xml"), read_limits::kJobTicket).value_or(QByteArray());
}

TEST_F(RoundTrip, KeepsEveryValueOfGeneratedJobs)
{
    const QuietErrors quiet;
    for (unsigned seed = 0; seed < 400; ++seed) {
        // The measure is the first export, not the generated items, as those may hold details that
        // never get into a document.
        const QByteArray exported = Export(JobGenerator(seed).job());
        ASSERT_TRUE(HoldTheSameValues(exported, Export(ThroughTheModels(Import(exported)))))
            << "seed " << seed;
    }
}

TEST_F(RoundTrip, KeepsTheLargestShiftsOnceTheyAreRoundedToInches)
{
    // Only shifts that are no whole tenths of a millimetre are rounded.
    const Dictionary largest{
        {"FullPrecision", true}, {"X1", 48800}, {"X2", -48800}, {"Y1", 31999}, {"Y2", -32000}};
    // 31999 is the one number here that is no whole tenth of a millimetre. It is 1259.8 hundredths
    // of an inch, becomes 1260 and comes back as 32004.
    const QByteArray exported = Export({{keys::ImageShiftOptionsJob, largest}});
    const QByteArray rounded = Export(ThroughTheModels(Import(exported)));
    EXPECT_THAT(Leaves(rounded), testing::Contains("y-side1-image-shift=32004"));
    // 32004 is exactly 1260 hundredths of an inch, so a further trip rounds it to itself and the
    // document no longer changes.
    EXPECT_EQ(Export(ThroughTheModels(Import(rounded))), rounded);
}

TEST_F(RoundTrip, ShowsTheOutputBinUnderThePrintersOwnName)
{
    // The choices that the PPD has for its top tray and its main tray, and what a file calls them.
    const std::array<QByteArray, 4> printers[] = {
        {"Side", "Stacker", "top", "stacker"},
        {"TopTray", "StackerTrayHCS", "top", "stacker"},
        {"Upper", "Lower", "stacker-1", "stacker-2"},
    };
    for (const auto& [top, main, topWord, mainWord] : printers) {
        // Read anew for each printer, so the names put in for one are gone before the next.
        QByteArray ppd = ReadFile(SourcePath("printers/corvane-cl-m40.ppd"), read_limits::kPPD).value();
        // The second replacement also sees the result of the first, so a top tray must not be
        // given a name that begins with Stacker.
        ppd.replace("*OutputBin Side", "*OutputBin " + top)
            .replace("*OutputBin Stacker", "*OutputBin " + main);

        QByteArray scenario;
        for (const auto& [tray, word] : {std::pair("'Top Tray'", topWord), {"'Main Tray'", mainWord}}) {
            // Exports with the tray chosen and looks for its word in the file, then goes back to
            // Automatic, so that the import has something to change when it must bring the tray
            // back. The files are named after the word, which keeps the two trays apart.
            scenario += QByteArray("choose KPDE 126 TRAY\n"
                                   "panel Advanced\nclick KPDE 652\nfile $HERE/WORD.xml\n"
                                   "expect file $HERE/WORD.xml shows >WORD</output-bin>\n"
                                   "panel Paper/Output\nchoose KPDE 126 Automatic\n"
                                   "panel Advanced\nclick KPDE 651\nfile $HERE/WORD.xml\n"
                                   "panel Paper/Output\nexpect KPDE 126 is TRAY\n")
                            .replace("TRAY", tray)
                            .replace("WORD", word);
        }
        // Has to outlive the run, as both the printer description and the scenario lie in it, and
        // so do the files that the scenario writes.
        const TemporaryHome folder;
        const ToolResult result = RunTool(BuildPath("bin/drive"), {"--ppd", folder.write("printer.ppd", ppd),
                                                                   folder.write("bins.drive", scenario)});
        EXPECT_EQ(result.exitCode, 0) << top.toStdString() << result.errors.right(300).toStdString();
    }
}

TEST_F(RoundTrip, SurvivesThePanelsOfAFreshDialog)
{
    // The sample document must come back byte for byte; the generated jobs below are compared by
    // their leaves, with the leeway for shifts.
    EXPECT_EQ(ThroughTheDialog(Document("full_job.xml")), Document("full_job.xml"));

    const QuietErrors quiet;
    for (unsigned seed = 0; seed < 8; ++seed) {
        // A fresh dialog prints in colour unless it is told otherwise.
        const QByteArray exported =
            Export(Merged({{keys::FinishingOutputColor, 2}}, JobGenerator(seed).job()));
        EXPECT_TRUE(HoldTheSameValues(exported, ThroughTheDialog(exported))) << "seed " << seed;
    }
}

} // namespace
} // namespace corvane
