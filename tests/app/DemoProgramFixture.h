#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QStringList>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "app/view/MainFrame.h"
#include "app/view/ProgramStart.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/menus/MenuBar.h"
#include "support/window/ShellFixture.h"
#include "wellfile/settings/WELLSETTINGS.h"

// The program started as main starts it, on a data folder a logger has filled by hand with the
// demo well kept with the sources.
class DemoProgramFixture : public ShellFixture {
protected:
    ~DemoProgramFixture() override { program_ = RunningProgram(); }

    // The demo well's files copied into the data folder, as a logger copies a well in.
    void CopyTheDemoWellIn() const
    {
        const std::string samples = DREVANO_SOURCE_DIR "/samples/demo/";
        for (const sys::FoundFile& file : sys::FindFiles(samples + "DEMO.*"))
            ASSERT_TRUE(sys::CopyFile(samples + file.name, DataFile(file.name), true)) << file.name;
    }

    // The start-up file names the well, and the last run closed normally.
    void RememberTheDemoWell() const
    {
        ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"),
                                     DataFile("DEMO.dvw") +
                                         "\nLeft=10\nTop=10\nWidth=1000\nHeight=800\nEnd=0\n"));
        ASSERT_TRUE(sys::ReplaceFile(DataFile("DV_Exit.txt"), std::string("Drevano Exit\n\r")));
    }

    void ChangeTheDemoSettings(const std::function<void(WELLSETTINGS&)>& change) const
    {
        WELLSETTINGS settings{};
        const std::optional<std::string> bytes = sys::ReadWholeFile(DataFile("DEMO.cfg"));
        ASSERT_TRUE(bytes && bytes->size() == sizeof settings);
        std::memcpy(&settings, bytes->data(), sizeof settings);
        change(settings);
        ASSERT_TRUE(sys::ReplaceFile(
            DataFile("DEMO.cfg"),
            std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings)));
    }

    // The program's start, as main makes it with no well named; runs until the first paint.
    LogWindow& Start()
    {
        program_ = StartProgram(QStringList{QStringLiteral("drevano")});
        for (int i = 0; i < 50 && program_.window->firstPaintPending; ++i)
            QApplication::processEvents();
        // The boxes held back for the placed window follow the paint's own window work.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return *program_.window;
    }

    // The item as the logger picks it from the frame's menu bar.
    void Choose(int command)
    {
        QAction* item = program_.window->menu->Find(command);
        ASSERT_NE(item, nullptr) << "menu item " << command;
        item->trigger();
    }

    RunningProgram program_;
};
