/*
 * Loads a Qt Designer form and makes each widget in it a platform control. The shared loader puts
 * the platform's own classes in place of those named in the form and records every widget it
 * makes. LoadForm then takes that record and, widget by widget, adopts it, looks up its texts in
 * the bundle and applies the form's extra properties, in that order.
 */
#include "platform/widgets/nib_loader.h"

#include "platform/files.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/list_widget.h"
#include "platform/widgets/simple_widgets.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QUiLoader>

#include <map>

namespace corvane {

namespace {

template <class Widget>
QWidget* Make(QWidget* parent)
{
    return new Widget(parent);
}

class Loader : public QUiLoader {
public:
    static Loader& shared()
    {
        // The application owns the loader. The pointer turns null when the application goes, so a
        // later one gets a new loader.
        static QPointer<Loader> loader;
        if (!loader) {
            // A new loader would load every Designer plug-in that it finds, and no nib needs one.
            const QStringList paths = QApplication::libraryPaths();
            QApplication::setLibraryPaths({});
            loader = new Loader(qApp);
            QApplication::setLibraryPaths(paths);
            // Texts in a form are keys for the bundle's strings, so the toolkit must hand them
            // over unchanged.
            loader->setTranslationEnabled(false);
        }
        return *loader;
    }

    /// The widgets made since the last call, parents before their children.
    QWidgetList takeWidgets() { return std::exchange(widgets_, {}); }

private:
    using QUiLoader::QUiLoader;

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        static const std::map<QString, QWidget* (*)(QWidget*)> kOwnWidgets = {
            {"QDialog", Make<DialogWindow>},      {"QWidget", Make<UserPane>},
            {"QRadioButton", Make<RadioButton>},  {"RadioGroup", Make<RadioGroup>},
            {"LittleArrows", Make<LittleArrows>}, {"TabControl", Make<TabControl>},
            {"MenuButton", Make<MenuButton>},     {"PopupButton", Make<PopupButton>},
            {"ListView", Make<ListWidget>},
        };
        // A class not in the table is left to the toolkit, which may return null; such a widget is
        // not recorded.
        const auto own = kOwnWidgets.find(className);
        QWidget* widget =
            own != kOwnWidgets.end() ? own->second(parent) : QUiLoader::createWidget(className, parent, name);
        if (widget) {
            widget->setObjectName(name);
            widgets_ += widget;
        }
        return widget;
    }

    // Owns nothing: the pointers hold only while the form's window lives, so they are taken right
    // after each load.
    QWidgetList widgets_;
};

QString Localized(const Bundle& bundle, const QString& key)
{
    // An unknown key gives kStringNotFound rather than the key itself.
    return key.isEmpty() ? key : bundle.strings().value(key, kStringNotFound);
}

void Localize(const Bundle& bundle, const Control& control)
{
    QWidget* widget = As(control);
    if (!control.text().isEmpty())
        control.setText(Localized(bundle, control.text()));
    control.setHelpTag(Localized(bundle, widget->toolTip()));
    if (widget->isWindow())
        widget->setWindowTitle(Localized(bundle, widget->windowTitle()));
    if (auto* field = As<QLineEdit>(control))
        field->setPlaceholderText(Localized(bundle, field->placeholderText()));
    if (QStringList titles = widget->property("titles").toStringList(); !titles.isEmpty()) {
        for (QString& title : titles)
            title = Localized(bundle, title);
        control.setItems(titles);
    }
}

void AddColumns(const ListView& list, const QStringList& columns)
{
    // Each entry is a four-character code, one character that is skipped, and the width:
    // "name:120" gives the column "name", 120 wide. A width that is no number becomes 0.
    int position = 0;
    for (const QString& column : columns)
        list.addColumn({.id = FourCC::fromString(column.left(4)), .width = column.mid(5).toInt()},
                       position++);
}

void ApplyProperties(const Control& control)
{
    QWidget* widget = As(control);
    const auto number = [&](const char* name, int fallback) {
        const QVariant value = widget->property(name);
        return value.isValid() ? value.toInt() : fallback;
    };
    control.setCommand(FourCC::fromString(widget->property("command").toString()));
    // The range goes in before the initial value, which is meant for it. A bound that the form
    // leaves out stays as the control has it.
    control.setRange(number("minimumValue", control.minimum()), number("maximumValue", control.maximum()));
    control.setIncrement(number("increment", 1));
    // A value of 0, given or by default, leaves the control's own value alone; a radio group
    // starts at its first button.
    if (const int value = number("initialValue", As<RadioGroup>(control) ? 1 : 0))
        control.setValue(value);
    // Set only on a widget that is itself disabled, not on one that is so through its parent.
    if (widget->testAttribute(Qt::WA_ForceDisabled))
        control.setEnabled(false);
    if (widget->property("small").toBool())
        control.setSmall();
    AddColumns(ListView(control), widget->property("columns").toStringList());

    for (const QByteArray& name : widget->dynamicPropertyNames()) {
        // Only names such as "abcd_efgh", two codes of four characters, become control properties;
        // "titles" or "increment" are passed over. An int stays an int, and any other type is
        // stored as text, so true becomes "true".
        const QStringList codes = QString(name).split('_');
        if (codes.size() != 2 || codes[0].size() != 4 || codes[1].size() != 4)
            continue;
        const QVariant value = widget->property(name);
        control.setProperty({FourCC::fromString(codes[0]), FourCC::fromString(codes[1])},
                            value.typeId() == QMetaType::Int ? std::any(value.toInt()) : value.toString());
    }
}

} // namespace

QObject* LoadForm(const Bundle& bundle, const QString& path)
{
    const auto form = bundle ? ReadFile(path, read_limits::kResource) : std::nullopt;
    if (!form)
        return nullptr;
    QBuffer file;
    file.setData(*form);
    file.open(QIODevice::ReadOnly);
    QWidget* window = Loader::shared().load(&file);
    // Taken even when the load failed, or the next form would find stale pointers in its list.
    const QWidgetList widgets = Loader::shared().takeWidgets();
    if (!window)
        return nullptr;

    for (QWidget* widget : widgets) {
        const Control control = Adopt(widget);
        Localize(bundle, control);
        ApplyProperties(control);
    }
    // The size in the form is the least size of a resizable window and the only size of any other.
    if (window->property("resizable").toBool())
        window->setMinimumSize(window->size());
    else
        window->setFixedSize(window->size());
    // The window was loaded without a parent, so the caller has to see to its deletion.
    return window;
}

} // namespace corvane
