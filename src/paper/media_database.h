// A printer's media database, as IPP reports it, in terms of Stock.
#pragma once

#include "model/stock.h"

#include <cups/ipp.h>

#include <vector>

namespace corvane {

/// One paper for each collection of the reply, in its order; nothing when the reply's status is not a
/// success. A member whose value has an unexpected type is skipped.
std::optional<std::vector<Stock>> StocksFromPrinterReply(ipp_t* reply);

/// The first size that has these dimensions, give or take five points, or kPrinterDefaultValue.
int GetSizeForStockDimensions(int widthHundredthsMm, int lengthHundredthsMm);

// Keywords compare without regard to case.

/// Nothing when the printer did not send the member.
using MediaKeyword = std::optional<QString>;

/// The custom colour for an unknown keyword.
int convertVORNColorToIndex(const QString& color);

/// The other arguments count only for an unknown type; when they tell nothing either, it is the custom type.
int convertVORNTypeToIndex(const QString& type, const MediaKeyword& prePrinted, const MediaKeyword& recycled,
                           int orderCount);

/// kPrinterDefaultValue for an unknown keyword.
int convertVORNCoatingTypeToIndex(const QString& coating);

struct Coating {
    int sides = kPrinterDefaultValue;
    int type = kPrinterDefaultValue;
};

Coating convertVORNSidesCoatedAndCoatingType(const MediaKeyword& front, const MediaKeyword& back);

} // namespace corvane
