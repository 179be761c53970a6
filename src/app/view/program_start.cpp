#include "app/view/ProgramStart.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "app/LogWindow.h"
#include "app/shell/CommandLine.h"
#include "app/view/MainFrame.h"

RunningProgram::RunningProgram() = default;
RunningProgram::RunningProgram(RunningProgram&&) noexcept = default;
RunningProgram::~RunningProgram() = default;

RunningProgram& RunningProgram::operator=(RunningProgram&& other) noexcept
{
    // The frame lets go of its window before that window goes.
    frame.reset();
    window = std::move(other.window);
    frame = std::move(other.frame);
    return *this;
}

RunningProgram StartProgram(const QStringList& arguments)
{
    // The start-up moves into the data folder, so a well named relative to where the program was
    // started is kept with its full path.
    if (arguments.size() > 1)
        ProcessCommandLine().path =
            QFile::encodeName(QFileInfo(arguments.at(1)).absoluteFilePath()).toStdString();

    RunningProgram program;
    program.window = std::make_unique<LogWindow>();
    program.frame = std::make_unique<MainFrame>(*program.window);
    program.window->SetupWindow();
    program.frame->show();
    return program;
}
