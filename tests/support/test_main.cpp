#include "platform/application.h"
#include "support/test_support.h"

#include <QLocale>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // No test may touch the preferences of whoever runs it.
    const corvane::TemporaryHome home;
    using Screen = corvane::Application::Screen;
    const bool onDisplay = qEnvironmentVariableIsSet(corvane::kOnDisplayVariable);
    const corvane::Application application(onDisplay ? Screen::Desktop : Screen::Offscreen);
    QLocale::setDefault(QLocale("en_US"));
    return RUN_ALL_TESTS();
}
