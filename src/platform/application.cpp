#include "platform/application.h"

#include "platform/text.h"
#include "platform/widgets/look.h"

#include <QApplication>

namespace corvane {

namespace {

/// Without a screen the toolkit remarks on every window that there is nobody to tell its size or order.
void LogOffscreen(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        Log(message + '\n');
}

} // namespace

Application::Application(Screen screen)
{
    if (screen == Screen::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(LogOffscreen);
    }
    // The toolkit keeps pointers to these, and is not to interpret the program's real options.
    static int argc = 1;
    static char name[] = "print-dialog";
    static char* argv[] = {name, nullptr};
    QApplication::setDesktopSettingsAware(false);
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(look::Style());
    QApplication::setPalette(look::Palette());
    QApplication::setFont(look::Font(look::kSystemFontPixels));
}

Application::~Application() = default;

} // namespace corvane
