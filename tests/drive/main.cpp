/*
 * Plays one scenario file against the print dialog on an offscreen display and turns the outcome
 * into an exit code. main decodes the arguments and logs the errors that stop a run, while Drive
 * sorts the options, prepares the home folder, locale, system version and plug-ins, and hands a
 * Stage to PlayScenario. The stage's callbacks share the dialog options and a printed flag, both
 * local to Drive, so that one step can show the dialog and another can read what it printed.
 */
#include "drive/steps.h"
#include "host/options.h"
#include "host/print_dialog.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/system.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace corvane;

/// The driver's own options, and the dialog's, which it passes on.
struct DriverOptions {
    // Kept as plain words, a valued option followed by its value, because ParseDialogOptions
    // parses them once more.
    QStringList dialog;
    // An empty optional means "not given", which lets Drive fall back from one source to the next.
    std::optional<QString> home;
    std::optional<QString> locale;
    std::optional<QString> system;
    bool times = false;
};

/// Takes the options from the command line, whose other words go to `files`, or from a scenario's `options`
/// lines, which cannot move the home folder that their `$HOME` stands for. Throws StartupError.
DriverOptions TakeDriverOptions(const QStringList& words, QStringList* files)
{
    OptionNames names = kDialogOptionNames;
    names.valued += {"--home", "--locale", "--system"};
    names.flags += "--times";
    DriverOptions options;
    // A repeated driver option keeps its last value, while the dialog's options are all appended
    // in their order.
    for (const auto& [name, value] : TakeOptions(words, names, files)) {
        // A null `files` marks the words as a scenario's.
        if (name == "--home" && !files)
            throw StartupError{"a scenario's options cannot move the home folder that $HOME names"};
        if (name == "--home")
            options.home = value;
        else if (name == "--locale")
            options.locale = value;
        else if (name == "--system")
            options.system = value;
        else if (name == "--times")
            options.times = true;
        else
            options.dialog += names.flags.contains(name) ? QStringList{name} : QStringList{name, value};
    }
    return options;
}

/// The words of the scenario's `options` lines.
QStringList OptionsOfScenario(const QString& scenario, const Stage& stage)
{
    QStringList options;
    for (const QString& line : scenario.split('\n')) {
        // Several such lines add up in order. Only the first word is dropped, so `options --times
        // --locale de_DE` yields three words.
        if (line.startsWith("options "))
            options += SplitWords(line, stage.variables).mid(1);
    }
    return options;
}

constexpr auto kDriverUsage =
    "usage: drive [the dialog's options] [--home DIR] [--locale NAME] [--system 10.N] [--times] FILE";

int Drive(const QStringList& arguments)
{
    // The scenario may come before, among or after the options, as long as it takes no option's place.
    QStringList files;
    const DriverOptions given = TakeDriverOptions(arguments, &files);
    if (files.size() != 1)
        throw StartupError{QString(files.isEmpty() ? "no scenario to play" : "one scenario at a time") +
                           "; " + kDriverUsage};
    const QString file = files.first();
    FileError error;
    const auto scenario = ReadFile(file, read_limits::kResource, &error);
    if (!scenario)
        throw StartupError{Format("cannot read %@: %@", DisplayPath(file), error.reason)};

    // Removed with its contents when Drive returns, so the ticket and a default home last for one
    // run; a folder given with --home stays.
    const QTemporaryDir scratch;
    const QString home = QDir(given.home.value_or(scratch.path())).absolutePath();
    // Set before the print session and the Application exist, so that whatever follows the XDG
    // variables uses this home instead of the user's own.
    qputenv("XDG_CONFIG_HOME", PathBytes(home + "/config"));
    qputenv("XDG_DATA_HOME", PathBytes(home + "/data"));
    Stage stage{.variables = {{"BUILD", BuildFolderOfProgram()},
                              {"HERE", QFileInfo(file).absolutePath()},
                              {"HOME", home}}};

    // The command line's options go over the scenario's.
    const DriverOptions written = TakeDriverOptions(OptionsOfScenario(*scenario, stage), nullptr);
    // Either source can turn the times on, and neither can turn them off again.
    if (given.times || written.times)
        stage.stopwatch = [](int line, double milliseconds) { std::printf("%d %.3f\n", line, milliseconds); };
    // The fixed fallback keeps a run independent of the locale of the machine.
    QLocale::setDefault(QLocale(given.locale.value_or(written.locale.value_or("en_US"))));
    // A value without a dot leaves the system version alone. For `10.6` the parts are 10 and 6,
    // and the absent third counts as 0.
    if (const QStringList version = given.system.value_or(written.system.value_or("")).split('.');
        version.size() > 1)
        SetSystemVersion({version[0].toInt(), version[1].toInt(), version.value(2).toInt()});
    // The scratch ticket stands first, so that an --output from either source comes after it.
    DialogOptions options = ParseDialogOptions(QStringList{"--output", scratch.filePath("ticket.plist")} +
                                                   written.dialog + given.dialog,
                                               BuildFolderOfProgram());
    // An unreadable file is to be reported here, not from inside the event loop.
    CreatePrintSession(options);
    for (const QString& name : FolderEntries(options.plugIns)) {
        if (name.endsWith(".plugin"))
            stage.bundles.push_back(Bundle::open(options.plugIns + '/' + name));
    }

    // True only while the latest dialog to be shown has ended with Printed. Both callbacks hold it
    // by reference.
    bool printed = false;
    stage.show = [&] {
        // A dialog after a printed one starts from that one's output. Clearing the flag here keeps
        // stage.ticket from returning the earlier ticket while the new dialog is open. After a
        // cancelled dialog the settings stay as they were.
        if (std::exchange(printed, false))
            options.settings = options.output;
        PrintDialog dialog(CreatePrintSession(options), options.plugIns, options.output);
        printed = dialog.run() == PrintDialog::Outcome::Printed;
    };
    stage.ticket = [&] {
        return printed ? ReadPropertyList(options.output, read_limits::kSettings).dictionary() : std::nullopt;
    };

    // Qt needs its application object before the first widget, and the steps played below create
    // widgets.
    const Application application(Application::Screen::Offscreen);
    const auto failure = PlayScenario(*scenario, stage);
    if (failure)
        Log(Format("%@:%d: %@\n", file, failure->line, failure->reason));
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // Differs from EXIT_FAILURE, so that a caller can tell a run that ended in an error caught
    // here from a scenario that failed at one of its lines.
    constexpr int kCannotStart = 2;
    try {
        QStringList arguments;
        for (char** argument = argv + 1; argument < argv + argc; ++argument)
            arguments += PathFromBytes(*argument);
        // The messages about options point here, as the dialog's do.
        if (arguments == QStringList{"--help"}) {
            // Leaves out the first line of the dialog's usage text, as the driver prints a usage
            // line of its own.
            const QString dialogOptions = QString(kDialogUsage).section('\n', 1);
            std::printf("%s\n"
                        "  --home DIR           where the preferences live (default: a fresh folder)\n"
                        "  --locale NAME        the locale (default: en_US)\n"
                        "  --system 10.N        the system version that the plug-ins see\n"
                        "  --times              print each action's line and milliseconds\n"
                        "the dialog's options:\n%s",
                        kDriverUsage, qPrintable(dialogOptions));
            return EXIT_SUCCESS;
        }
        return Drive(arguments);
    } catch (const StartupError& error) {
        Log(Format("drive: %@\n", error.message));
    } catch (const StepError& error) {
        Log(Format("drive: %@\n", error.reason));
    }
    return kCannotStart;
}
