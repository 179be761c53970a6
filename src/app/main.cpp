#include <QApplication>

#include <cstdio>
#include <string_view>

#include "app/view/ProgramStart.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/MemoryReuse.h"
#include "platform/ui/ScreenMessages.h"

// drevano [well.dvw | well.dv_ | well.td_]
// drevano --data-folder   prints the folder the wells are kept in (the start script's question)
int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--data-folder") {
        std::puts(sys::DataFolder().c_str());
        return 0;
    }
    sys::KeepFreedMemoryForReuse();
    sys::TakeFileSizeLimitAsWriteError();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drevano"));
    (void)ui::SetMessageHost(&ui::ScreenMessages());
    const RunningProgram program = StartProgram(QApplication::arguments());
    return app.exec();
}
