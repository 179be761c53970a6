#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <string_view>

#include "app/shell/CommandLine.h"
#include "app/LogWindow.h"
#include "app/view/MainFrame.h"
#include "platform/sys/Folders.h"

// drevano [well.dvw | well.dv_ | well.td_]
// drevano --data-folder   prints the folder the wells are kept in (the start script's question)
int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--data-folder") {
        std::puts(sys::DataFolder().c_str());
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drevano"));
    const QStringList arguments = QApplication::arguments();
    // The start-up moves into the data folder, so a well named relative to where the program was
    // started is kept with its full path.
    if (arguments.size() > 1)
        ProcessCommandLine().path =
            QFile::encodeName(QFileInfo(arguments.at(1)).absoluteFilePath()).toStdString();

    LogWindow window;
    MainFrame frame(window);
    window.SetupWindow();
    frame.show();
    return app.exec();
}
