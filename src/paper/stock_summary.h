// A paper in words: the summary beside every paper menu, and the texts that it is made of.
#pragma once

#include "common/setting_map.h"
#include "model/stock.h"
#include "platform/status.h"

namespace corvane {

// An unset attribute reads "PrinterDefault"; a code that no map lists has no text.

QString StockSizeText(const Bundle& bundle, const Stock& stock);
/// A custom colour or type goes by the name that the user gave it.
QString StockColorText(const Bundle& bundle, const Stock& stock);
QString StockTypeText(const Bundle& bundle, const Stock& stock);
/// As StockTypeText, but ordered stock and pre-cut tabs also tell how many sheets make a set.
QString StockTypeTextWithModulus(const Bundle& bundle, const Stock& stock);
/// With its unit, such as "90 gsm".
QString StockWeightText(const Bundle& bundle, const Stock& stock);

/// The job's size is the application's business, so the job's summary leaves it out unless asked.
enum class JobSizeLine { Omitted, Listed };

/// One labelled line for each attribute. Outside the job context only those that are set are listed.
QString GenerateStockSummary(const Bundle& bundle, JobContext context, const Stock& stock,
                             const QString& separator, JobSizeLine jobSize = JobSizeLine::Omitted);

/// Without a stock the view is emptied.
OSStatus ShowStockSummary(const Bundle& bundle, const Control& view, const Stock* stock, JobContext context,
                          JobSizeLine jobSize = JobSizeLine::Omitted);

/// What goes between transparencies.
enum class SeparatorMode { None = 1, Blank = 2, Printed = 3 };

/// Adds a line on blank or printed separator sheets to the view's text.
OSStatus AppendSeparatorSummary(const Control& view, const Bundle& bundle, SeparatorMode mode,
                                const Stock& separators);

} // namespace corvane
