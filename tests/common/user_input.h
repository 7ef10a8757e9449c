// Keys, pastes and drops for a single control, where a whole scenario would be too much.
#pragma once

#include "platform/control.h"
#include "platform/standard_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

namespace corvane {

inline QWidget* WidgetOf(const Control& control)
{
    return static_cast<QWidget*>(control.widget());
}

inline void Press(const Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(WidgetOf(control), key, modifiers);
}

inline void Type(const Control& field, const QString& text)
{
    QTest::keyClicks(WidgetOf(field), text);
}

inline void TypeOver(const Control& field, const QString& text)
{
    field.selectAll();
    Press(field, Qt::Key_Backspace);
    Type(field, text);
}

inline void Paste(const Control& field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    Press(field, Qt::Key_V, Qt::ControlModifier);
}

/// Returns whether the control likes the drag.
inline bool DragOver(const Control& control, const QMimeData& dragged)
{
    QDragEnterEvent enter({8, 8}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(WidgetOf(control), &enter);
    return enter.isAccepted();
}

inline void Drop(const Control& control, const QMimeData& dragged)
{
    QDropEvent drop({8, 8}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    if (DragOver(control, dragged))
        QApplication::sendEvent(WidgetOf(control), &drop);
}

inline void LeaveField(const Control& field)
{
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(WidgetOf(field), &leaving);
}

inline int BeepsOf(const std::function<void()>& action)
{
    const int before = BeepCount();
    action();
    return BeepCount() - before;
}

} // namespace corvane
