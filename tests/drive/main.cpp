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

/// Takes the option and its value out of the arguments.
QString TakeOption(QStringList& arguments, const QString& option, const QString& fallback)
{
    const qsizetype position = arguments.indexOf(option);
    if (position < 0 || position + 1 == arguments.size())
        return fallback;
    arguments.removeAt(position);
    return arguments.takeAt(position);
}

/// The words of the scenario's `options` lines.
QStringList OptionsOfScenario(const QString& scenario, const Stage& stage)
{
    QStringList options;
    for (const QString& line : scenario.split('\n')) {
        if (line.startsWith("options "))
            options += SplitWords(line, stage.variables).mid(1);
    }
    return options;
}

int Drive(QStringList arguments)
{
    if (arguments.isEmpty())
        throw StartupError{
            "usage: drive [the dialog's options] [--home DIR] [--locale NAME] [--system 10.N] FILE"};
    const QString file = arguments.takeLast();
    FileError error;
    const auto scenario = ReadFile(file, read_limits::kResource, &error);
    if (!scenario)
        throw StartupError{Format("cannot read %@: %@", file, error.reason)};

    const QTemporaryDir scratch;
    const QString home = QDir(TakeOption(arguments, "--home", scratch.path())).absolutePath();
    qputenv("XDG_CONFIG_HOME", PathBytes(home + "/config"));
    qputenv("XDG_DATA_HOME", PathBytes(home + "/data"));
    Stage stage{.variables = {{"BUILD", BuildFolderOfProgram()},
                              {"HERE", QFileInfo(file).absolutePath()},
                              {"HOME", home}}};

    arguments = QStringList{"--output", scratch.filePath("ticket.plist")} +
                OptionsOfScenario(*scenario, stage) + arguments;
    if (arguments.removeOne("--times"))
        stage.stopwatch = [](int line, double milliseconds) { std::printf("%d %.3f\n", line, milliseconds); };
    QLocale::setDefault(QLocale(TakeOption(arguments, "--locale", "en_US")));
    if (const QStringList version = TakeOption(arguments, "--system", {}).split('.'); version.size() > 1)
        SetSystemVersion({version[0].toInt(), version[1].toInt(), version.value(2).toInt()});
    DialogOptions options = ParseDialogOptions(arguments, BuildFolderOfProgram());
    // An unreadable file is to be reported here, not from inside the event loop.
    CreatePrintSession(options);
    for (const QString& name : FolderEntries(options.plugIns)) {
        if (name.endsWith(".plugin"))
            stage.bundles.push_back(Bundle::open(options.plugIns + '/' + name));
    }

    bool printed = false;
    stage.show = [&] {
        if (std::exchange(printed, false))
            options.settings = options.output;
        PrintDialog dialog(CreatePrintSession(options), options.plugIns, options.output);
        printed = dialog.run() == PrintDialog::Outcome::Printed;
    };
    stage.ticket = [&] {
        return printed ? ReadPropertyList(options.output, read_limits::kSettings).dictionary() : std::nullopt;
    };

    const Application application(Application::Screen::Offscreen);
    const auto failure = PlayScenario(*scenario, stage);
    if (failure)
        Log(Format("%@:%d: %@\n", file, failure->line, failure->reason));
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int kCannotStart = 2;
    try {
        QStringList arguments;
        for (char** argument = argv + 1; argument < argv + argc; ++argument)
            arguments += PathFromBytes(*argument);
        return Drive(arguments);
    } catch (const StartupError& error) {
        Log(Format("drive: %@\n", error.message));
    } catch (const StepError& error) {
        Log(Format("drive: %@\n", error.reason));
    }
    return kCannotStart;
}
