// Mouse and key events, as a user's hands would send them.
#pragma once

#include "drive/steps.h"

#include <QComboBox>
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

// Gestures on particular controls, as both the steps and the random walk make them.
class ListWidget;
class TabControl;

/// Opens a combo box's list by its arrow.
Action OpenComboList(QWidget& box);
/// Takes a row of the combo box's open list.
Action ChooseComboRow(QComboBox& box, int row);
/// The upper or the lower of the little arrows.
Action ClickArrow(QWidget& arrows, bool up);
Action ClickTab(TabControl& tabs, int index);

enum class RowClick { Plain, Extend, Double };
/// Scrolls to the row and clicks it, with Ctrl held, or twice.
Action ClickListRow(ListWidget& list, int row, RowClick how);

} // namespace corvane
