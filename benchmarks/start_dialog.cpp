// Starts the print dialog with its plug-ins, paints it, and exits.

#include "close_when_painted.h"
#include "host/options.h"
#include "host/print_dialog.h"
#include "platform/application.h"

int main()
{
    using namespace corvane;
    const DialogOptions options = ParseDialogOptions({}, BuildFolderOfProgram());
    const Application application(Application::Screen::Offscreen);
    const CloseWhenPainted closer;
    PrintDialog(CreatePrintSession(options), options.plugIns, options.output).run();
}
