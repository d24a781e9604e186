/*
 * Builds the application object, opens the windows through Main, then runs the event loop.
 */
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BrookmeldVX"));
    Main();
    return QApplication::exec();
}
