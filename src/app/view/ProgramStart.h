#pragma once

#include <QStringList>

#include <memory>

class LogWindow;
class MainFrame;

// The running program: the main window object and the frame it is shown in (declared after the
// window, so it goes first and lets go of the window).
struct RunningProgram {
    std::unique_ptr<LogWindow> window;
    std::unique_ptr<MainFrame> frame;

    RunningProgram();
    RunningProgram(RunningProgram&&) noexcept;
    RunningProgram& operator=(RunningProgram&&) noexcept;
    ~RunningProgram();
};

// The program's start from its arguments (the program's name, then an optional well): the main
// window in its frame, set up (the first well opened) and shown. The event loop runs it from here.
RunningProgram StartProgram(const QStringList& arguments);
