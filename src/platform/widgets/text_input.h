// Turns every way of putting text into a field into the layer's text events.
#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace corvane {

/// `control` is the field itself, or the combo box around it.
void WatchTextInput(QWidget* control, QLineEdit* field);
void WatchTextInput(QPlainTextEdit* view);

} // namespace corvane
