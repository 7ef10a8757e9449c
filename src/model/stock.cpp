/*
 * Holds the attributes of a paper and converts them to and from the dictionary form of a ticket.
 * asTicket leaves out most unset values and fromTicket skips absent ones, so a ticket read over an
 * existing paper acts as a partial change. Size and dimensions depend on each other, as do type
 * and colour, and the setters keep these pairs in step. While a ticket is read, only the size goes
 * through its setter.
 */
#include "model/stock.h"

#include "common/setting_maps.h"
#include "model/ticket_fields.h"

#include <tuple>

namespace corvane {

Stock::Stock() : coatingType_(kCoatingGloss) {}

// Delegating first gives each field its default, so whatever the ticket lacks ends up unset, and
// the coating type glossy.
Stock::Stock(const Dictionary& ticket) : Stock()
{
    fromTicket(ticket);
}

Stock& Stock::operator=(const Stock& other)
{
    // The temporary selects the defaulted move assignment, so this does not recurse. setType then
    // applies the transparency rule, which copy construction skips.
    if (this != &other) {
        *this = Stock(other);
        setType(type_);
    }
    return *this;
}

bool Stock::operator==(const Stock& other) const
{
    const auto numbers = [](const Stock& stock) {
        return std::tie(stock.size_, stock.widthHundredthsMm_, stock.lengthHundredthsMm_, stock.color_,
                        stock.type_, stock.modulus_, stock.weightGsm_, stock.punched_, stock.sidesCoated_,
                        stock.coatingType_, stock.finish_, stock.grain_, stock.customNameOnly_,
                        stock.source_);
    };
    const auto same = [&](QString Stock::*text) {
        return (this->*text).compare(other.*text, Qt::CaseInsensitive) == 0;
    };
    return numbers(*this) == numbers(other) && same(&Stock::customColor_) && same(&Stock::customType_) &&
           same(&Stock::description_) && same(&Stock::customName_) && same(&Stock::comment_);
}

Dictionary Stock::asTicket() const
{
    Dictionary ticket;
    ticket.set(stock_keys::Size, ValueIfSet(size_));
    // The dimensions count only with the custom size, and are then written even when unset.
    if (size_ == kStockSizeCustom) {
        ticket.set(stock_keys::Width, widthHundredthsMm_);
        ticket.set(stock_keys::Length, lengthHundredthsMm_);
    }
    ticket.set(stock_keys::Type, type_);
    ticket.set(stock_keys::CustomType, ValueIfSet(customType_));
    ticket.set(stock_keys::Modulus, ValueIfSet(modulus_));
    ticket.set(stock_keys::Color, ValueIfSet(color_));
    ticket.set(stock_keys::CustomColor, ValueIfSet(customColor_));
    ticket.set(stock_keys::Weight, ValueIfSet(weightGsm_));
    ticket.set(stock_keys::Punched, ValueIfSet(punched_));
    ticket.set(stock_keys::Description, ValueIfSet(description_));
    // The coating type has a value from the start, so it is written only beside a set
    // sidesCoated_.
    if (sidesCoated_ != kPrinterDefaultValue) {
        ticket.set(stock_keys::SidesCoated, sidesCoated_);
        ticket.set(stock_keys::CoatingType, coatingType_);
    }
    ticket.set(stock_keys::Finish, ValueIfSet(finish_));
    ticket.set(stock_keys::Grain, ValueIfSet(grain_));
    ticket.set(stock_keys::CustomName, ValueIfSet(customName_));
    if (customNameOnly_)
        ticket.set(stock_keys::CustomNameOnly, true);
    ticket.set(stock_keys::CustomComment, ValueIfSet(comment_));
    ticket.set(stock_keys::Source, ValueIfSet(source_));
    return ticket;
}

void Stock::fromTicket(const Dictionary& ticket)
{
    // A ticket without a size has its width and length ignored. With the custom size, a missing
    // width or length keeps its earlier value.
    if (const auto size = ticket[stock_keys::Size].integer()) {
        setSize(*size);
        if (size_ == kStockSizeCustom) {
            ReadField(ticket[stock_keys::Width], widthHundredthsMm_);
            ReadField(ticket[stock_keys::Length], lengthHundredthsMm_);
        }
    }
    // Assigned directly, so a transparency keeps the ticket's colour until setType or a copy
    // assignment makes it clear.
    ReadField(ticket[stock_keys::Type], type_);
    ReadField(ticket[stock_keys::CustomType], customType_);
    // This needs the type read above; if the ticket has none, the earlier type_ decides.
    if (type_ == kStockTypePrecutTab || type_ == kStockTypeOrdered)
        ReadField(ticket[stock_keys::Modulus], modulus_);
    ReadField(ticket[stock_keys::Color], color_);
    ReadField(ticket[stock_keys::CustomColor], customColor_);
    ReadField(ticket[stock_keys::Weight], weightGsm_);
    ReadField(ticket[stock_keys::Punched], punched_);
    ReadField(ticket[stock_keys::Description], description_);
    if (ReadField(ticket[stock_keys::SidesCoated], sidesCoated_))
        ReadField(ticket[stock_keys::CoatingType], coatingType_);
    ReadField(ticket[stock_keys::Finish], finish_);
    ReadField(ticket[stock_keys::Grain], grain_);
    ReadField(ticket[stock_keys::CustomName], customName_);
    ReadField(ticket[stock_keys::CustomNameOnly], customNameOnly_);
    ReadField(ticket[stock_keys::CustomComment], comment_);
    ReadField(ticket[stock_keys::Source], source_);
}

void Stock::setSize(int size)
{
    size_ = size;
    if (size != kStockSizeCustom)
        widthHundredthsMm_ = lengthHundredthsMm_ = kPrinterDefaultValue;
}

// kPrinterDefaultValue only unsets the width and leaves even a custom size in place.
void Stock::setWidth(int hundredthsMm)
{
    widthHundredthsMm_ = hundredthsMm;
    if (hundredthsMm != kPrinterDefaultValue)
        size_ = kStockSizeCustom;
}

void Stock::setLength(int hundredthsMm)
{
    lengthHundredthsMm_ = hundredthsMm;
    if (hundredthsMm != kPrinterDefaultValue)
        size_ = kStockSizeCustom;
}

// Leaving transparency does not bring the earlier colour back, and a later setColor can still
// replace clear.
void Stock::setType(int type)
{
    type_ = type;
    if (type == kStockTypeTransparency)
        color_ = kStockColorClear;
}

} // namespace corvane
