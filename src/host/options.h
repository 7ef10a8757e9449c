// The print dialog's command line, and the print session that it describes.
#pragma once

#include "platform/printing.h"

#include <QStringList>

namespace corvane {

/// Why the dialog cannot be shown, in one line for the user.
struct StartupError {
    QString message;
};

struct DialogOptions {
    QString ppd;
    QString deviceURI;
    QString jobName;
    QString paper = "na-letter";
    bool landscape = false;
    /// The ticket to start from; none when empty.
    QString settings;
    QString output = "print-settings.plist";
    QString plugIns;
};

extern const char* const kDialogUsage;

/// The sample printer and the plug-ins are looked for in `buildFolder`. Throws StartupError.
DialogOptions ParseDialogOptions(QStringList arguments, const QString& buildFolder);

/// The folder above the one that the running program is in.
QString BuildFolderOfProgram();

/// Throws StartupError.
PrintSession CreatePrintSession(const DialogOptions& options);

} // namespace corvane
