#pragma once

#include <QMenuBar>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/window/ShellFixture.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/menus/MenuBar.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"

// A machine with wells in "wells/" and a window with a real menu bar, its set-up done.
class WellOpeningFixture : public ShellFixture {
protected:
    WellOpeningFixture() { (void)sys::CreateFolders(temp_.File("wells")); }

    std::string WellPath(const std::string& name) const { return temp_.File("wells/" + name); }

    // A main record file with records every 2 ft from `start` to `end`.
    std::string MakeWell(const std::string& name, int32_t start, int32_t end) const
    {
        std::vector<RECORD> records;
        for (int32_t depth = start; depth <= end; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        temp_.WriteRecords<RECORD>("wells/" + name + ".dvw", records);
        return WellPath(name + ".dvw");
    }

    void WriteSettings(const std::string& name, const WELLSETTINGS& settings) const
    {
        temp_.WriteRecords<WELLSETTINGS>("wells/" + name + ".cfg",
                                         std::span<const WELLSETTINGS>(&settings, 1));
    }

    // An installation setting as the registry file keeps it.
    void SetInstallation(const char* name, int64_t value)
    {
        (void)sys::RegistryFile::User().SetInt("SOFTWARE\\DREVANO\\SITE", name, value);
    }

    std::unique_ptr<LogWindow> OpenWindow()
    {
        auto window = SetUpWindow();
        bar_ = std::make_unique<QMenuBar>();
        menu_ = std::make_unique<ui::MenuBar>(*bar_, [](int) {});
        window->menu = menu_.get();
        return window;
    }

    std::string Journal() const
    {
        return sys::ReadWholeFile(DataFile("startup.txt")).value_or("");
    }

    std::unique_ptr<QMenuBar> bar_;
    std::unique_ptr<ui::MenuBar> menu_;
};
