#include <QApplication>

#include "app/LogWindow.h"
#include "app/MainFrame.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LogWindow window;
    MainFrame frame(window);
    frame.show();
    return app.exec();
}
