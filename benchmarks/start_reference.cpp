// What the start of our print dialog is measured against: Qt's own.

#include "close_when_painted.h"

#include <QPrintDialog>
#include <QPrinter>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const CloseWhenPainted closer;
    QPrinter printer;
    QPrintDialog(&printer).exec();
}
