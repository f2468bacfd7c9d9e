// The yardstick of the start-up measure: a bare Qt Widgets program that shows
// one label in a window of the program's size.
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "startup_probe.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    zq::installStartupProbe(QStringLiteral("bare_label"));
    QLabel label(QStringLiteral("Hello"));
    label.setObjectName(QStringLiteral("bare_label"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(1280, 720);
    label.show();
    return application.exec();
}
