#include "vorn/keywords.h"

namespace corvane {

std::optional<int> VORNConvertKeyword(VORNKeywordMap map, const QString& id)
{
    for (const VORNKeyword& row : map) {
        if (row.id && id == QLatin1String(row.id))
            return row.value;
    }
    return std::nullopt;
}

std::optional<QString> VORNConvertKeyword(VORNKeywordMap map, int value)
{
    const VORNKeyword* row = FindRow(map, value);
    if (row && row->id)
        return row->id;
    return std::nullopt;
}

} // namespace corvane
