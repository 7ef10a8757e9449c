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

/// A command line's options: each of `valued` takes the next word as its value, each of `flags` stands alone.
struct OptionNames {
    QStringList valued;
    QStringList flags;
};

/// The print dialog's.
extern const OptionNames kDialogOptionNames;

struct GivenOption {
    QString name;
    /// Empty for a flag.
    QString value;
};

/// The options in the order given, each with its value, and into `operands` the words that are neither. An
/// option's value is taken as it is, even where it looks like an option. Throws StartupError for an option
/// without its value, and, where `operands` is null, for any other word.
std::vector<GivenOption> TakeOptions(QStringList arguments, const OptionNames& names,
                                     QStringList* operands = nullptr);

/// The sample printer and the plug-ins are looked for in `buildFolder`. Throws StartupError.
DialogOptions ParseDialogOptions(const QStringList& arguments, const QString& buildFolder);

/// The folder above the one that the running program is in.
QString BuildFolderOfProgram();

/// Throws StartupError.
PrintSession CreatePrintSession(const DialogOptions& options);

} // namespace corvane
