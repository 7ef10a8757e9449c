// Whatever the code, a nib or a help page names must be in the bundle.

#include "drive/screen.h"
#include "drive/steps.h"
#include "drive/window_checks.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/simple_widgets.h"
#include "platform/window.h"
#include "support/focus_frame.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

namespace corvane {
namespace {

QStringList FilesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    for (QDirIterator file(folder, patterns, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        files += file.next();
    return files;
}

// The result is taken without a check, so a file that cannot be read ends the test with an
// exception instead of passing for a text in which nothing is found.
QString TextOf(const QString& file)
{
    return QString::fromUtf8(ReadFile(file, read_limits::kResource).value());
}

/// The file that a name stands in, by name.
using Names = QMap<QString, QString>;

// Keys need an entry in the strings table; names of pictures and help pages are picked out of the
// others by pattern. A text found in several files keeps only the last of them, as insert()
// replaces the value.
struct Literals {
    Names keys;
    Names others;
};

// One pattern runs over the whole file, so a quote inside a comment is used up with the comment.
// For example "Top " with "Tray"_key on the next line is a single match and is stored as Top Tray
// among the keys; without the suffix it would go to the others.
void CollectFromCode(const QString& file, Literals& found)
{
    // Comments, characters and raw strings are matched only so that their quotes are passed over.
    static const QRegularExpression token(
        R"re(//.*|/\*[\s\S]*?\*/|'(?:[^'\\]|\\.)'|\bR"(\w*)\([\s\S]*?\)\1"|"((?:[^"\\]|\\.|"\s+")*)"(_key)?)re");
    static const QRegularExpression seam(R"re((?<!\\)"\s+")re"), escape(R"(\\(.))");
    for (const QRegularExpressionMatch& match : token.globalMatch(TextOf(file))) {
        // Group 2 is empty for comments, characters, raw strings and empty literals. Line breaks
        // are decoded before the general escape rule, which would leave a plain n.
        if (match.capturedLength(2) > 0)
            (match.hasCaptured(3) ? found.keys : found.others)
                .insert(match.captured(2).remove(seam).replace("\\n", "\n").replace(escape, "\\1"), file);
    }
}

const QStringList kLocalizedProperties{"text",        "title",   "titles",
                                       "windowTitle", "toolTip", "placeholderText"};

void CollectFromForm(const QString& file, Literals& found)
{
    QString property;
    for (QXmlStreamReader form(TextOf(file)); !form.atEnd();) {
        if (form.readNext() != QXmlStreamReader::StartElement)
            continue;
        // An attribute, such as the set of a radio button, is named like a property.
        if (form.name() == u"property" || form.name() == u"attribute")
            property = form.attributes().value("name").toString();
        else if (const QString text = form.name() == u"string" ? form.readElementText() : ""; !text.isEmpty())
            (kLocalizedProperties.contains(property) ? found.keys : found.others).insert(text, file);
    }
}

/// The string keys of forms, by whether a window can show them.
struct FormKeys {
    // A key can be in both sets, when one control hides it and another shows it, so both have to
    // be asked.
    QSet<QString> shown;
    QSet<QString> hidden;
};

/// A control that a form hides is shown only by code that looks it up by its number. So one whose number no
/// source names stays hidden, with all that is inside it; of the rest, a window may show any.
void CollectFormKeys(const QString& form, const QSet<QString>& namedNumbers, FormKeys& keys)
{
    static const QRegularExpression numbered(R"(^\w{4}_(\d+)$)");
    struct Widget {
        bool named = false;
        bool hidden = false;
        /// Its own and those of the controls inside it.
        QStringList keys;
    };
    // The widgets around the reader's position, outermost first. Texts collect in the innermost
    // and move outwards as widgets close.
    std::vector<Widget> open;
    QString property;
    for (QXmlStreamReader reader(form); !reader.atEnd();) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Judged only at the end tag, since the visible property may follow the texts and the
        // inner widgets that it hides.
        if (token == QXmlStreamReader::EndElement && reader.name() == u"widget") {
            const Widget widget = open.back();
            open.pop_back();
            // A hidden widget without a named number settles the matter for all that is inside it,
            // even for named controls. Otherwise the texts pass to the parent, which may still
            // hide them; those that get past the outermost widget count as shown.
            if (widget.hidden && !widget.named)
                keys.hidden += QSet(widget.keys.begin(), widget.keys.end());
            else if (!open.empty())
                open.back().keys += widget.keys;
            else
                keys.shown += QSet(widget.keys.begin(), widget.keys.end());
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"widget") {
            const auto number = numbered.match(reader.attributes().value("name").toString());
            open.push_back({.named = number.hasMatch() && namedNumbers.contains(number.captured(1))});
        } else if (reader.name() == u"property") {
            property = reader.attributes().value("name").toString();
        } else if (open.empty()) {
            continue;
        } else if (reader.name() == u"bool" && property == "visible") {
            open.back().hidden = reader.readElementText() == "false";
        } else if (reader.name() == u"string" && kLocalizedProperties.contains(property)) {
            open.back().keys += reader.readElementText();
        }
    }
}

Names Matching(Names names, const QString& pattern)
{
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(pattern));
    names.removeIf([&](const auto& name) { return !wanted.match(name.key()).hasMatch(); });
    return names;
}

// Reports each missing name with its file instead of stopping at the first. An empty map fails
// too, because a wrong folder or a pattern that no longer fits the sources would otherwise pass
// without a single lookup.
void ExpectAll(const Names& names, const std::function<bool(const QString&)>& exists)
{
    EXPECT_FALSE(names.isEmpty()) << "the search finds nothing to look up";
    for (const auto& [name, file] : names.asKeyValueRange()) {
        if (!exists(name))
            ADD_FAILURE() << Format("%@ names \"%@\", which the bundle lacks", file, name).toStdString();
    }
}

Bundle PanteoWithHelp()
{
    Bundle panteo = Bundle::open(BuildPath("plugins/Panteo.plugin"));
    // Must come before any lookup, because FindHelpPage is given the name of the book and not the
    // bundle.
    EXPECT_EQ(RegisterHelpBook(panteo), noErr);
    return panteo;
}

class BundleTest : public testing::TestWithParam<std::string> {
protected:
    BundleTest()
    {
        // Drops a file when its folder and the plug-in disagree: Accounting keeps only what lies
        // under src/accounting/, Panteo all the rest of src.
        sources.removeIf([this](const QString& file) {
            return file.startsWith(SourcePath("src/accounting/")) != (name == "Accounting");
        });
        for (const QString& file : sources)
            CollectFromCode(file, literals);
        for (const QString& file : forms)
            CollectFromForm(file, literals);
    }

    // Members are initialised in the order of declaration: bundle needs name, and forms needs
    // bundle. The constructor's body then filters sources and fills literals, so the tests find
    // the search done.
    const QString name = QString::fromStdString(GetParam());
    const Bundle bundle = Bundle::open(BuildPath("plugins/" + name + ".plugin"));
    const QStringList forms = FilesBelow(bundle.resourcePath(), {"*.ui"});
    QStringList sources = FilesBelow(SourcePath("src"), {"*.cpp", "*.h"});
    Literals literals;
};

TEST_P(BundleTest, HasEveryStringKey)
{
    ExpectAll(literals.keys, [&](const QString& key) { return bundle.strings().contains(key); });
}

TEST_P(BundleTest, DefinesNoKeyTwice)
{
    Names defined;
    for (const QString& file : FilesBelow(SourcePath("resources/" + name.toLower()), {"*.strings"})) {
        for (const auto& [key, text] : ParseStringTable(TextOf(file))) {
            if (defined.contains(key))
                ADD_FAILURE() << Format("\"%@\" is in %@ and in %@", key, defined[key], file).toStdString();
            defined.insert(key, file);
        }
    }
    // A difference means that the built bundle lacks a key of the source tables or has one from
    // elsewhere.
    EXPECT_EQ(defined.size(), bundle.strings().size());
}

TEST_P(BundleTest, HasEveryPicture)
{
    // A name that is put together at run time must at least fit some picture.
    const QDir pictures(bundle.resourcePath("Pictures"));
    // A placeholder becomes a wildcard: Tray_%@.png is looked up as Tray_*.png, and one match is
    // enough. Names with an asterisk of their own are left out by the pattern. Without
    // CaseSensitive a name in the wrong case would pass as well.
    ExpectAll(Matching(literals.others, R"([^*]+\.(gif|png|icns|tiff?|jpe?g))"), [&](QString picture) {
        picture.replace(QRegularExpression("%[@sd]"), "*");
        return !pictures.entryList({picture}, QDir::Files | QDir::CaseSensitive).isEmpty();
    });
}

TEST_P(BundleTest, FindsEveryHelpPageInPanteosBook)
{
    const QString book = PanteoWithHelp().info()["CFBundleHelpBookName"].string().value();
    ExpectAll(Matching(literals.others, R"([^*]+\.html?)"),
              [&](const QString& page) { return FindHelpPage(book, page).has_value(); });
}

TEST_P(BundleTest, HasExactlyTheWindowsThatTheCodeNames)
{
    // Finds a bundle argument followed by two literals, the nib and the window: bundle_, "Panteo",
    // "Window") stands for Panteo.nib/Window.ui among the resources.
    const QRegularExpression loading(R"re(\bbundle(?:_|\(\))?,\s*"([\w ]+)",\s*"([\w ]+)"[,)}])re");
    Names windows;
    for (const QString& file : sources) {
        for (const QRegularExpressionMatch& match : loading.globalMatch(TextOf(file)))
            windows.insert(bundle.resourcePath(match.captured(1) + ".nib/" + match.captured(2) + ".ui"),
                           file);
    }
    ExpectAll(windows, [&](const QString& form) { return forms.contains(form); });
    for (const QString& form : forms)
        EXPECT_TRUE(windows.contains(form)) << "no code names " << form.toStdString();
}

TEST_P(BundleTest, EveryWindowLoadsAndLooksRight)
{
    for (const QString& path : forms) {
        SCOPED_TRACE(path.toStdString());
        const QFileInfo form(path);
        const NibWindow window(bundle, QFileInfo(form.path()).completeBaseName(), form.completeBaseName());
        // Nothing below makes sense without a loaded window, so this ends the whole test; the
        // later failures let the loop go on.
        ASSERT_EQ(window.status(), noErr);
        window.setVisible(true);
        try {
            CheckWindow(As(window), {bundle});
        } catch (const StepError& error) {
            ADD_FAILURE() << error.reason.toStdString();
        }
        // Outside a set the arrow keys would leave a radio button without choosing it.
        for (const QRadioButton* radio : As(window)->findChildren<QRadioButton*>())
            EXPECT_FALSE(RadioSet(*radio).isEmpty()) << radio->objectName().toStdString() << " is in no set";
    }
}

TEST_P(BundleTest, EveryControlThatTakesTheFocusShowsItInEveryWindow)
{
    for (const QString& path : forms) {
        const QFileInfo form(path);
        const NibWindow window(bundle, QFileInfo(form.path()).completeBaseName(), form.completeBaseName());
        window.setVisible(true);
        // Qt gives the focus only to widgets of the active window; without the wait both pictures
        // could be alike whatever the control draws.
        ASSERT_TRUE(QTest::qWaitForWindowActive(As(window))) << path.toStdString();
        for (QWidget* control : As(window)->findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() ||
                !control->isVisibleTo(As(window)) || !control->isEnabled())
                continue;
            // The control may have the focus already, and then the picture without it would show
            // the frame too.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            const QImage without = control->grab().toImage();
            // A style may draw the frame only for focus that came from the keyboard, hence the
            // reason.
            control->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(DrawsAFocusFrame(without, control->grab().toImage()))
                << form.completeBaseName().toStdString() << ": " << NameOf(*control).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlugIns, BundleTest, testing::Values("Panteo", "Accounting"),
                         [](const auto& instance) { return instance.param; });

TEST(HelpBook, EveryLinkLeadsSomewhere)
{
    const QRegularExpression link(R"re(\b(?:href|src)="([^"]*)")re");
    Names targets;
    for (const QString& page : FilesBelow(PanteoWithHelp().resourcePath("help"), {"*"})) {
        // Links are resolved against their own page, so #top leads to the page itself and
        // ../index.htm to the folder above.
        for (const QRegularExpressionMatch& match : link.globalMatch(TextOf(page)))
            targets.insert(QUrl::fromLocalFile(page).resolved(match.captured(1)).toString(), page);
    }
    // The target must be a readable file, and a fragment needs an anchor in it. The search
    // includes the closing quote, so an anchor named top2 does not pass for top.
    ExpectAll(targets, [](const QUrl& target) {
        const auto page = ReadFile(target.toLocalFile(), read_limits::kResource);
        return page &&
               (!target.hasFragment() || page->contains("<a name=\"" + target.fragment().toUtf8() + '"'));
    });
}

TEST(HelpBook, NamesInBoldOnlyWhatAWindowShows)
{
    // A title in help may drop the dots and the colon of the control that it names.
    const auto plain = [](QString text) {
        static const QRegularExpression ending(R"([.:…]+$)");
        // For example "Page  Setup...:" becomes page setup. Window texts and help titles both go
        // through this, which is what makes them comparable.
        return text.simplified().remove("...").remove(ending).toLower();
    };
    Literals code;
    QSet<QString> namedNumbers;
    // Any whole number anywhere in the sources counts as naming a control, so a control is taken
    // for shown when in doubt.
    static const QRegularExpression number(R"(\b\d+\b)");
    for (const QString& file : FilesBelow(SourcePath("src"), {"*.cpp", "*.h"})) {
        CollectFromCode(file, code);
        for (const QRegularExpressionMatch& match : number.globalMatch(TextOf(file)))
            namedNumbers += match.captured();
    }
    // A key may also be made at run time, so only one that a hidden control alone names is known not to show.
    const auto onlyHidden = [&](const FormKeys& forms, const QString& key) {
        return forms.hidden.contains(key) && !forms.shown.contains(key) && !code.keys.contains(key) &&
               !code.others.contains(key);
    };
    // The print dialog's own buttons are in no bundle.
    QSet<QString> shown{"print", "cancel", "help"};
    for (const QString plugIn : {"Panteo", "Accounting"}) {
        const Bundle bundle = Bundle::open(BuildPath("plugins/" + plugIn + ".plugin"));
        FormKeys forms;
        for (const QString& form : FilesBelow(bundle.resourcePath(), {"*.ui"}))
            CollectFormKeys(TextOf(form), namedNumbers, forms);
        for (const auto& [key, text] : bundle.strings().asKeyValueRange()) {
            // The set holds the texts of the strings table, not the keys, because those are what a
            // reader sees in the window.
            if (!onlyHidden(forms, key))
                shown += plain(text);
        }
    }
    const QRegularExpression bold(R"(<b>([^<]*)</b>)");
    for (const QString& page : FilesBelow(PanteoWithHelp().resourcePath("help"), {"*.htm*"})) {
        for (const QRegularExpressionMatch& match : bold.globalMatch(TextOf(page))) {
            if (!shown.contains(plain(match.captured(1))))
                ADD_FAILURE() << Format("%@ names \"%@\", which no window shows", page, match.captured(1))
                                     .toStdString();
        }
    }
}

TEST(HelpBook, TakesATextThatAFormHidesAsShownOnlyWhereCodeCanShowIt)
{
    const QString form = R"(<ui><widget class="QDialog" name="Test">
        <widget class="QLabel" name="Test_7"><property name="text"><string>Shown</string></property></widget>
        <widget class="QLabel" name="Test_8">
            <property name="text"><string>Shown By Code</string></property>
            <property name="visible"><bool>false</bool></property>
        </widget>
        <widget class="QWidget" name="pane">
            <widget class="QLabel" name="Test_9"><property name="text"><string>In A Pane</string></property></widget>
            <property name="visible"><bool>false</bool></property>
        </widget>
        <widget class="QLabel" name="Test_10">
            <property name="visible"><bool>false</bool></property>
            <property name="text"><string>Named By No Code</string></property>
        </widget>
    </widget></ui>)";
    FormKeys keys;
    // Test_8 is hidden but 8 is named, so its text may be shown. Number 9 is named as well, yet
    // the pane around Test_9 is hidden and has no number. Test_10 is hidden and its number is not
    // in the set.
    CollectFormKeys(form, {"8", "9"}, keys);
    EXPECT_EQ(keys.shown, (QSet<QString>{"Shown", "Shown By Code"}));
    EXPECT_EQ(keys.hidden, (QSet<QString>{"In A Pane", "Named By No Code"}));
}

} // namespace
} // namespace corvane
