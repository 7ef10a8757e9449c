#include "platform/application.h"

#include "platform/widgets/look.h"

#include <QApplication>

namespace corvane {

Application::Application(Screen screen)
{
    if (screen == Screen::Offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit keeps pointers to these, and is not to interpret the program's real options.
    static int argc = 1;
    static char name[] = "print-dialog";
    static char* argv[] = {name, nullptr};
    QApplication::setDesktopSettingsAware(false);
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(look::Palette());
    QApplication::setFont(look::Font(look::kSystemFontPixels));
}

Application::~Application() = default;

} // namespace corvane
