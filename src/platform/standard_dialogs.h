// The system's own ways of addressing the user: alerts, choosers and the beep.
#pragma once

#include <QColor>
#include <QStringList>

#include <optional>

namespace corvane {

/// The object name of every alert, by which a test knows one.
constexpr auto kAlertWindowName = "alert";
/// An alert puts it where a word too long for a line may break; it shows nothing.
constexpr QChar kLineBreakOpportunity(0x200B);

enum class AlertKind { Stop, Caution, Note };

struct Alert {
    AlertKind kind = AlertKind::Caution;
    /// Shown in bold above the explanation; either may be empty.
    QString message;
    QString explanation;
    QString defaultButton = "OK";
    /// No second button when empty.
    QString alternateButton;
};

/// Dismissed is Escape or the close box.
enum class AlertAnswer { Default, Alternate, Dismissed };

AlertAnswer RunAlert(const Alert& alert);

struct FileChoice {
    QString title;
    bool allowSeveral = false;
    bool picturesOnly = false;
};

/// No paths after Cancel.
QStringList ChooseFiles(const FileChoice& choice);

/// Asks before it answers with a file that exists.
std::optional<QString> ChooseFileToSave(const QString& title);

std::optional<QColor> PickColor(const QColor& initial);

/// The file chooser and the colour picker keep their state in the toolkit's own settings file, which the
/// toolkit reads whole, locks with a file beside it, and replaces through links, all without a bound on how
/// long it waits. So the file is kept in a folder of the Preferences folder that only the user may enter,
/// `com.corvane.print.toolkit`. While that folder is not so, or the file or its lock is no regular file of a
/// sane size, the toolkit is given a temporary folder of its own instead, and what it remembers lasts as long
/// as the process. Both dialogs ask this before they open, and again before the toolkit writes as they close.
void SettleToolkitSettings();

void Beep();

/// How often the process has beeped, for tests.
int BeepCount();

} // namespace corvane
