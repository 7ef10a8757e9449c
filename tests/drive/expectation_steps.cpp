/*
 * Turns the words after a scenario's expect into a move that looks at the screen, a file or the
 * ticket and makes no input. Expect picks a helper by the first word, and the helpers report
 * through Check. A check that fails throws NotYet, on which the player looks again until its
 * patience runs out, so an expectation may be written before the screen has caught up. Words that
 * form no expectation throw StepError, which ends the scenario without waiting.
 */
#include "drive/screen.h"
#include "drive/steps.h"
#include "platform/files.h"
#include "platform/list_view.h"
#include "platform/standard_dialogs.h"

#include <QDialog>
#include <QFileInfo>

#include <algorithm>

namespace corvane {

namespace {

// The message is built by the caller even when the check holds, so its arguments must be valid in
// both cases.
void Check(bool holds, const QString& otherwise)
{
    if (!holds)
        throw NotYet{otherwise};
}

[[noreturn]] void Unknown(const QStringList& words)
{
    throw StepError{"no such expectation: " + words.join(' ')};
}

void ExpectText(const QString& subject, const QString& shown, const QString& relation, const Wording& text)
{
    // Only "is" compares the whole text. For "lacks" the right side is false, so the text must not
    // be found; for another relation it must be.
    const bool holds = relation == "is" ? text.is(shown) : text.isIn(shown) == (relation != "lacks");
    Check(holds, Format("expected that %@ %@ %@, but it shows \"%@\"", subject, relation, text.quoted(),
                        shown.left(2000)));
}

/// False for a word that is no state.
bool ExpectState(const QString& subject, const QString& state, bool enabled, bool checked)
{
    // The inner comparison turns the word into the wanted flag: for "disabled" it is false, so
    // enabled must be false too.
    if (state == "enabled" || state == "disabled")
        Check(enabled == (state == "enabled"), subject + " is not " + state);
    else if (state == "checked" || state == "unchecked")
        Check(checked == (state == "checked"), subject + " is not " + state);
    else
        return false;
    return true;
}

/// `path` is an item's text, or that of an item and of one in its submenu.
bool ExpectMenuItem(Menu menu, const QStringList& path, const QString& state, const Stage& stage)
{
    MenuItem item;
    // Goes down one menu level per step: the item found supplies the menu in which the next step
    // is looked up.
    for (const QString& step : path) {
        QStringList texts;
        for (int index = 1; index <= menu.count(); ++index)
            texts += menu.item(index).text;
        const Wording text(step, stage.bundles);
        // Compares addresses, not texts, so that only the last step can be the absent one even if
        // an earlier step has the same text. The items above it must exist.
        if (state == "absent" && &step == &path.last()) {
            Check(std::ranges::none_of(texts, [&](const QString& shown) { return text.is(shown); }),
                  "the menu has the item " + text.quoted());
            return true;
        }
        // Menu items are numbered from 1, the collected texts from 0.
        item = menu.item(text.findIn(texts) + 1);
        menu = item.submenu;
    }
    return ExpectState("the item " + item.text, state, item.enabled, item.checked);
}

bool ExpectOfControl(ControlID id, const QString& relation, const QStringList& rest, const Stage& stage)
{
    // Comes before the lookup of a visible control, which a hidden one could not pass. An ID that
    // no control has counts as hidden as well.
    if (relation == "hidden") {
        Check(std::ranges::none_of(ControlsWithID(id), &QWidget::isVisible), "the control is visible");
        return true;
    }
    QWidget& widget = VisibleControl(id);
    const Control control(&widget);
    const QString name = NameOf(widget);
    if (relation == "item" && rest.size() >= 2)
        return ExpectMenuItem(control.menu(), rest.first(rest.size() - 1), rest.last(), stage);

    if (rest.size() == 1 && (relation == "shows" || relation == "lacks" || relation == "is")) {
        ExpectText(name, ShownText(widget), relation, {rest[0], stage.bundles});
    } else if (rest.size() == 1 && (relation == "rows" || relation == "selected")) {
        const ListView list(control);
        const auto count = (relation == "rows" ? list.rows() : list.selection()).size();
        Check(count == rest[0].toUInt(), Format("%@ has %d %@", name, count, relation));
    } else if (relation == "focused") {
        Check(control.hasFocus(), name + " does not have the focus");
    } else {
        // A state takes no further words. False tells Expect that the words make no sense, as
        // opposed to a state that does not hold yet.
        return rest.isEmpty() && ExpectState(name, relation, widget.isEnabled(), control.isChecked());
    }
    return true;
}

void ExpectTicket(const QString& path, const QString& expected, const Stage& stage)
{
    const auto ticket = stage.ticket ? stage.ticket() : std::nullopt;
    Check(ticket.has_value(), "nothing has been printed");
    Value value = *ticket;
    // Follows the path one key at a time: "a/0/b" takes the entry a, its element 0 and that
    // element's entry b. A number is an index only where the value is an array; elsewhere it is a
    // dictionary key. A value that is no dictionary is treated as an empty one, so the walk goes
    // on to the end.
    for (const QString& key : path.split('/')) {
        const auto array = value.array();
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        value =
            array && isIndex ? array->value(index) : Value(value.dictionary().value_or(Dictionary())[key]);
    }
    Check(expected == "present" ? !value.isAbsent() : Describe(value) == expected,
          Format("%@ is %@, not %@", path, Describe(value), expected));
}

void ExpectFile(const QStringList& words)
{
    const auto contents = ReadFile(words[1], read_limits::kResource);
    // Settled before the contents are required, since a file that is absent cannot be read.
    if (words.size() == 3 && words[2] == "absent")
        return Check(!QFileInfo::exists(words[1]), words[1] + " exists");
    if (words.size() != 4 || (words[2] != "shows" && words[2] != "lacks"))
        Unknown(words);
    Check(contents.has_value(), "cannot read " + words[1]);
    // A file's text is compared without bundles, so the expected words stand for themselves and
    // not for a string key.
    ExpectText(words[1], QString::fromUtf8(*contents), words[2], {words[3], {}});
}

void Expect(const QStringList& words, const Stage& stage)
{
    // value() gives an empty string past the end, so a line that is too short gets through to the
    // size test in the last branch, which guards words[0] and words[1].
    const QString subject = words.value(0);
    const Wording text(words.value(1), stage.bundles);
    if (subject == "window" && words.size() == 2) {
        ExpectText("the window's title", RequireFrontWindow().windowTitle(), "is", text);
    } else if (subject == "text" && words.size() == 2) {
        ExpectText("the window", ShownText(RequireFrontWindow()), "shows", text);
    } else if (subject == "alert" && words.size() <= 2) {
        Check(RequireFrontWindow().objectName() == kAlertWindowName, "there is no alert");
        ExpectText("the alert", ShownText(RequireFrontWindow()), "shows", text);
    } else if (subject == "closed" && words.size() == 1) {
        Check(!FrontWindow(), "a window is still open");
    } else if (subject == "ticket" && words.size() == 3) {
        ExpectTicket(words[1], words[2], stage);
    } else if (subject == "file" && words.size() >= 3) {
        ExpectFile(words);
    } else if (words.size() < 3 ||
               !ExpectOfControl(ParseControlID(words[0], words[1]), words[2], words.mid(3), stage)) {
        Unknown(words);
    }
}

} // namespace

Move ExpectationMove(const QStringList& words, const Stage& stage)
{
    if (words.size() == 2 && words[0] == "beeps") {
        // The count is taken when the scenario is queued, before a window is shown. The expected
        // number therefore covers all beeps since the start, not those since the previous step.
        return [before = BeepCount(), expected = words[1].toInt()] {
            Check(BeepCount() - before == expected, Format("there have been %d beeps", BeepCount() - before));
            return Action();
        };
    }
    // Evaluated anew at each try. The words are copied, but the stage is only referred to and must
    // outlive the move.
    return [words, &stage] {
        Expect(words, stage);
        return Action();
    };
}

} // namespace corvane
