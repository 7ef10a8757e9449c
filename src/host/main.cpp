/*
 * Turns the command line into a print session, runs the dialog on it and returns the outcome as
 * the exit status. Parsing and session building come before the application object, so a mistake
 * in the options is reported even without a display.
 */
#include "host/options.h"
#include "host/print_dialog.h"
#include "platform/application.h"
#include "platform/files.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace corvane;

constexpr int kCannotStart = 2;

/// The toolkit answers a missing display with several lines and an abort.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type != QtFatalMsg)
        return;
    Log("print-dialog: cannot open a display; check DISPLAY\n");
    // Ends the process before Qt's own abort, without running destructors or exit handlers.
    std::_Exit(kCannotStart);
}

} // namespace

int main(int argc, char** argv)
{
    // Each argument as its bytes: a path need not be UTF-8.
    QStringList arguments;
    for (char** argument = argv + 1; argument < argv + argc; ++argument)
        arguments += PathFromBytes(*argument);
    if (arguments == QStringList{"--help"}) {
        std::fputs(kDialogUsage, stdout);
        return EXIT_SUCCESS;
    }
    try {
        const DialogOptions options = ParseDialogOptions(arguments, BuildFolderOfProgram());
        PrintSession session = CreatePrintSession(options);

        // Installed only while the application object is built; nullptr then restores Qt's default
        // handler, so later messages are printed as usual.
        qInstallMessageHandler(ExitWithoutDisplay);
        const Application application(Application::Screen::Desktop);
        qInstallMessageHandler(nullptr);

        const auto outcome = PrintDialog(std::move(session), options.plugIns, options.output).run();
        if (outcome == PrintDialog::Outcome::Printed)
            std::printf("The job's ticket is in %s\n", qUtf8Printable(DisplayPath(options.output)));
        return static_cast<int>(outcome);
    } catch (const StartupError& error) {
        Log(Format("print-dialog: %@\n", error.message));
        return kCannotStart;
    }
}
