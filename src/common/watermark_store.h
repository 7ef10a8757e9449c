// The watermark file in the "Corvane" folder: the list of names, an entry under each name, and font data.
#pragma once

#include "common/watermark_data.h"
#include "platform/list_view.h"
#include "platform/string_key.h"

namespace corvane {

constexpr auto kWatermarkFile = "com.corvane.printing.watermarks.plist";
/// The key of the list of names.
constexpr auto kWatermarkListKey = "WatermarkListEntries";
/// What a write of the file that failed names to the user.
constexpr StringKey kWatermarksKept = "Kept Watermarks"_key;
/// What a failed write of a watermark's font leaves unstored; the job then prints without it.
constexpr StringKey kWatermarkFontKept = "Kept Watermark Font"_key;

// The functions that change the file return whether they did.

/// True for a key that holds the list or font data, and so cannot be the name of a watermark.
bool IsReservedWatermarkName(const QString& fileName, const QString& name);

/// Replaces the entry of the watermark's name, and leaves the list alone. Refuses an empty or reserved name.
bool saveWatermarkData(const QString& fileName, const WatermarkData& watermark);
std::optional<WatermarkData> loadWatermarkData(const QString& fileName, const QString& name);
/// Removes the entry, and the first such name from the list.
bool removeWatermarkData(const QString& fileName, const QString& name);

bool saveWatermarkList(const QString& fileName, const QStringList& names);
/// Nothing when the file has no list. A list view is given a row for each name, known by the name's index.
std::optional<QStringList> loadWatermarkList(const QString& fileName, const ListView& view = {});

/// Changes an existing file only, and never replaces the list or a watermark.
bool storeFontData(const QString& fileName, const QString& key, const QByteArray& font);
/// Empty when no font is stored under the key.
QByteArray loadFontData(const QString& fileName, const QString& key);

} // namespace corvane
