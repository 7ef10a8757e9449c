// The widgets behind those kinds of control that the toolkit has no match for.
#pragma once

#include "platform/menu.h"

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

class QTabBar;

namespace corvane {

/// A widget whose value is a whole number, kept within its limits.
class ValueHolder {
public:
    virtual ~ValueHolder() = default;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
};

/// A container that leaves its painting to the handlers of its draw event.
class UserPane : public QWidget {
public:
    using QWidget::QWidget;
    void setImage(const QImage& image);

private:
    void paintEvent(QPaintEvent* event) override;

    QImage image_;
};

/// Inside a RadioGroup it excludes its siblings, and in a set of its nib the other buttons of the set; a
/// click only ever turns it on. Of a group or set the chosen button is the one Tab stop, and the arrow keys
/// choose the next or the one before, in the order of the nib.
class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget* parent);

private:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
};

class RadioGroup : public QWidget, public ValueHolder {
public:
    using QWidget::QWidget;
    int value() const override;
    /// 0 turns all of them off.
    void setValue(int value) override;
};

/// The buttons that exclude one another with this one: of its radio group, or of its set. Empty for a button
/// that is in neither.
QList<QAbstractButton*> RadioSet(const QRadioButton& radio);

/// Unlike the toolkit's own, this also turns off the button that is on in a set of buttons that exclude one
/// another, which leaves none on.
void SetChecked(QAbstractButton& button, bool checked);

class LittleArrows : public QWidget, public ValueHolder {
public:
    explicit LittleArrows(QWidget* parent);

    int value() const override { return value_; }
    void setValue(int value) override;
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    int increment() const { return increment_; }
    void setIncrement(int increment) { increment_ = increment; }

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void step();

    enum class Held { None, Up, Down };

    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
    Held held_ = Held::None;
    QTimer repeat_;
};

/// A row of tabs above a frame. Showing the right pane is up to its dialog.
class TabControl : public QWidget, public ValueHolder {
public:
    explicit TabControl(QWidget* parent);

    int value() const override;
    void setValue(int value) override;
    QStringList titles() const;
    void setTitles(const QStringList& titles);

private:
    void paintEvent(QPaintEvent* event) override;

    QTabBar* bar_;
};

/// A button that shows a menu when it is pressed.
class MenuOwner : public QPushButton {
public:
    explicit MenuOwner(QWidget* parent);
    ~MenuOwner() override;

    const Menu& items() const { return menu_; }

protected:
    /// The item that the menu opens on and marks; 0 for none.
    virtual int currentItem() const { return 0; }
    virtual void itemChosen(int /*index*/) {}

private:
    void keyPressEvent(QKeyEvent* event) override;
    void showMenu();
    void fill(QMenu& shown, const Menu& menu);
    void choose(const Menu& menu, int index);

    Menu menu_ = Menu::create();
};

class MenuButton : public MenuOwner {
public:
    using MenuOwner::MenuOwner;
    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
};

class PopupButton : public MenuOwner, public ValueHolder {
public:
    using MenuOwner::MenuOwner;

    int value() const override;
    void setValue(int value) override;
    QString currentText() const { return items().item(value()).text; }
    /// The width that the current text may take before it is cut.
    int textRoom() const;

private:
    int currentItem() const override { return value(); }
    void itemChosen(int index) override { setValue(index); }
    void paintEvent(QPaintEvent* event) override;

    int value_ = 1;
};

/// A window whose Tab key follows the order of its controls, and whose Escape key cancels.
class DialogWindow : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override;
    void focusFirstControl();

private:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

/// Shows the dialog centred over the front window, within the room of its screen, and runs its modal loop.
int RunOverFrontWindow(QDialog& dialog);

/// The room that RunOverFrontWindow has for a dialog: the part of the front window's screen (or of the
/// primary one) that is free of panels and docks.
QRect RoomForDialog();

/// Doubles the ampersands, which the toolkit would take for shortcuts in a title.
inline QString WithoutMnemonics(QString title)
{
    return title.replace('&', "&&");
}

} // namespace corvane
