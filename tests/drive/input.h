// Mouse and key events, as a user's hands would send them.
#pragma once

#include "drive/steps.h"

#include <QKeySequence>
#include <QWidget>

namespace corvane {

/// Both throw NotYet when the widget is disabled or something covers the spot.
Action ClickAt(QWidget& widget, const QPoint& spot, Qt::KeyboardModifiers modifiers = {});
Action Click(QWidget& widget);

// These go to whatever has the keyboard focus.
void PressKey(QKeyCombination key);
void TypeText(const QString& text);
void PasteText(const QString& text);

/// Gives a field the focus and selects its text.
void EnterField(QWidget& field);

} // namespace corvane
