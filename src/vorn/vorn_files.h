// Exchanging the current job's settings with Vorn files.
#pragma once

#include "platform/printing.h"
#include "platform/status.h"

namespace corvane {

constexpr OSStatus kBadFileFormatErr = -208;

/// After a failure, `reason` tells the user why and a file that was there is unchanged.
OSStatus VORNExportToFileAtPath(const QString& path, QString& reason);

/// Imports the file on from `items`, which hold the files imported before it (VORNImportFromMemory). After a
/// failure `items` is unchanged.
OSStatus VORNImportFileAtPath(const QString& path, Dictionary& items, QString& reason);

/// Writes the items into the print settings and has every panel reload.
OSStatus VORNImportMergeIntoJobTicket(PrintSession* session, const Dictionary& items);

/// Imports the files in their order into the current job, and names in an alert those that it cannot.
OSStatus VORNImportFiles(const QStringList& paths);

} // namespace corvane
