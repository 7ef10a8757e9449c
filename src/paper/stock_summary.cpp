/*
 * Puts a stock into words and writes them into a text view. GenerateStockSummary first looks at
 * the stock's source: only a stock without one is described by its attributes, through
 * AttributeLines and the text functions for size, colour, type and weight. ShowStockSummary
 * replaces the view's text with that summary, and AppendSeparatorSummary adds a line to what the
 * view already shows, so it has to run second.
 */
#include "paper/stock_summary.h"

#include "common/control_utilities.h"
#include "common/features.h"
#include "common/installed_options.h"
#include "common/ppd.h"
#include "common/setting_maps.h"

namespace corvane {

namespace {

// Two lookups in a row: the ticket's code gives a PPD choice, and the choice gives the text in the
// current PPD. Without a choice for the code there is no text, and the callers show an empty one.
std::optional<QString> PPDTextForTicketValue(const QString& keyword, int value)
{
    const auto choice = PPDChoiceForTicketValue(keyword, value);
    return choice ? PPDCopyChoiceText(PPDGetCurrent(), keyword, *choice) : std::nullopt;
}

QString WithModulus(const QString& type, int modulus)
{
    return modulus == kPrinterDefaultValue ? type : Format("%@ (%d)", type, modulus);
}

// The colon is localized as well, because its form and spacing differ between languages.
QString Labelled(const Bundle& bundle, StringKey label, const QString& value)
{
    return bundle.localized(label) + bundle.localized(":"_key) + value;
}

// A name can stand for the whole paper: with customNameOnly set, the list ends after the name, and
// it is empty if the name is empty too.
QStringList AttributeLines(const Bundle& bundle, JobContext context, const Stock& stock, JobSizeLine jobSize)
{
    QStringList lines;
    if (!stock.customName().isEmpty())
        lines << Labelled(bundle, "StockName"_key, stock.customName());
    if (stock.customNameOnly())
        return lines;

    const bool wholeJob = context == JobContext::Job;
    // The value decides whether a line appears, not the text. With only the colour set, the job
    // context still lists colour, type and weight, while another context lists the colour alone.
    const auto list = [&](StringKey label, int value, const QString& text) {
        if (wholeJob || value != kPrinterDefaultValue)
            lines << Labelled(bundle, label, text);
    };
    if (!wholeJob || jobSize == JobSizeLine::Listed)
        list("StockSize"_key, stock.size(), StockSizeText(bundle, stock));
    list("StockColor"_key, stock.color(), StockColorText(bundle, stock));
    list("StockType"_key, stock.type(), StockTypeTextWithModulus(bundle, stock));
    list("StockWeight"_key, stock.weight(), StockWeightText(bundle, stock));
    return lines;
}

} // namespace

QString StockSizeText(const Bundle& bundle, const Stock& stock)
{
    return LocalizedTextForTicketValue(bundle, CompleteStockSizeMap, stock.size());
}

QString StockColorText(const Bundle& bundle, const Stock& stock)
{
    if (stock.color() == kStockColorCustom)
        return stock.customColor();
    return LocalizedTextForTicketValue(bundle, CompleteStockColorMap, stock.color());
}

QString StockTypeText(const Bundle& bundle, const Stock& stock)
{
    if (stock.type() == kStockTypeCustom)
        return stock.customType();
    return LocalizedTextForTicketValue(bundle, CompleteStockTypeMap, stock.type());
}

QString StockTypeTextWithModulus(const Bundle& bundle, const Stock& stock)
{
    const int type = stock.type();
    // Ordered stock is named by its custom type, not by the type map. With the name "Forms" and a
    // modulus of 5 the text is "Forms (5)"; with an unset modulus it is just "Forms".
    if (type == kStockTypeOrdered)
        return WithModulus(stock.customType(), stock.modulus());
    if (type == kStockTypePrecutTab)
        return WithModulus(StockTypeText(bundle, stock), stock.modulus());
    // The number of tabs is shown even where the printer has no name for the type.
    if ((type == kStockTypeTabStock || type == kStockTypeHeavyTabStock) && stock.modulus() > 0)
        return WithModulus(PPDTextForTicketValue(ppd_keywords::MediaType, type).value_or(QString()),
                           stock.modulus());
    return StockTypeText(bundle, stock);
}

QString StockWeightText(const Bundle& bundle, const Stock& stock)
{
    // Tested first, so that no unit follows the words for an unset weight.
    if (stock.weight() == kPrinterDefaultValue)
        return bundle.localized("PrinterDefault"_key);
    // A weight that the map lacks is shown as its bare number, so it still has a text.
    const auto key = LocalizedKeyForTicketValue(WeightMap, stock.weight());
    return Format("%@ %@", key ? bundle.localized(*key) : QString::number(stock.weight()),
                  bundle.localized("gsm"_key));
}

QString GenerateStockSummary(const Bundle& bundle, JobContext context, const Stock& stock,
                             const QString& separator, JobSizeLine jobSize)
{
    if (stock.source() == kPrinterDefaultValue)
        return AttributeLines(bundle, context, stock, jobSize).join(separator);

    // A paper that is asked for by its tray is whatever that tray holds.
    if (stock.source() != kSourcePostPrintInserter)
        return {};
    const auto inserter =
        CopyLocalizedStringForInstalledFeatureFromPlugin(features::PostPrintInserter, bundle);
    return inserter ? "- " + *inserter : QString();
}

OSStatus ShowStockSummary(const Bundle& bundle, const Control& view, const Stock* stock, JobContext context,
                          JobSizeLine jobSize)
{
    if (!bundle || !view)
        return paramErr;
    QString summary;
    // An empty summary, such as that of a paper chosen by tray, is replaced by the context's text
    // for an unset value. Without a stock this is skipped, which leaves the view blank.
    if (stock) {
        summary = GenerateStockSummary(bundle, context, *stock, "\n", jobSize);
        if (summary.isEmpty())
            summary = bundle.localized(UnsetValueKey(context));
    }
    UpdateSummaryTextView(view, summary);
    return noErr;
}

OSStatus AppendSeparatorSummary(const Control& view, const Bundle& bundle, SeparatorMode mode,
                                const Stock& separators)
{
    if (!bundle || !view)
        return paramErr;
    if (mode == SeparatorMode::Blank || mode == SeparatorMode::Printed) {
        const QString color =
            PPDTextForTicketValue(ppd_keywords::MediaColor, separators.color()).value_or(QString());
        // The new line is built on the view's present text, so a second call without a fresh
        // summary in between would list the separators twice.
        UpdateSummaryTextView(view, view.text() + "\n- " + Labelled(bundle, "Separators"_key, color));
    }
    return noErr;
}

} // namespace corvane
