/*
 * Keeps a table of help book folders and shows their pages in one viewer dialog. RegisterHelpBook
 * fills the table, and a book must be in it before any of its pages can be found. Both ways to
 * open help, by page and by anchor, search the book's folder with FindPage and pass the result to
 * ShowHelp, which turns a failed search into kFileNotFoundErr. The table and the viewer are shared
 * without a lock, so the calls belong on the GUI thread.
 */
#include "platform/help.h"

#include "platform/files.h"
#include "platform/widgets/look.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>

namespace corvane {

namespace {

constexpr auto kStartPage = "index.htm";

constexpr auto kPageStyle = "h1 { font-size: x-large; color: #1d3f6e; }"
                            "h2 { font-size: large; color: #1d3f6e; margin-top: 14px; }"
                            "p, dd { line-height: 120%; }"
                            "dt { font-weight: bold; margin-top: 8px; }"
                            "dd { margin-left: 16px; }";

/// The folders of the registered books, by name.
QHash<QString, QString> gBooks;

/// Reads the pages and their pictures itself, so that the toolkit never opens a pipe or a device.
class HelpBrowser : public QTextBrowser {
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Links and pictures in a page are mostly relative to it: `pics/a.png` in
        // `/help/index.htm` becomes `/help/pics/a.png`.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        // A file that ReadFile refuses, such as one over 16 MiB, gives an invalid QVariant, which
        // the browser takes as a resource that did not load.
        const auto contents = ReadFile(url.toLocalFile(), read_limits::kResource);
        return contents ? QVariant(*contents) : QVariant();
    }
};

class HelpViewer : public QDialog {
public:
    explicit HelpViewer(QWidget* parent) : QDialog(parent), browser_(new HelpBrowser)
    {
        // Closing the dialog also ends it, which clears the QPointer in ShowHelp. The deletion is
        // deferred, so for a moment a closed viewer still exists but is hidden.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(540, 520);
        // A default style sheet affects only HTML that is loaded after it is set, so this has to
        // come before the first setSource.
        browser_->document()->setDefaultStyleSheet(kPageStyle);
        browser_->document()->setDocumentMargin(16);

        auto* buttons = new QHBoxLayout;
        QPushButton* back = addButton(*buttons, "Back", [this] { browser_->backward(); });
        addButton(*buttons, "Contents", [this] { browser_->setSource(startPage_); });
        buttons->addStretch();
        addButton(*buttons, "Close", [this] { close(); })->setDefault(true);
        // A new browser has no history yet; from here on the signal alone switches the button.
        back->setEnabled(false);
        connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);

        auto* whole = new QVBoxLayout(this);
        whole->addWidget(browser_);
        whole->addLayout(buttons);
    }

    void showPage(const QString& book, const QString& file, const QString& anchor)
    {
        setWindowTitle(book);
        // Set on each call because the same viewer may be reused for another book, and "Contents"
        // must lead to the start page of the one now shown. The book is known here, since ShowHelp
        // comes this far only with a file found in it.
        startPage_ = QUrl::fromLocalFile(gBooks.value(book) + '/' + kStartPage);
        QUrl page = QUrl::fromLocalFile(file);
        if (!anchor.isEmpty())
            page.setFragment(anchor);
        browser_->setSource(page);
        show();
        raise();
        activateWindow();
    }

private:
    QPushButton* addButton(QBoxLayout& layout, const QString& title, const std::function<void()>& action)
    {
        auto* button = new QPushButton(title, this);
        // Buttons in a dialog are auto-default unless told otherwise, and would take over the
        // Enter key when focused. With this off, "Close" stays the default button.
        button->setAutoDefault(false);
        button->setMinimumSize(look::kSmallestButton);
        connect(button, &QPushButton::clicked, this, action);
        layout.addWidget(button);
        return button;
    }

    QTextBrowser* browser_;
    QUrl startPage_;
};

OSStatus ShowHelp(const QString& book, const std::optional<QString>& file, const QString& anchor)
{
    if (!file)
        return kFileNotFoundErr;
    // As a child of the front window the viewer can be used beside it, though that window is modal.
    static QPointer<HelpViewer> viewer;
    // Null when no modal window is open; the viewer then gets no parent. If the parent is
    // destroyed, the viewer goes with it and the QPointer becomes null.
    QWidget* front = QApplication::activeModalWidget();
    // A viewer under another parent would be blocked by the modal window now in front, and a
    // hidden one is already closed and waiting to be deleted. Deleting it clears the QPointer, so
    // the next test builds a new one.
    if (viewer && (viewer->parentWidget() != front || viewer->isHidden()))
        delete viewer;
    if (!viewer)
        viewer = new HelpViewer(front);
    viewer->showPage(book, *file, anchor);
    return noErr;
}

// Returns the first match. The ending is tested before `matches` is called, so a predicate that
// reads files is not run on pictures.
std::optional<QString> FindPage(const QString& book, const std::function<bool(const QString& file)>& matches)
{
    // Without this test, `gBooks[book]` would add an entry for the unknown name.
    if (!gBooks.contains(book))
        return std::nullopt;
    for (const QString& file : FilesBelow(gBooks[book])) {
        const bool page =
            file.endsWith(".htm", Qt::CaseInsensitive) || file.endsWith(".html", Qt::CaseInsensitive);
        if (page && matches(file))
            return file;
    }
    return std::nullopt;
}

} // namespace

OSStatus RegisterHelpBook(const Bundle& bundle)
{
    const auto name = bundle.info()["CFBundleHelpBookName"].string();
    const auto folder = bundle.info()["CFBundleHelpBookFolder"].string();
    if (!name || !folder || KindOfFile(bundle.resourcePath(*folder)) != FileKind::Folder)
        return kFileNotFoundErr;
    // Registering a name again replaces its folder.
    gBooks.insert(*name, bundle.resourcePath(*folder));
    return noErr;
}

OSStatus GotoHelpPage(const QString& book, const QString& page, const QString& anchor)
{
    return ShowHelp(book, FindHelpPage(book, page.isEmpty() ? kStartPage : page), anchor);
}

OSStatus LookupHelpAnchor(const QString& book, const QString& anchor)
{
    // The bytes must stand in the page exactly like this: for the anchor `margin` it looks for `<a
    // name="margin"`. The closing quote keeps `margins` from matching.
    const QByteArray mark = "<a name=\"" + anchor.toUtf8() + '"';
    const auto holdsAnchor = [&](const QString& file) {
        return ReadFile(file, read_limits::kResource).value_or("").contains(mark);
    };
    return ShowHelp(book, FindPage(book, holdsAnchor), anchor);
}

std::optional<QString> FindHelpPage(const QString& book, const QString& page)
{
    // The whole path is compared without regard to case, and the result is the path as the folder
    // walk gave it. So `Setup.HTM` finds `setup.htm` and still opens where the file system tells
    // the two apart.
    const QString wanted = gBooks.value(book) + '/' + page;
    return FindPage(book,
                    [&](const QString& file) { return file.compare(wanted, Qt::CaseInsensitive) == 0; });
}

} // namespace corvane
