#include "platform/standard_dialogs.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/widgets/look.h"
#include "platform/widgets/simple_widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>

namespace corvane {

namespace {

int gBeepCount = 0;

/// Lets each word that is wider than `room`, such as a long path, break after a slash and, where a part
/// between slashes is still too wide, after any character.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int room)
{
    static const QRegularExpression word(R"(\S+)");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (metrics.horizontalAdvance(match.captured()) <= room) {
            result += match.captured();
            continue;
        }
        static const QRegularExpression part(R"([^/\\]*[/\\]?)");
        for (const QRegularExpressionMatch& piece : part.globalMatch(match.captured())) {
            const QString shown = piece.captured();
            if (shown.isEmpty())
                continue;
            if (metrics.horizontalAdvance(shown) <= room) {
                result += shown + kLineBreakOpportunity;
                continue;
            }
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, shown);
            for (qsizetype start = 0, end = 0; (end = characters.toNextBoundary()) > 0; start = end)
                result += shown.mid(start, end - start) + kLineBreakOpportunity;
        }
    }
    return result + text.mid(copied);
}

/// The toolkit's message box can only answer Escape with one of its buttons.
class AlertWindow : public QDialog {
public:
    explicit AlertWindow(const Alert& alert)
    {
        setObjectName(kAlertWindowName);
        const auto [title, picture] = Heading(alert.kind);
        setWindowTitle(title);
        auto* icon = new QLabel;
        icon->setPixmap(style()->standardIcon(picture).pixmap(kIconSize));
        constexpr int kSpacing = 16;
        // Texts take what the screen leaves beside the margins and the icon.
        if (const QRect room = RoomForDialog(); !room.isEmpty())
            textRoom_ = std::min(textRoom_, room.width() - 2 * look::kWindowMargin - kIconSize - kSpacing -
                                                kFrameAllowance);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        if (!alert.alternateButton.isEmpty())
            addButton(*buttons, alert.alternateButton, AlertAnswer::Alternate);
        addButton(*buttons, alert.defaultButton, AlertAnswer::Default);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(10);
        addText(*texts, alert.message, true);
        addText(*texts, alert.explanation, false);
        texts->addStretch();
        texts->addSpacing(10);
        texts->addLayout(buttons);

        auto* whole = new QHBoxLayout(this);
        whole->setContentsMargins(QMargins() + look::kWindowMargin);
        whole->setSpacing(kSpacing);
        whole->addWidget(icon, 0, Qt::AlignTop);
        whole->addLayout(texts);
        whole->setSizeConstraint(QLayout::SetFixedSize);
    }

    AlertAnswer answer() const { return answer_; }

private:
    static constexpr int kIconSize = 48;
    static constexpr int kTextWidth = 340;
    /// A long word widens the texts up to here and then breaks, for a wider alert is hard to read.
    static constexpr int kWidestText = 600;
    /// What a window manager may add around the alert.
    static constexpr int kFrameAllowance = 16;

    static std::pair<QString, QStyle::StandardPixmap> Heading(AlertKind kind)
    {
        if (kind == AlertKind::Stop)
            return {"Stop", QStyle::SP_MessageBoxCritical};
        if (kind == AlertKind::Caution)
            return {"Caution", QStyle::SP_MessageBoxWarning};
        return {"Note", QStyle::SP_MessageBoxInformation};
    }

    void addText(QBoxLayout& layout, const QString& text, bool bold) const
    {
        if (text.isEmpty())
            return;
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        QFont font = label->font();
        font.setBold(bold);
        label->setFont(font);
        label->setWordWrap(true);
        const QFontMetrics metrics(font);
        const int needed = metrics.boundingRect(0, 0, kTextWidth, 0, Qt::TextWordWrap, text).width() + 2;
        const int width = std::min(std::max(kTextWidth, needed), textRoom_);
        label->setText(BreakableText(text, metrics, width - 2));
        label->setFixedWidth(width);
        label->setFixedHeight(label->heightForWidth(width));
        layout.addWidget(label);
    }

    void addButton(QBoxLayout& layout, const QString& title, AlertAnswer answer)
    {
        auto* button = new QPushButton(WithoutMnemonics(title), this);
        button->setMinimumSize(look::kSmallestButton.expandedTo(button->sizeHint()));
        if (answer == AlertAnswer::Default) {
            button->setDefault(true);
            button->setFocus();
        }
        connect(button, &QPushButton::clicked, this, [this, answer] {
            answer_ = answer;
            accept();
        });
        layout.addWidget(button);
    }

    AlertAnswer answer_ = AlertAnswer::Dismissed;
    int textRoom_ = kWidestText;
};

QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns += "*." + format;
    return "Pictures (" + patterns.join(' ') + ')';
}

/// The toolkit looks for a chosen file under the name that it has decoded, and so finds none whose name is no
/// UTF-8: it would not open such a file, and would not ask before it replaces one. This chooser takes each
/// chosen path as the system has it.
class FileChooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QStringList run()
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::HideNameFilterDetails);
        const bool accepted = RunOverFrontWindow(*this) == QDialog::Accepted;
        // The toolkit writes what the chooser remembers as the chooser goes, into whatever has meanwhile
        // taken the place of its file or lock.
        SettleToolkitSettings();
        return accepted ? chosen_ : QStringList();
    }

    void accept() override
    {
        const QStringList given = selectedFiles();
        chosen_.clear();
        for (const QString& path : given)
            chosen_ += ChosenPath(path);
        if (chosen_ == given || chosen_.isEmpty())
            return QFileDialog::accept();
        if (acceptMode() == AcceptSave) {
            const QString existing = chosen_.first();
            if (KindOfFile(existing) == FileKind::Folder)
                return QFileDialog::accept();
            if (KindOfFile(existing) != FileKind::Missing &&
                RunAlert({.kind = AlertKind::Caution,
                          .message = Format("“%@” already exists. Do you want to replace it?",
                                            DisplayPath(existing.section('/', -1))),
                          .defaultButton = "Replace",
                          .alternateButton = "Cancel"}) != AlertAnswer::Default)
                return;
            return QDialog::accept();
        }
        if (std::ranges::all_of(chosen_,
                                [](const QString& path) { return KindOfFile(path) == FileKind::Regular; }))
            return QDialog::accept();
        QFileDialog::accept();
    }

private:
    QStringList chosen_;
};

} // namespace

AlertAnswer RunAlert(const Alert& alert)
{
    AlertWindow window(alert);
    RunOverFrontWindow(window);
    return window.answer();
}

namespace {

constexpr auto kToolkitSettingsFile = "QtProject.conf";

/// A folder of this user's that is no link and that nobody else may enter, so nobody else can put a file
/// into it or swap one.
bool IsPrivateFolder(const QString& path)
{
    struct stat status {};
    return lstat(PathBytes(path), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// The toolkit reads and locks such a file without waiting: it is absent, or a regular file of a sane size.
bool IsHarmlessSettingsFile(const QString& path)
{
    struct stat status {};
    if (lstat(PathBytes(path), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_size <= read_limits::kSettings;
}

/// Made at first use. It starts from the settings that the toolkit kept in the Preferences folder itself,
/// so that the chooser still remembers where it was.
std::optional<QString> OwnSettingsFolder()
{
    const auto preferences = PreferencesFolder();
    if (!preferences)
        return std::nullopt;
    const QString folder = *preferences + "/com.corvane.print.toolkit";
    // The toolkit names the folder by its own conversion, which would reach another folder than ours where
    // the path is no UTF-8.
    if (!IsUTF8Path(folder))
        return std::nullopt;
    if (!MakeFolder(folder)) {
        if (const auto earlier = ReadFile(*preferences + '/' + kToolkitSettingsFile, read_limits::kSettings))
            ReplaceFile(folder + '/' + kToolkitSettingsFile, *earlier, FileAccess::OwnerOnly);
    }
    const QString file = folder + '/' + kToolkitSettingsFile;
    // The toolkit writes there by the path, which must lead through no link that another user has planted.
    QString resolved;
    if (!IsPrivateFolder(folder) || !IsHarmlessSettingsFile(file) ||
        !IsHarmlessSettingsFile(file + ".lock") || FileToReplace(file, resolved))
        return std::nullopt;
    return folder;
}

} // namespace

void SettleToolkitSettings()
{
    std::optional<QString> folder = OwnSettingsFolder();
    if (!folder) {
        static const QTemporaryDir aside;
        folder = aside.path();
    }
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, *folder);
}

QStringList ChooseFiles(const FileChoice& choice)
{
    SettleToolkitSettings();
    FileChooser chooser(nullptr, choice.title, {}, choice.picturesOnly ? PictureFilter() : QString());
    chooser.setFileMode(choice.allowSeveral ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return chooser.run();
}

std::optional<QString> ChooseFileToSave(const QString& title)
{
    SettleToolkitSettings();
    FileChooser chooser(nullptr, title);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList paths = chooser.run();
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

std::optional<QColor> PickColor(const QColor& initial)
{
    SettleToolkitSettings();
    QColorDialog picker(initial);
    picker.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = RunOverFrontWindow(picker) == QDialog::Accepted;
    // Likewise the colours that the user has added.
    SettleToolkitSettings();
    return accepted ? std::optional(picker.selectedColor()) : std::nullopt;
}

void Beep()
{
    ++gBeepCount;
    QApplication::beep();
}

int BeepCount()
{
    return gBeepCount;
}

} // namespace corvane
