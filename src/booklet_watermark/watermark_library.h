// The user's saved watermarks.
#pragma once

#include "common/watermark_data.h"
#include "platform/bundle.h"

namespace corvane {

/// Gives the watermark the font, size, colour, angle, density and scale that a new one starts with, at the
/// centre of the page.
void setDefaultValues(WatermarkData& watermark);

/// Writes Draft, Confidential and Copy, and their list.
void CreateDefaultWatermarks(const Bundle& bundle);

/// The names in the order of the menu. The default watermarks are made when the file has no list.
QStringList SavedWatermarkNames(const Bundle& bundle);

/// The index of the name, or else of the first that differs from it only in case; -1 when there is neither.
int IndexOfWatermark(const QStringList& names, const QString& name);

enum class StoreResult { Stored, Empty, NameTaken, NameReserved, NotWritten };

/// Why the watermark file has not been written, in the words of an alert's explanation. It takes what
/// TakeUnkeptWrites holds of the watermarks, which so need no alert of their own.
QString WatermarkFileProblem(const Bundle& bundle);

/// Saves a watermark in the place of the one named `replacedName`, or at the end of the list when that is
/// empty. It overwrites nothing else.
StoreResult StoreWatermark(const Bundle& bundle, const WatermarkData& watermark, const QString& replacedName);

} // namespace corvane
