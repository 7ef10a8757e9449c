// Finding windows, controls and texts as a user sees them. A search that fails throws NotYet.
#pragma once

#include "platform/bundle.h"
#include "platform/control.h"

#include <QWidget>

class QDialog;

namespace corvane {

/// The help viewer, else the innermost modal window, else null.
QDialog* FrontWindow();
QDialog& RequireFrontWindow();

/// Throws StepError for words that are no signature and number.
ControlID ParseControlID(const QString& signature, const QString& number);

/// What the nib loader names the control's widget.
QString ObjectNameOf(ControlID id);

/// The front window's controls with that ID, hidden ones too.
QWidgetList ControlsWithID(ControlID id);
QWidget& VisibleControl(ControlID id);
QWidget& EnabledControl(ControlID id);
QString NameOf(const QWidget& widget);

/// A scenario's text: the words themselves, or the key of a bundle's string.
class Wording {
public:
    Wording(const QString& text, const std::vector<Bundle>& bundles);

    bool is(const QString& shown) const { return forms_.contains(shown); }
    bool isIn(const QString& shown) const;
    QString quoted() const { return '"' + forms_.last() + '"'; }

    /// The position, from 0, of the text among those shown.
    int findIn(const QStringList& shown) const;

private:
    QStringList forms_;
};

/// All that can be read in a control or window, a line for each label, field or row of a list.
QString ShownText(QWidget& widget);

/// The texts of a list's row.
QStringList CellsOfRow(const QWidget& list, int row);

} // namespace corvane
