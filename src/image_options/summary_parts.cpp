/*
 * Collects texts in the order in which they are added, which is the order they have in the joined
 * summary.
 */
#include "image_options/summary_parts.h"

namespace corvane {

QString SummaryParts::textOf(SettingRows map, int value) const
{
    // Tested before the lookup, because the maps have a printer-default row that would otherwise
    // supply a text.
    return value == kPrinterDefaultValue ? QString() : LocalizedTextForTicketValue(bundle_, map, value);
}

void SummaryParts::add(const QString& text)
{
    if (!text.isEmpty())
        parts_ << text;
}

void SummaryParts::add(StringKey label, const QString& text)
{
    if (!text.isEmpty())
        parts_ << Format("%@ %@", bundle_.localized(label), text);
}

} // namespace corvane
