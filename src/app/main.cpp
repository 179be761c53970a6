#include <QApplication>

#include "app/LogWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LogWindow window;
    return 0;
}
