#include <QApplication>
#include <QFile>

#include "app/CommandLine.h"
#include "app/LogWindow.h"
#include "app/MainFrame.h"

// drevano [well.dvw | well.dv_ | well.td_]
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drevano"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        ProcessCommandLine().path = QFile::encodeName(arguments.at(1)).toStdString();

    LogWindow window;
    MainFrame frame(window);
    window.SetupWindow();
    frame.show();
    return app.exec();
}
