// The `wander` step: a seeded random walk over whatever the front window lets a user do.
#include "drive/input.h"
#include "drive/screen.h"
#include "host/print_dialog.h"
#include "platform/widgets/list_widget.h"
#include "platform/widgets/simple_widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>

#include <random>

namespace corvane {

namespace {

/// The print dialog's own Cancel and Print would end the walk.
constexpr ControlID kEndingButtons[] = {{"Host", 4}, {"Host", 5}};

/// What a user might type into any field: nothing, numbers in and out of range, page lists, words.
const QString kTexts[] = {
    "",
    "0",
    "1",
    "7",
    "-5",
    "12.5",
    "3,25",
    "99999999999",
    "1-3, 7, 10-",
    "5-2",
    "0-0",
    "1,,2",
    "abc",
    " ",
    "Ünïcödé ✓",
    "name with \"quotes\" & <tags>",
    "\t",
    QString(300, 'x'),
    "2147483648",
    "-0",
    "1e9",
    "NaN",
};

// The pane chooser is what tells this dialog from the others, and it counts even when hidden.
bool IsPrintDialog(QDialog& window)
{
    return !window.findChildren<QWidget*>(ObjectNameOf(kPaneChooser)).isEmpty();
}

// Closes one layer at a time, an open popup before the window below it. At the print dialog the
// action is empty, so surplus calls do no harm to the walk's end.
Action CloseFrontWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return [popup] { popup->close(); };
    QDialog& window = RequireFrontWindow();
    if (IsPrintDialog(window))
        return {};
    return [&window] { window.reject(); };
}

// One random source, seeded once, makes the choices of a whole walk. They are drawn while step()
// looks at the windows, and the action it returns only carries them out.
class Walk {
public:
    Walk(unsigned seed, QStringList files, QString home)
        : random_(seed), files_(std::move(files)), home_(std::move(home))
    {}

    Action step()
    {
        // An open popup takes the input, so it has to be dealt with before the window under it.
        if (QWidget* popup = QApplication::activePopupWidget())
            return inPopup(*popup);
        QDialog& window = RequireFrontWindow();
        if (auto* chooser = qobject_cast<QFileDialog*>(&window))
            return answer(*chooser);
        if (auto* picker = qobject_cast<QColorDialog*>(&window)) {
            // The colour is drawn here and not inside the action. QColor::fromRgb ignores the
            // alpha bits, so the random number gives an opaque colour.
            return [picker, color = QColor::fromRgb(static_cast<QRgb>(random_()))] {
                picker->setCurrentColor(color);
                picker->accept();
            };
        }
        // The print dialog is left out because these keys could end the walk. In other windows
        // each key comes up once in 40 steps on average, 1 in 20 times 1 in 2.
        if (!IsPrintDialog(window) && chance(20))
            return [key = chance(2) ? Qt::Key_Escape : Qt::Key_Return] { PressKey(key); };

        QWidgetList controls = Controls(window);
        // Trying the controls in shuffled order gives each the same chance to come first and still
        // reaches every one before giving up. An empty list is passed over in the same way as a
        // covered control.
        std::ranges::shuffle(controls, random_);
        for (QWidget* control : controls) {
            try {
                return use(*control);
            } catch (const NotYet&) {
                // Covered by another control: try the next.
            }
        }
        throw NotYet{Format("the window \"%@\" has nothing to use", window.windowTitle())};
    }

private:
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    int pick(qsizetype count)
    {
        // Both bounds are inclusive, hence the -1: a count of 3 gives 0, 1 or 2. The count must be
        // at least 1.
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
    }

    static QWidgetList Controls(QDialog& window)
    {
        QWidgetList usable;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(widget) ||
                                   qobject_cast<QLineEdit*>(widget) ||
                                   qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QSlider*>(widget) ||
                                   dynamic_cast<LittleArrows*>(widget) || dynamic_cast<TabControl*>(widget) ||
                                   qobject_cast<QComboBox*>(widget) || dynamic_cast<ListWidget*>(widget);
            const bool ends = std::ranges::any_of(
                kEndingButtons, [&](ControlID id) { return widget->objectName() == ObjectNameOf(id); });
            // findChildren also returns widgets of windows nested below this one, and comparing
            // window() keeps those out.
            if (isControl && !ends && widget->isVisible() && widget->isEnabled() &&
                widget->window() == &window)
                usable += widget;
        }
        return usable;
    }

    Action inPopup(QWidget& popup)
    {
        if (chance(10))
            return [] { PressKey(Qt::Key_Escape); };
        // The list of a combo box opens as a popup whose parent is the box, so the choice is made
        // through the box.
        if (auto* box = qobject_cast<QComboBox*>(popup.parentWidget()))
            return ChooseComboRow(*box, pick(box->count()));
        auto* menu = qobject_cast<QMenu*>(&popup);
        if (!menu)
            return [] { PressKey(Qt::Key_Escape); };
        QList<QAction*> items;
        for (QAction* action : menu->actions()) {
            // Separators and disabled items are left out, since clicking them would choose
            // nothing.
            if (action->isEnabled() && action->isVisible() && !action->isSeparator())
                items += action;
        }
        if (items.isEmpty())
            return [] { PressKey(Qt::Key_Escape); };
        return ClickAt(*menu, menu->actionGeometry(items[pick(items.size())]).center());
    }

    Action answer(QFileDialog& chooser)
    {
        QString name;
        // Saving uses walk-0.xml to walk-2.xml in the home folder, so a longer walk is bound to
        // choose an earlier name again.
        if (chooser.acceptMode() == QFileDialog::AcceptSave)
            name = Format("%@/walk-%d.xml", home_, pick(3));
        else if (!files_.isEmpty())
            name = files_[pick(files_.size())];
        // Without a name the chooser can only be cancelled. With one it is still cancelled one
        // time in three, so that both ways out are walked.
        if (name.isEmpty() || chance(3))
            return [&chooser] { chooser.reject(); };
        return [&chooser, name] {
            // This is the object name that Qt gives the name field of its own file dialog.
            chooser.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            // QFileDialog declares accept() protected. Through the base class it is public, and
            // the virtual call still runs the file dialog's version.
            static_cast<QDialog&>(chooser).accept();
        };
    }

    Action use(QWidget& control)
    {
        if (qobject_cast<QLineEdit*>(&control) || qobject_cast<QPlainTextEdit*>(&control)) {
            return [&control, text = kTexts[pick(std::size(kTexts))], paste = chance(4)] {
                EnterField(control);
                // Typing an empty text would do nothing, so it becomes a key press that deletes.
                if (text.isEmpty())
                    PressKey(Qt::Key_Backspace);
                else if (paste)
                    PasteText(text);
                else
                    TypeText(text);
            };
        }
        // The special kinds are tested first, because the plain click at the end is meant for what
        // is left, the buttons.
        if (auto* tabs = dynamic_cast<TabControl*>(&control))
            return ClickTab(*tabs, pick(tabs->findChild<QTabBar*>()->count()));
        if (auto* list = dynamic_cast<ListWidget*>(&control))
            return useList(*list);
        if (dynamic_cast<LittleArrows*>(&control))
            return ClickArrow(control, chance(2));
        // Clicks at a random place along the middle of the slider's height.
        if (qobject_cast<QSlider*>(&control))
            return ClickAt(control, {pick(control.width()), control.height() / 2});
        if (qobject_cast<QComboBox*>(&control))
            return OpenComboList(control);
        return Click(control);
    }

    Action useList(ListWidget& list)
    {
        const int rows = list.list().rowCount();
        // pick() needs at least one row. The exception makes step() go on to the next control.
        if (rows == 0)
            throw NotYet{"an empty list"};
        // A plain click twice as often as the others.
        constexpr RowClick kHows[] = {RowClick::Plain, RowClick::Extend, RowClick::Double, RowClick::Plain};
        return ClickListRow(list, pick(rows), kHows[pick(std::size(kHows))]);
    }

    std::mt19937 random_;
    QStringList files_;
    QString home_;
};

} // namespace

std::vector<Move> WanderMoves(const QStringList& words, const Stage& stage)
{
    bool isCount = false;
    // The first word is the count and the rest are files. A missing word fails the conversion, and
    // 0 and negative counts are refused below.
    const int count = words.value(0).toInt(&isCount);
    if (!isCount || count < 1)
        throw StepError{"wander needs a number of actions"};
    // Each walk of a scenario has a seed of its own, counted on from the first.
    static const unsigned firstSeed = [] {
        const QByteArray given = qgetenv(kWanderSeedVariable);
        const unsigned seed = given.isEmpty() ? std::random_device()() : given.toUInt();
        Log(Format("wander: seed %d; %@=%d replays the walks\n", seed, kWanderSeedVariable, seed));
        return seed;
    }();
    static unsigned walks = 0;
    // The moves are copies of one lambda that share this walk, so the random sequence runs on from
    // one to the next. The shared pointer keeps the walk alive as long as a move is left.
    auto walk = std::make_shared<Walk>(firstSeed + walks++, words.mid(1), stage.variables.value("HOME"));
    std::vector<Move> moves(count, [walk] { return walk->step(); });

    // Back to the print dialog, through any alerts that closing a window brings up.
    constexpr int kDeepestWindows = 12;
    // Each of these moves closes at most one popup or window, so this is also the greatest depth
    // that the walk can return from.
    moves.insert(moves.end(), kDeepestWindows, [] { return CloseFrontWindow(); });
    // Looks without acting: the steps after the walk may count on the print dialog being in front
    // with no popup open.
    moves.emplace_back([]() -> Action {
        if (QApplication::activePopupWidget() || !IsPrintDialog(RequireFrontWindow()))
            throw NotYet{"the walk cannot get back to the print dialog"};
        return {};
    });
    return moves;
}

} // namespace corvane
