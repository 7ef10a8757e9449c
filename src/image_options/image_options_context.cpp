/*
 * Moves the Image Options settings between an ImageOptionsContext and a print ticket.
 * ReadImageOptions builds a fresh context, and WriteImageOptions stores the settings through a
 * writer for creators::K. The helpers for inversion and shift serve both directions, chosen by
 * their reinitialize flag.
 */
#include "image_options/image_options_context.h"

#include "common/keys.h"
#include "model/stock.h"
#include "model/ticket_fields.h"

namespace corvane {

namespace {

void InvertImageSync(II_Options& options, bool reinitialize, Ticket& ticket)
{
    if (reinitialize)
        InvertImageSetOptionsFromTicket(options, DictionaryOf(ticket[keys::InvertImageOptions]));
    else
        ticket.writer(creators::K).set(keys::InvertImageOptions, InvertImageCreateTicketFromOptions(options));
}

void ImageShiftSync(IS_Options& options, bool reinitialize, Ticket& ticket)
{
    if (!reinitialize) {
        ticket.writer(creators::K)
            .set(keys::ImageShiftOptionsJob, ValueIfSet(ImageShiftCreateTicketFromOptions(options)));
        return;
    }
    ImageShiftSetOptionsFromTicket(options, DictionaryOf(ticket[keys::ImageShiftOptionsJob]));
    // Read after the stored shift options, so the job's stock decides the paper size; without a
    // stock, the size stays as those options left it.
    if (const std::optional<Dictionary> stock = ticket[keys::JobLevelStock].dictionary())
        options.paperSize = Stock(*stock).size();
    // Plex and paper size belong to the job: the write branch above sets neither FinishingDuplex
    // nor JobLevelStock.
    ReadField(ticket[keys::FinishingDuplex], options.plex);
}

} // namespace

ImageOptionsContext ReadImageOptions(Ticket& ticket)
{
    ImageOptionsContext context;
    context.colorOptions.fromTicket(DictionaryOf(ticket[keys::FullColorOptions]));
    ReadField(ticket[keys::Antialiasing], context.antialiasing);
    SyncResolutionToUI(context, ticket);
    ReadField(ticket[keys::HalftoneScreen], context.halftoneScreen);
    InvertImageSync(context.invertImage, true, ticket);
    ImageShiftSync(context.imageShift, true, ticket);
    return context;
}

void WriteImageOptions(ImageOptionsContext& context, Ticket& ticket)
{
    const Ticket::Writer writer = ticket.writer(creators::K);
    writer.set(keys::FullColorOptions, context.colorOptions.asTicket());
    SyncResolutionToTicket(context, ticket);
    writer.set(keys::HalftoneScreen, ValueIfSet(context.halftoneScreen));
    writer.set(keys::Antialiasing, ValueIfSet(context.antialiasing));
    InvertImageSync(context.invertImage, false, ticket);
    ImageShiftSync(context.imageShift, false, ticket);
}

void SyncResolutionToUI(ImageOptionsContext& context, const Ticket& ticket)
{
    // A missing item becomes kPrinterDefaultValue, the same marker that SyncResolutionToTicket
    // writes, so an unset resolution reads back as unset.
    context.resolution = ticket[keys::Resolution].integer().value_or(kPrinterDefaultValue);
}

void SyncResolutionToTicket(const ImageOptionsContext& context, Ticket& ticket)
{
    ticket.writer(creators::K).set(keys::Resolution, context.resolution);
}

} // namespace corvane
