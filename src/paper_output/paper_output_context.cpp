/*
 * Moves the paper output settings between a print ticket and a PaperOutputContext. ReadPaperOutput
 * fills the context, with a fallback for entries that the ticket lacks, and WritePaperOutput puts
 * the context back, each through helpers for job type, booklet and duplex, and finishing. Order
 * matters when reading: the duplex setting is found first and then corrected by
 * FollowSystemDuplex. Pads are written but not read back; reading only switches them off where the
 * ticket rules them out.
 */
#include "paper_output/paper_output_context.h"

#include "common/keys.h"
#include "common/ppd.h"
#include "model/booklet_layout.h"
#include "model/ticket_fields.h"
#include "paper/stock_menu.h"
#include "paper_output/delayed_print_dialog.h"

namespace corvane {

namespace {

/// The finishing items that go both ways as plain numbers.
constexpr struct {
    // One row serves both directions: ReadFinishing and WriteFinishing walk the same table, so a
    // row added here is read and written alike.
    const char* key;
    int FinishingSettings::*field;
    // The number used when the ticket has no such entry. Rows that do not give one get 0.
    int whenAbsent = 0;
} kFinishingItems[] = {
    {keys::FinishingOptions, &FinishingSettings::finishingKind},
    {keys::FinishingOffset, &FinishingSettings::offsetMode, kOffsetPrinterDefault},
    {keys::FinishingSlipSheet, &FinishingSettings::slipSheet},
    {keys::FinishingFoldValue, &FinishingSettings::foldValue},
    {keys::FinishingZFoldValue, &FinishingSettings::zFoldValue},
    {keys::FinishingHolePunchValue, &FinishingSettings::holePunchPosition},
    {keys::FinishingHolePunchOptions, &FinishingSettings::holePunchCount},
    {keys::FinishingStaple1Value, &FinishingSettings::staple1Position},
    {keys::FinishingStaple2Value, &FinishingSettings::staple2Position},
    {keys::FinishingStapleCenterValue, &FinishingSettings::centerStaplePosition},
    {keys::FinishingBindValue, &FinishingSettings::bindPosition},
};

void ReadJobType(const Ticket& ticket, PaperOutputContext& context)
{
    using namespace job_type_keys;
    SavedJobSettings& saved = context.savedJob;
    // A ticket without a job type gets a complete dictionary, which is kept in the context because
    // WriteJobType later starts from it.
    context.jobTypeDictionary = ticket[keys::JobType].dictionary().value_or(Dictionary{
        {MediaType, kPrinterDefaultValue},
        {JobType, kJobTypeNormal},
        {UseJobName, true},
        {SavedJobName, saved.savedJobName},
        {SavedJobLocation, kDefaultSavedJobLocation},
    });
    const Dictionary& item = context.jobTypeDictionary;
    context.jobType = NumberIfSet(item[JobType]).value_or(kJobTypeNormal);
    saved.jobFormat = item[MediaType].integer().value_or(kPrinterDefaultValue);
    saved.useJobName = item[UseJobName].boolean().value_or(true);
    ReadField(item[SavedJobName], saved.savedJobName);
    saved.savedJobLocation = item[SavedJobLocation].string();
    saved.saveDisposition = NumberIfSet(item[SaveDisposition]).value_or(kSaveDispositionSave);
    context.securePrintPassword = item[SecurePrintPassword].string();
    // Without an entry the time already in the context stays, which at first is the one set by the
    // constructor.
    context.delayedPrintTime = item[DelayedPrintTime].integer64().value_or(context.delayedPrintTime);
}

void WriteJobType(const Ticket::Writer& out, const PaperOutputContext& context)
{
    using namespace job_type_keys;
    const SavedJobSettings& saved = context.savedJob;
    // Starting from the dictionary that was read carries along entries that this function does not
    // know.
    Dictionary item = context.jobTypeDictionary;
    item.set(MediaType, saved.jobFormat);
    item.set(UseJobName, saved.useJobName);
    item.set(JobType, context.jobType);
    // While the job's own name is used, the name entry is not touched, so the dictionary keeps the
    // one it had.
    if (!saved.useJobName)
        item.set(SavedJobName, saved.savedJobName);
    item.set(SavedJobLocation, ValueIfSet(saved.savedJobLocation));
    item.set(SecurePrintPassword, ValueIfSet(context.securePrintPassword));
    item.set(DelayedPrintTime, context.delayedPrintTime);
    // The disposition has a meaning only for a saved job. For other job types an empty value takes
    // its place, so that an earlier one is not carried on.
    item.set(SaveDisposition, context.jobType == kJobTypeSaved ? Value(saved.saveDisposition) : Value());
    item.set(PadEnable, context.pads.enabled);
    out.set(keys::JobType, item);
}

// The context's options are written only for a background form job. For other job types the
// ticket's own options are written back without the new form, so a form is not created by a later
// ordinary job.
void WriteBackgroundForm(Ticket& ticket, const PaperOutputContext& context)
{
    const Ticket::Writer out = ticket.writer(creators::PrintingManager);
    if (context.jobType == kJobTypeBackgroundForm)
        out.set(keys::BackgroundFormsOptions, context.backgroundFormsOptions.asTicket());
    else
        out.set(keys::BackgroundFormsOptions,
                WithoutNewForm(DictionaryOf(ticket[keys::BackgroundFormsOptions])));
}

// The first source with a value wins: the finishing entry, then the printing system's entry, then
// the current choice in the PPD. The fallback counts only when all three are silent.
int ReadDuplex(const Ticket& ticket, int fallback)
{
    for (const char* key : {keys::FinishingDuplex, keys::PMDuplexing}) {
        if (const auto duplex = NumberIfSet(ticket[key]))
            return *duplex;
    }
    return PPDGetTicketValueForChoiceOrDefault(PPDGetCurrent(), ticket, ppd_keywords::Duplex)
        .value_or(fallback);
}

void WriteBookletAndDuplex(Ticket& ticket, const PaperOutputContext& context)
{
    const Ticket::Writer out = ticket.writer(creators::PrintingManager);
    WriteBookletLayout(ticket, context);
    // The controller turns a booklet's sheets on the short edge, while the printing system lays them out for
    // the long.
    const int duplex = context.isBooklet() ? kDuplexShort : context.duplex;
    // The two entries differ on purpose for a booklet: the printing system reads long edge here,
    // while the PPD choice and the finishing entry below say short edge.
    if (context.isBooklet())
        out.set(keys::PMDuplexing, kDuplexLong);
    // A PPD that has no choice for this value is left alone; the finishing entry is written in
    // either case.
    if (const auto choice = PPDChoiceForTicketValue(ppd_keywords::Duplex, duplex))
        PPDSetCurrentChoice(ticket, ppd_keywords::Duplex, *choice);
    out.set(keys::FinishingDuplex, duplex);
}

void ReadFinishing(const Ticket& ticket, FinishingSettings& finishing)
{
    // The names are bound in the order in which the members are declared, so reordering the struct
    // would mix them up.
    for (const auto& [key, field, whenAbsent] : kFinishingItems)
        finishing.*field = NumberIfSet(ticket[key]).value_or(whenAbsent);
    finishing.offsetSubsetEnabled = NumberIfSet(ticket[keys::FinishingOffsetEnableSubset]).value_or(0) != 0;
    // With subsets off the number of pages in the settings keeps its earlier value. With subsets
    // on and no entry it becomes 1, never 0.
    if (finishing.offsetSubsetEnabled)
        finishing.offsetPagesPerSubset = NumberIfSet(ticket[keys::FinishingOffsetPagesPerSubset]).value_or(1);
    finishing.customFinishingText = ticket[keys::FinishingCustom].string().value_or("");
}

void WriteFinishing(const Ticket::Writer& out, const FinishingSettings& finishing)
{
    for (const auto& item : kFinishingItems)
        out.set(item.key, finishing.*item.field);
    out.set(keys::FinishingOffsetEnableSubset, finishing.offsetSubsetEnabled ? 1 : 0);
    if (finishing.offsetSubsetEnabled)
        out.set(keys::FinishingOffsetPagesPerSubset, finishing.offsetPagesPerSubset);
    // Square fold and trim are written even when they are off, with a value that says so. Leaving
    // them out would let an earlier level or length in the ticket stand.
    out.set(keys::FinishingSquareFoldValue,
            finishing.squareFoldEnabled ? finishing.squareFoldLevel : kSquareFoldOff);
    out.set(keys::FinishingTrimLengthValue, finishing.trimEnabled ? finishing.trimLength : kTrimOff);
    out.set(keys::FinishingCoilPunchValue, finishing.coilPunchPosition);
    out.set(keys::FinishingCustom, finishing.customFinishingText);
}

// Writes nothing while pads are off. For a count left to the printer, the number written is the 1
// that the dialog stored.
void WritePads(const Ticket::Writer& out, const PaperOutputContext& context)
{
    if (!context.pads.enabled)
        return;
    out.set(keys::PadLevelStock, context.padStock.asTicket());
    out.set(keys::NoOfPads, context.pads.numberOfPads);
    out.set(keys::PagesPerPads, context.pads.pagesPerPad);
    // The text stays empty until the user picks a back cover or confirms the dialog, and an empty
    // name is not written.
    if (!context.pads.backCover.isEmpty())
        out.set(keys::PadBackCover, context.pads.backCover);
    out.set(keys::PMCopyCollate, false);
}

bool HasSpecialPages(const Ticket& ticket)
{
    for (const char* key : {keys::ExceptionList, keys::InsertList, keys::FrontCover, keys::BackCover}) {
        if (const auto pages = ticket[key].array())
            return !pages->isEmpty();
    }
    return false;
}

} // namespace

// A delayed job is first set to midnight at the start of tomorrow, so the suggested time lies
// ahead. Both stocks begin with the defaults for a whole job.
PaperOutputContext::PaperOutputContext()
    : delayedPrintTime(LongDateTime(QDate::currentDate().addDays(1), QTime(0, 0)))
{
    DefaultStock(jobStock, JobContext::Job);
    DefaultStock(padStock, JobContext::Job);
}

// Takes over the duplex setting of the printing system, or keeps the present one if there is none.
// A booklet is left out because its system entry says long edge while the controller needs short
// edge; following it would turn the sheets the wrong way.
void FollowSystemDuplex(const Ticket& ticket, PaperOutputContext& context)
{
    if (!HasBookletLayout(ticket))
        context.duplex = NumberIfSet(ticket[keys::PMDuplexing]).value_or(context.duplex);
}

void ReadPaperOutput(const Ticket& ticket, PaperOutputContext& context)
{
    // From a new stock, so that nothing of the earlier paper shows through where the ticket is silent.
    context.jobStock = Stock();
    if (const auto stock = ticket[keys::JobLevelStock].dictionary())
        context.jobStock.fromTicket(*stock);
    else
        DefaultStock(context.jobStock, JobContext::Job);

    // A missing destination gets a value of its own, so it can be told apart from a destination
    // that the user chose.
    context.outputDestination =
        ticket[keys::FinishingOutputDestination].integer().value_or(kDestinationUnchosen);
    context.outputColor = ticket[keys::FinishingOutputColor].integer().value_or(kOutputColorColor);
    ReadJobType(ticket, context);
    context.backgroundFormsOptions.fromTicket(DictionaryOf(ticket[keys::BackgroundFormsOptions]));
    ReadBookletLayout(ticket, context);
    // The present duplex setting is the last resort, so a ticket that says nothing about it
    // changes nothing.
    context.duplex = ReadDuplex(ticket, context.duplex);
    // The next write would do so, and the pop-up must not show anything else until then.
    FollowSystemDuplex(ticket, context);
    ReadFinishing(ticket, context);
    // Pads are never switched on here. The other pad settings stay in the context.
    if (!PadsAllowed(ticket))
        context.pads.enabled = false;
}

// The ticket is changed in place, entry by entry, and what these helpers do not name stays as it
// was.
void WritePaperOutput(Ticket& ticket, const PaperOutputContext& context)
{
    const Ticket::Writer out = ticket.writer(creators::PrintingManager);
    out.set(keys::JobLevelStock, context.jobStock.asTicket());
    out.set(keys::FinishingOutputDestination, ValueIfSet(context.outputDestination));
    out.set(keys::FinishingOutputColor, context.outputColor);
    WriteJobType(out, context);
    WriteBackgroundForm(ticket, context);
    // Until openedOnce is set, the booklet and duplex entries are left as the ticket has them, so
    // that defaults in the context do not replace them.
    if (context.openedOnce)
        WriteBookletAndDuplex(ticket, context);
    WriteFinishing(out, context);
    WritePads(out, context);
}

// ReadPaperOutput asks this after each read; a ticket with a booklet layout cannot be printed as
// pads.
bool PadsAllowed(const Ticket& ticket)
{
    return !HasSpecialPages(ticket) && !HasBookletLayout(ticket);
}

} // namespace corvane
