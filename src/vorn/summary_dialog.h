// The settings of a job ticket in words, and a dialog that asks the user to confirm them.
#pragma once

#include "platform/bundle.h"
#include "platform/status.h"

#include <QStringList>

namespace corvane {

enum class VORNImportExportMode { Import = 0, Export = 1 };

constexpr OSStatus kSummaryNotConfirmed = -1;

/// The lines of the summary of these print-settings items, indented with tabs.
QStringList buildSummaryText(const Bundle& bundle, const Dictionary& items);

/// noErr when the user confirms, else kSummaryNotConfirmed or the nib's status. An import's title names the
/// file.
OSStatus DisplayVORNImportExportSummary(const Dictionary& items, VORNImportExportMode mode,
                                        const QString& fileName);

} // namespace corvane
