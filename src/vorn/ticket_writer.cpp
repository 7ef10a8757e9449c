/*
 * Writes a print-settings ticket as the bytes of a Vorn document. WriteVORN reads which sections
 * are asked for, stops if the job has none of them, and otherwise runs small writers that share
 * one VornSink. The writers pick their items, turn them into the emitter's numbers or structures
 * and call its functions, so the order of the calls is the order of the document: header, job
 * name, job attributes with stock, covers, pads and special pages, the remaining settings, then
 * the trailer. NumberIfSet and the code tables decide between a value, a fallback and no command.
 */
#include "vorn/ticket_writer.h"

#include "common/accounting_system.h"
#include "common/keys.h"
#include "model/ticket_fields.h"
#include "model/vorn_options.h"
#include "vorn/emitter.h"

namespace corvane {

namespace {

struct Sections {
    bool all = false;
    bool covers = false;
    bool inserts = false;
    bool exceptions = false;
};

// Only the presence of a key counts; the value stored under it is not read. The key for all
// sections turns on the other three, so later code can test covers, inserts or exceptions alone.
Sections SectionsAskedFor(const Dictionary& options)
{
    const bool all = options.contains(vorn_option_keys::All);
    return {all, all || options.contains(vorn_option_keys::Covers),
            all || options.contains(vorn_option_keys::Inserts),
            all || options.contains(vorn_option_keys::Exceptions)};
}

// A request for all sections is enough, whatever the ticket holds. Covers need at least one cover
// dictionary; inserts and exceptions need their array, and an empty array is enough for this test.
bool HasAnythingToWrite(const Dictionary& items, const Sections& sections)
{
    return sections.all ||
           (sections.covers &&
            (items[keys::FrontCover].dictionary() || items[keys::BackCover].dictionary())) ||
           (sections.inserts && items[keys::InsertList].array()) ||
           (sections.exceptions && items[keys::ExceptionList].array());
}

/// A ticket value and the number that WriteVornCommands takes for it.
struct CommandValue {
    int value = 0;
    int code = 0;
};

// Several destinations share a bin: top, side and top tray all go to kBinTop, and the main tray
// goes to kBinStacker like the stacker.
constexpr CommandValue kBinValues[] = {
    {kDestinationAuto, kBinAutomatic},
    {kDestinationTop, kBinTop},
    {kDestinationSide, kBinTop},
    {kDestinationTopTray, kBinTop},
    {kDestinationStacker, kBinStacker},
    {kDestinationMainTray, kBinStacker},
    {kDestinationStacker1, kBinStacker1},
    {kDestinationStacker2, kBinStacker2},
    {kDestinationStacker3, kBinStacker3},
    {kDestinationTop1, kBinTop1},
    {kDestinationTop2, kBinTop2},
    {kDestinationTopTrayHCS, kBinTopHCS},
    {kDestinationStackerTrayHCS, kBinStackerHCS},
    {kDestinationTray1, kBinTray1},
    {kDestinationTray2, kBinTray2},
};

constexpr CommandValue kOffsetValues[] = {
    {kOffsetNone, kVornNoOffset},
    {kOffsetSets, kVornOffsetSet},
    {kOffsetSubsets, kVornOffsetSubset},
    {kOffsetSetsAndSubsets, kVornOffsetSetAndSubset},
};

// Here and for OPI substitution, on is written as 0 and off as 1, so the ticket's value can't be
// passed on as a plain flag.
constexpr CommandValue kRotationValues[] = {{kRotationOn, 0}, {kRotationOff, 1}};
constexpr CommandValue kOPISubstitutionValues[] = {{kOPISubstitutionOn, 0}, {kOPISubstitutionOff, 1}};
constexpr CommandValue kOPIPrescanValues[] = {
    {kOPIPrescanNone, 0}, {kOPIPrescanScan, 1}, {kOPIPrescanGather, 2}};

// The optional goes on as it is: for an unset item the emitter is still called, with an empty
// value.
void WriteCommand(VornSink& sink, VornCommand command, const Value& item)
{
    WriteVornCommands(sink, command, NumberIfSet(item));
}

/// A number that no command has a word for.
constexpr int kNoCode = -1;

// Nullopt stands for both a missing item and a number without a row. Offset and rotation pass it
// on; the output bin and the OPI commands replace it with kNoCode.
std::optional<int> CodeFor(std::span<const CommandValue> values, const Value& item)
{
    const CommandValue* row = FindRow(values, item.integer());
    return row ? std::optional(row->code) : std::nullopt;
}

void WriteOPICommand(VornSink& sink, VornCommand command, const Value& item,
                     std::span<const CommandValue> values)
{
    // An unset item writes nothing, but a set one without a row is passed on as kNoCode. For OPI
    // prescan, kOPIPrescanGather gives 2 and an unlisted number gives -1.
    if (NumberIfSet(item))
        WriteVornCommands(sink, command, CodeFor(values, item).value_or(kNoCode));
}

MEDIADATA PaperOf(const Dictionary& specialPage)
{
    return FillMediaData(DictionaryOf(specialPage[page_keys::Stock]));
}

void WriteVORNJobNameAndUser(VornSink& sink, const Dictionary& items)
{
    // A missing flag compares unequal to true, so the name then comes from the job notes. Without
    // both a name and a sender nothing is written.
    const bool useJobName = items[keys::JobNotesUseJobName].boolean() == true;
    const auto jobName = items[useJobName ? keys::PMJobName : keys::JobNotesJobName].string();
    const auto sender = items[keys::JobNotesSenderName].string();
    if (jobName && sender)
        WriteVornOpAttrib(sink, false, *jobName, *sender);
}

void WriteVORNJobLevelStock(VornSink& sink, const Dictionary& items)
{
    WriteVornMedia(sink, FillMediaData(DictionaryOf(items[keys::JobLevelStock])));
}

// An unset number of sides means a blank cover; a number that VORNCoverTypeMap does not list means
// kNoCover.
int CoverType(const Dictionary& cover)
{
    const int sides = NumberIfSet(cover[page_keys::SidesImaged]).value_or(kCoverBlank);
    return FindRow(VORNCoverTypeMap, sides) ? sides : kNoCover;
}

void WriteVORNFrontCover(VornSink& sink, const Dictionary& items, bool frontCoverOnly)
{
    const auto cover = items[keys::FrontCover].dictionary();
    if (!cover)
        return;

    // The cover of a booklet that is fitted to a new size wraps sheets of that size. The width and length go
    // with the size, so that a custom size is not written with the cover's own measures.
    Dictionary stock = DictionaryOf((*cover)[page_keys::Stock]);
    const Dictionary jobStock = DictionaryOf(items[keys::JobLevelStock]);
    // All three conditions must hold. Without a set job size, the cover keeps its own size, width
    // and length.
    if (items[keys::BookletLayout].boolean() == true && items[keys::BookletForceNewSize].boolean() == true &&
        NumberIfSet(jobStock[stock_keys::Size])) {
        for (const char* key : {stock_keys::Size, stock_keys::Width, stock_keys::Length})
            stock.set(key, jobStock[key]);
    }

    // With frontCoverOnly, every type but kCoverPrintBothSides becomes kCoverBlank, including the
    // kNoCover that CoverType may return. The paper is still passed along with it.
    int type = CoverType(*cover);
    if (frontCoverOnly && type != kCoverPrintBothSides)
        type = kCoverBlank;
    WriteVornCovers(sink, VornCover::Front, type, FillMediaData(stock));
}

void WriteVORNBackCover(VornSink& sink, const Dictionary& items)
{
    if (const auto cover = items[keys::BackCover].dictionary())
        WriteVornCovers(sink, VornCover::Back, CoverType(*cover), PaperOf(*cover));
}

void WriteVORNPad(VornSink& sink, const Dictionary& items)
{
    // Switching pads off leaves their items in the ticket.
    const bool switchedOff = DictionaryOf(items[keys::JobType])[job_type_keys::PadEnable].boolean() == false;
    // Only a stored false switches pads off; a ticket without the flag goes on to the next test,
    // which needs both a back cover and a number of pads. Missing pages per pad are passed on as
    // 0.
    const auto backCover = items[keys::PadBackCover].string();
    if (switchedOff || !backCover || !NumberIfSet(items[keys::NoOfPads]))
        return;
    WriteVornPads(sink, *backCover, NumberIfSet(items[keys::PagesPerPads]).value_or(0),
                  FillMediaData(DictionaryOf(items[keys::PadLevelStock])));
}

void WriteSpecialPages(VornSink& sink, VornSpecialPages kind, const Value& list,
                       const std::function<void(const Dictionary&)>& writePage)
{
    // A missing list reads as empty. Entries that are no dictionaries go before the emptiness
    // test, so that a start and end pair is never written around nothing: of a dictionary, a
    // number and a dictionary, two pages remain.
    Array pages = list.array().value_or(Array());
    pages.removeIf([](const Value& page) { return page.type() != Value::Type::Dictionary; });
    if (pages.isEmpty())
        return;
    WriteVornSpecialPagesStart(sink, kind);
    for (const Value& page : std::as_const(pages))
        writePage(DictionaryOf(page));
    WriteVornSpecialPagesEnd(sink, kind);
}

void WriteVORNInserts(VornSink& sink, const Dictionary& items)
{
    WriteSpecialPages(
        sink, VornSpecialPages::Inserts, items[keys::InsertList], [&](const Dictionary& insert) {
            WriteVornInserts(sink, NumberIfSet(insert[page_keys::StartPage]).value_or(1),
                             NumberIfSet(insert[page_keys::Quantity]).value_or(1), PaperOf(insert));
        });
}

void WriteVORNExceptions(VornSink& sink, const Dictionary& items)
{
    WriteSpecialPages(
        sink, VornSpecialPages::PageOverrides, items[keys::ExceptionList],
        [&](const Dictionary& page) { WriteVornPageExceptions(sink, FillPageData(page), PaperOf(page)); });
}

void WriteVORNOffset(VornSink& sink, const Dictionary& items)
{
    // An unset offset also suppresses the pages per subset, even if the subset flag is on.
    if (!NumberIfSet(items[keys::FinishingOffset]))
        return;
    WriteVornCommands(sink, VornCommand::JobOffset, CodeFor(kOffsetValues, items[keys::FinishingOffset]));
    // A missing flag reads as 0, so the subset size is written only for a flag that is set and not
    // zero.
    if (NumberIfSet(items[keys::FinishingOffsetEnableSubset]).value_or(0) != 0) {
        WriteVornCommands(sink, VornCommand::PagesPerSubset,
                          NumberIfSet(items[keys::FinishingOffsetPagesPerSubset]).value_or(0));
    }
}

void WriteVORNFinishing(VornSink& sink, const Dictionary& items)
{
    const FinishingData finishing = FillFinishingData(items);
    const auto slipSheet = NumberIfSet(items[keys::FinishingSlipSheet]);
    if (slipSheet)
        Log("DEBUG: ************ SLIPSHEET ************\n");
    // Only kSlipSheetOn gives a command; any other set value leaves just the log line above.
    if (slipSheet == kSlipSheetOn) {
        Log("DEBUG: ************** SLIPSHEET ON ****************\n");
        WriteVornCommands(sink, VornCommand::SlipSheets, slipSheet);
    }
    WriteVornFinishing(sink, finishing);
    WriteVORNOffset(sink, items);
}

void WriteVORNJobNotes(VornSink& sink, const Dictionary& items)
{
    WriteVornJobNotes(sink, {items[keys::JobNotesMessage].string(), items[keys::JobNotesRecipient].string(),
                             items[keys::JobNotesSheetMessage].string(),
                             items[keys::JobNotesAdditionalInfo].string()});
}

void WriteVORNJobType(VornSink& sink, const Dictionary& items)
{
    WriteVornJobTypes(sink, FillJobTypeData(DictionaryOf(items[keys::JobType]), items));
}

void WriteVORNDuplex(VornSink& sink, const Dictionary& items)
{
    // PMDuplexing is read only when the ticket's own duplex item is unset. It does not step in for
    // a set value that FillPageSidesImaged gives no result for; that is written as one-sided.
    auto duplex = NumberIfSet(items[keys::FinishingDuplex]);
    if (!duplex)
        duplex = items[keys::PMDuplexing].integer();
    WriteVornCommands(sink, VornCommand::Sides, FillPageSidesImaged(duplex).value_or(kVornOneSided));
}

void WriteVORNOutputDestination(VornSink& sink, const Dictionary& items)
{
    // The emitter is called in every case: a missing or unlisted destination goes out as kNoCode.
    WriteVornCommands(sink, VornCommand::OutputBin,
                      CodeFor(kBinValues, items[keys::FinishingOutputDestination]).value_or(kNoCode));
}

void WriteVORNResolution(VornSink& sink, const Dictionary& items)
{
    if (const ResolutionKeyword* resolution = FindRow(kResolutionKeywords, items[keys::Resolution].integer()))
        WriteVornResolution(sink, {resolution->crossFeedDpi, resolution->feedDirectionDpi});
}

void WriteVORNImageShift(VornSink& sink, const Dictionary& items)
{
    if (const auto shift = items[keys::ImageShiftOptionsJob].dictionary())
        WriteVornImageShift(sink, FillImageShift(*shift));
}

void WriteVORNHighlightColor(VornSink& sink, const Dictionary& items)
{
    WriteVornHLC(sink, FillHighlightData(DictionaryOf(items[keys::HighlightColorOptionsJob])));
}

void WriteVORNFullColor(VornSink& sink, const Dictionary& items)
{
    WriteVornFullColor(sink, {.color = FillFullColorOptions(DictionaryOf(items[keys::FullColorOptions]))});
}

void WriteVORNOPISubsitution(VornSink& sink, const Dictionary& items)
{
    WriteOPICommand(sink, VornCommand::OPIInsertion, items[keys::OPISubsitution], kOPISubstitutionValues);
}

void WriteVORNOPIPreScan(VornSink& sink, const Dictionary& items)
{
    WriteOPICommand(sink, VornCommand::OPIPrescan, items[keys::OPIPrescan], kOPIPrescanValues);
}

void WriteVORNAntiAliasing(VornSink& sink, const Dictionary& items)
{
    WriteCommand(sink, VornCommand::AntiAliasing, items[keys::Antialiasing]);
}

void WriteVORNHalftone(VornSink& sink, const Dictionary& items)
{
    WriteVornHalfTone(sink, NumberIfSet(items[keys::HalftoneScreen]));
}

void WriteVORNLightenDarken(VornSink& sink, const Dictionary& items)
{
    WriteCommand(sink, VornCommand::DarknessValue, items[keys::LightenDarken]);
}

void WriteVORNTonerSaver(VornSink& sink, const Dictionary& items)
{
    // A stored false is written as 0; only a missing item writes nothing.
    if (const auto saving = items[keys::TonerSaver].boolean())
        WriteVornCommands(sink, VornCommand::TonerSaver, *saving ? 1 : 0);
}

void WriteVORNOutputOrder(VornSink& sink, const Dictionary& items)
{
    WriteCommand(sink, VornCommand::PageDelivery, items[keys::OutputOrder]);
}

void WriteVORNPrinterEmulation(VornSink& sink, const Dictionary& items)
{
    WriteCommand(sink, VornCommand::DarknessMode, items[keys::PresselEmulation]);
}

void WriteVORNImageRotation(VornSink& sink, const Dictionary& items)
{
    WriteVornCommands(sink, VornCommand::PageRotation,
                      CodeFor(kRotationValues, items[keys::AdvancedRotateImage180]));
}

void WriteVORNOutputColor(VornSink& sink, const Dictionary& items)
{
    WriteCommand(sink, VornCommand::ColorEffects, items[keys::FinishingOutputColor]);
}

void WriteVORNBackgroundForms(VornSink& sink, const Dictionary& items)
{
    Log("DEBUG: ******* WriteVORNBackgroundForms\n");
    Log("DEBUG: ******* WriteVORNBackgroundForms: valid ticket\n");
    const auto forms = items[keys::BackgroundFormsOptions].dictionary();
    if (!forms)
        return;
    Log("DEBUG: ******* WriteVORNBackgroundForms: valid bg options ticket\n");
    // The job type is read here for the log only; the forms data is filled from the forms and the
    // whole ticket.
    if (const auto jobType = items[keys::JobType].dictionary())
        Log(Format("DEBUG: ******** jobType = %ld\n",
                   (*jobType)[job_type_keys::JobType].integer().value_or(0)));
    WriteVornBackgroundForms(sink, FillBGFormsData(*forms, items));
}

void WriteVORNAccounting(VornSink& sink, const Dictionary& items)
{
    Log("DEBUG: Ticket is valid\n");
    const auto system = NumberIfSet(items[keys::AccountingSystem]);
    Log(system ? Format("DEBUG: Found accounting key: %ld\n", *system)
               : "DEBUG: No accounting ticket present\n");
    // An empty optional is unequal to kAccountingNetwork too, so a ticket without accounting
    // leaves here, as does one for any other system.
    if (system != kAccountingNetwork)
        return;
    Log("DEBUG: Accounting is enabled\n");
    // Asterisks stand in the log for the codes, which go only to the document. Keep real values
    // out of this line: an accounting test searches the log for them.
    Log("DEBUG: user id ********, acct id ********\n");
    WriteVornAccounting(sink, items[keys::AccountingUserID].string().value_or(QString()),
                        items[keys::AccountingAccountID].string().value_or(QString()));
}

void WriteVORNPagesToPrint(VornSink& sink, const Dictionary& items)
{
    const int from = items[keys::PagesToPrintFrom].integer().value_or(0);
    const int to = items[keys::PagesToPrintTo].integer().value_or(0);
    // Both ends must be positive. The range may be entered backwards: from 9 to 3 is written as 3
    // to 9, while from 0 to 3 writes nothing.
    if (items[keys::PagesToPrintSelected].integer() == 1 && from > 0 && to > 0)
        WriteVornPageRanges(sink, {std::min(from, to), std::max(from, to)});
}

/// What follows the special pages, in the document's order.
constexpr std::array kJobWriters{
    WriteVORNFinishing,         WriteVORNJobNotes,       WriteVORNJobType,     WriteVORNDuplex,
    WriteVORNOutputDestination, WriteVORNResolution,     WriteVORNImageShift,  WriteVORNHighlightColor,
    WriteVORNFullColor,         WriteVORNOPISubsitution, WriteVORNOPIPreScan,  WriteVORNAntiAliasing,
    WriteVORNHalftone,          WriteVORNLightenDarken,  WriteVORNTonerSaver,  WriteVORNOutputOrder,
    WriteVORNPrinterEmulation,  WriteVORNImageRotation,  WriteVORNOutputColor, WriteVORNBackgroundForms,
    WriteVORNAccounting,        WriteVORNPagesToPrint,
};

} // namespace

QByteArray WriteVORN(const Dictionary& items, bool frontCoverOnly)
{
    const Sections sections = SectionsAskedFor(DictionaryOf(items[keys::VORNOptions]));
    // This must come before the sink is used, so that the caller gets no bytes at all and not a
    // document with just a header and a trailer.
    if (!HasAnythingToWrite(items, sections))
        return {};

    VornSink sink;
    WriteVornHeader(sink, kNewestVornDTD);
    if (sections.all)
        WriteVORNJobNameAndUser(sink, items);
    WriteVornJobAttribStart(sink);
    if (sections.all)
        WriteVORNJobLevelStock(sink, items);
    if (sections.covers)
        WriteVORNFrontCover(sink, items, frontCoverOnly);
    if (sections.covers && !frontCoverOnly)
        WriteVORNBackCover(sink, items);
    // Pads have no flag among the sections, so they are written with whatever was asked for;
    // WriteVORNPad itself decides whether the job has any.
    WriteVORNPad(sink, items);
    if (sections.inserts)
        WriteVORNInserts(sink, items);
    if (sections.exceptions)
        WriteVORNExceptions(sink, items);
    if (sections.all) {
        for (const auto write : kJobWriters)
            write(sink, items);
    }
    WriteVornJobAttribEnd(sink);
    WriteVornTrailer(sink);
    return sink.bytes();
}

} // namespace corvane
