/*
 * Puts an event filter before each editor, so that typed, composed, pasted and dropped text is
 * offered to the control's handlers before it goes in. They may let it pass, change it or refuse
 * it. Pasted and dropped text is first cleaned to suit the editor. Overloads for the two kinds of
 * editor let one filter template serve both. Once the text has changed, a separate event tells the
 * handlers so.
 */
#include "platform/widgets/text_input.h"

#include "platform/events.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace corvane {

namespace {

// The two kinds of editor, brought to a common shape.

int KeptLength(const QLineEdit* field)
{
    // The selection does not count, because the new text replaces it: of 10 characters with 3
    // selected, 7 are kept.
    return field->text().size() - field->selectionLength();
}

int KeptLength(const QPlainTextEdit* view)
{
    // The cursor gives a line break in the selection as another character than the plain text
    // does, but as one in both, so the lengths can be subtracted.
    return view->toPlainText().size() - view->textCursor().selectedText().size();
}

void Insert(QLineEdit* field, const QString& text)
{
    field->insert(text);
}

void Insert(QPlainTextEdit* view, const QString& text)
{
    view->insertPlainText(text);
    view->ensureCursorVisible();
}

void PlaceCursor(QLineEdit* field, const QPoint& at)
{
    field->setCursorPosition(field->cursorPositionAt(at));
}

void PlaceCursor(QPlainTextEdit* view, const QPoint& at)
{
    view->setTextCursor(view->cursorForPosition(at));
}

QString Insertable(const QLineEdit* /*field*/, QString text)
{
    // A field has one line, so breaks at the end are dropped and any other break or control
    // character becomes a space. The pair of return and line feed is tried first and gives one
    // space, not two: "a\r\nb\n" becomes "a b".
    static const QRegularExpression kClosingBreaks("[\r\n]+\\z"), kControls("\r\n|[\\x00-\\x1F\\x7F]");
    return text.remove(kClosingBreaks).replace(kControls, " ");
}

QString Insertable(const QPlainTextEdit* /*view*/, QString text)
{
    static const QRegularExpression kBreaks("\r\n?"), kControls("[\\x00-\\x08\\x0B-\\x1F\\x7F]");
    // Breaks are made uniform before control characters go; the other way round, a lone return
    // would be removed and its two lines joined. Tabs and line feeds stay.
    return text.replace(kBreaks, "\n").remove(kControls);
}

bool IsReturn(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

/// The text of a key that is text input, else nothing.
QString TypedText(const QKeyEvent& key)
{
    if (IsReturn(key))
        return "\r";
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // Ctrl together with Alt still counts as typing, because some systems report AltGr that way,
    // and it types characters on many keyboards.
    const bool isShortcut = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    const bool isNavigation =
        key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
    return isShortcut || isNavigation ? QString() : key.text();
}

// Belongs to the editor and goes with it. A result of true from eventFilter keeps the event from
// the widget, so each case either does the whole work itself or leaves it to the editor.
template <class Editor>
class TextInputFilter : public QObject {
public:
    TextInputFilter(QWidget* control, Editor* editor) : QObject(editor), control_(control), editor_(editor) {}

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return filterKey(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            filterComposedText(*static_cast<QInputMethodEvent*>(event));
            // Passed on even when the text is refused, since the editor still has to follow the
            // composition; only the text to commit has been altered.
            return false;
        case QEvent::Drop:
            drop(*static_cast<QDropEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            return pasteSelection(*static_cast<QMouseEvent*>(event));
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::FocusOut:
            // A menu that pops up or a switch to another window takes the focus only for a while,
            // so the handlers are not told that it is lost.
            if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
                reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                Send(control_, FocusLostEvent{control_});
            return false;
        default:
            return false;
        }
    }

    /// The text as the handlers leave it, or nothing when one refuses it.
    std::optional<QString> offer(const QString& text, bool pasted)
    {
        TextInputEvent input{control_, text, pasted, KeptLength(editor_)};
        // A read-only editor refuses before any handler is asked. Otherwise eventNotHandledErr
        // means that no handler claimed the text, and it goes in with whatever changes they made
        // to the event; any other result keeps it out.
        if (editor_->isReadOnly() || Send(control_, input) != eventNotHandledErr)
            return std::nullopt;
        return input.text;
    }

    void paste(const QString& text)
    {
        const QString insertable = Insertable(editor_, text);
        // With nothing left to insert the handlers are not asked, and the selection stays as it
        // is.
        if (insertable.isEmpty())
            return;
        if (const auto accepted = offer(insertable, true))
            Insert(editor_, *accepted);
    }

    bool filterKey(QKeyEvent& key)
    {
        if (editor_->isReadOnly()) {
            // Return goes past a summary to the default button.
            key.setAccepted(!IsReturn(key));
            return IsReturn(key);
        }
        if (key.matches(QKeySequence::Paste)) {
            // Of the paste shortcuts, Insert with Ctrl held takes the mouse selection; the others
            // take the clipboard.
            const bool selection =
                key.key() == Qt::Key_Insert && key.modifiers().testFlag(Qt::ControlModifier);
            paste(QApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
            return true;
        }
        const QString typed = TypedText(key);
        if (typed.isEmpty())
            return false;
        const auto accepted = offer(typed, false);
        // Unchanged text is left to the editor's own key handling. If "a" comes back as "A", the
        // "A" is inserted here and the key is used up. A refusal holds no value, which also
        // differs from the typed text, so the key is used up with nothing inserted.
        if (accepted && *accepted != typed)
            Insert(editor_, *accepted);
        return accepted != typed;
    }

    void filterComposedText(QInputMethodEvent& input)
    {
        // Text still being composed passes freely; handlers see it once it is committed.
        if (input.commitString().isEmpty())
            return;
        input.setCommitString(offer(input.commitString(), false).value_or(QString()),
                              input.replacementStart(), input.replacementLength());
    }

    void drop(QDropEvent& event)
    {
        // The editor does not get the drop itself, so it is told that the drag has left and can
        // clear what it showed for it.
        QDragLeaveEvent leave;
        QApplication::sendEvent(editor_, &leave);
        PlaceCursor(editor_, event.position().toPoint());
        paste(event.mimeData()->text());
        // Always a copy: after a move the source would delete its text, even if the handlers had
        // refused it here.
        event.setDropAction(Qt::CopyAction);
        event.accept();
    }

    bool pasteSelection(const QMouseEvent& mouse)
    {
        if (mouse.button() != Qt::MiddleButton)
            return false;
        // Moving the cursor also drops the editor's selection, so the paste goes in where the
        // mouse is and replaces nothing.
        PlaceCursor(editor_, mouse.position().toPoint());
        paste(QApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }

    /// The toolkit's own menu, but for Paste, which would go round the handlers.
    void showContextMenu(const QPoint& at)
    {
        QMenu* menu = editor_->createStandardContextMenu();
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            if (!action->text().startsWith("&Paste"))
                continue;
            // The editor's own slot must be cut off first, or one choice would paste twice, once
            // without asking the handlers.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { paste(QApplication::clipboard()->text()); });
        }
        menu->popup(at);
    }

    Control control_;
    Editor* editor_;
};

void SendEdited(QWidget* widget)
{
    const Control control(widget);
    Send(control, TextEditedEvent{control});
}

} // namespace

void WatchTextInput(QWidget* control, QLineEdit* field)
{
    // A combo box passes its keys to its field directly, past the field's filters.
    auto* filter = new TextInputFilter(control, field);
    control->installEventFilter(filter);
    // When the control is the field itself, installing the same filter again only moves it, so no
    // event is filtered twice.
    field->installEventFilter(filter);
    // textEdited is not raised by setText, so text set by the program is not reported as an edit.
    QObject::connect(field, &QLineEdit::textEdited, control, [control] { SendEdited(control); });
}

void WatchTextInput(QPlainTextEdit* view)
{
    auto* filter = new TextInputFilter(view, view);
    view->installEventFilter(filter);
    // Keys and focus changes reach the view, but mouse events, drops and context menus reach its
    // viewport, so both need the filter.
    view->viewport()->installEventFilter(filter);
    view->setTabChangesFocus(true);
    QObject::connect(view, &QPlainTextEdit::textChanged, view, [view] { SendEdited(view); });
}

} // namespace corvane
