// Lets a program measure its start: the first modal window is closed as soon as it has been painted.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

class CloseWhenPainted : public QObject {
public:
    CloseWhenPainted() { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (QWidget* window = QApplication::activeModalWidget();
            watched == window && event->type() == QEvent::Paint)
            QTimer::singleShot(0, window, &QWidget::close);
        return false;
    }
};
