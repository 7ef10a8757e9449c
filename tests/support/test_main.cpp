#include "platform/application.h"
#include "support/test_support.h"

#include <QLocale>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // No test may touch the preferences of whoever runs it.
    const corvane::TemporaryHome home;
    const corvane::Application application(corvane::Application::Screen::Offscreen);
    QLocale::setDefault(QLocale("en_US"));
    return RUN_ALL_TESTS();
}
