#pragma once

#include <memory>
#include <string>

#include "support/window/WellOpeningFixture.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Folders.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

// A machine with wells in "wells/", a desktop folder of its own, scripted dialogs and a fake
// clock, so the commands' waits take no time.
class WellFileCommandsFixture : public WellOpeningFixture {
protected:
    WellFileCommandsFixture() : clock_(sys::SystemTime{2026, 3, 0, 14, 10, 30, 0, 0})
    {
        (void)sys::CreateFolders(temp_.File("desktop"));
        sys::OverrideFolder(sys::Folder::Desktop, temp_.File("desktop"));
    }
    ~WellFileCommandsFixture() override { sys::OverrideFolder(sys::Folder::Desktop, ""); }

    // A window with the well open.
    std::unique_ptr<LogWindow> WindowWith(const std::string& well)
    {
        auto window = OpenWindow();
        window->OpenWell(well);
        return window;
    }

    // True when a box with the text in it was shown.
    bool BoxShown(const std::string& text) const
    {
        for (const auto& box : boxes_.Boxes())
            if (box.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    sys::FakeClock clock_;
    ui::ScriptedDialogHost dialogs_;
};
