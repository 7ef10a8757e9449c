#include "platform/standard_dialogs.h"

#include "platform/widgets/look.h"
#include "platform/widgets/simple_widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QStyle>

namespace corvane {

namespace {

int gBeepCount = 0;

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

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        if (!alert.alternateButton.isEmpty())
            addButton(*buttons, alert.alternateButton, AlertAnswer::Alternate);
        addButton(*buttons, alert.defaultButton, AlertAnswer::Default);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(10);
        AddText(*texts, alert.message, true);
        AddText(*texts, alert.explanation, false);
        texts->addStretch();
        texts->addSpacing(10);
        texts->addLayout(buttons);

        auto* whole = new QHBoxLayout(this);
        whole->setContentsMargins(QMargins() + look::kWindowMargin);
        whole->setSpacing(16);
        whole->addWidget(icon, 0, Qt::AlignTop);
        whole->addLayout(texts);
        whole->setSizeConstraint(QLayout::SetFixedSize);
    }

    AlertAnswer answer() const { return answer_; }

private:
    static constexpr int kIconSize = 48;
    static constexpr int kTextWidth = 340;

    static std::pair<QString, QStyle::StandardPixmap> Heading(AlertKind kind)
    {
        if (kind == AlertKind::Stop)
            return {"Stop", QStyle::SP_MessageBoxCritical};
        if (kind == AlertKind::Caution)
            return {"Caution", QStyle::SP_MessageBoxWarning};
        return {"Note", QStyle::SP_MessageBoxInformation};
    }

    static void AddText(QBoxLayout& layout, const QString& text, bool bold)
    {
        if (text.isEmpty())
            return;
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        QFont font = label->font();
        font.setBold(bold);
        label->setFont(font);
        label->setWordWrap(true);
        // A word that cannot be broken, such as a long file name, widens the alert.
        const int width =
            label->fontMetrics().boundingRect(0, 0, kTextWidth, 0, Qt::TextWordWrap, text).width();
        label->setFixedWidth(std::max(kTextWidth, width + 2));
        label->setFixedHeight(label->heightForWidth(label->width()));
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
};

QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns += "*." + format;
    return "Pictures (" + patterns.join(' ') + ')';
}

QStringList RunChooser(QFileDialog& chooser)
{
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    return RunOverFrontWindow(chooser) == QDialog::Accepted ? chooser.selectedFiles() : QStringList();
}

} // namespace

AlertAnswer RunAlert(const Alert& alert)
{
    AlertWindow window(alert);
    RunOverFrontWindow(window);
    return window.answer();
}

QStringList ChooseFiles(const FileChoice& choice)
{
    QFileDialog chooser(nullptr, choice.title, {}, choice.picturesOnly ? PictureFilter() : QString());
    chooser.setFileMode(choice.allowSeveral ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return RunChooser(chooser);
}

std::optional<QString> ChooseFileToSave(const QString& title)
{
    QFileDialog chooser(nullptr, title);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList paths = RunChooser(chooser);
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

std::optional<QColor> PickColor(const QColor& initial)
{
    QColorDialog picker(initial);
    picker.setOption(QColorDialog::DontUseNativeDialog);
    return RunOverFrontWindow(picker) == QDialog::Accepted ? std::optional(picker.selectedColor())
                                                           : std::nullopt;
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
