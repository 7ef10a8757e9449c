#include "image_options/image_options_context.h"

#include "common/keys.h"
#include "model/stock.h"
#include "model/ticket_fields.h"

namespace corvane {

namespace {

IS_Options ReadImageShift(const Ticket& ticket)
{
    IS_Options shift;
    ImageShiftSetOptionsFromTicket(shift, DictionaryOf(ticket[keys::ImageShiftOptionsJob]));
    if (const std::optional<Dictionary> stock = ticket[keys::JobLevelStock].dictionary())
        shift.paperSize = Stock(*stock).size();
    ReadField(ticket[keys::FinishingDuplex], shift.plex);
    return shift;
}

} // namespace

ImageOptionsContext ReadImageOptions(const Ticket& ticket)
{
    ImageOptionsContext context;
    context.colorOptions.fromTicket(DictionaryOf(ticket[keys::FullColorOptions]));
    ReadField(ticket[keys::Antialiasing], context.antialiasing);
    SyncResolutionToUI(context, ticket);
    ReadField(ticket[keys::HalftoneScreen], context.halftoneScreen);
    InvertImageSetOptionsFromTicket(context.invertImage, DictionaryOf(ticket[keys::InvertImageOptions]));
    context.imageShift = ReadImageShift(ticket);
    return context;
}

void WriteImageOptions(const ImageOptionsContext& context, Ticket& ticket)
{
    const Ticket::Writer writer = ticket.writer(creators::K);
    writer.set(keys::FullColorOptions, context.colorOptions.asTicket());
    SyncResolutionToTicket(context, ticket);
    writer.set(keys::HalftoneScreen, ValueIfSet(context.halftoneScreen));
    writer.set(keys::Antialiasing, ValueIfSet(context.antialiasing));
    writer.set(keys::InvertImageOptions, InvertImageCreateTicketFromOptions(context.invertImage));
    writer.set(keys::ImageShiftOptionsJob, ValueIfSet(ImageShiftCreateTicketFromOptions(context.imageShift)));
}

void SyncResolutionToUI(ImageOptionsContext& context, const Ticket& ticket)
{
    context.resolution = ticket[keys::Resolution].integer().value_or(kPrinterDefaultValue);
}

void SyncResolutionToTicket(const ImageOptionsContext& context, Ticket& ticket)
{
    ticket.writer(creators::K).set(keys::Resolution, context.resolution);
}

} // namespace corvane
