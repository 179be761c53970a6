#pragma once

#include <memory>
#include <string>

#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/window/WindowFoldersFixture.h"
#include "wits/Wits.h"

// The window of WindowFoldersFixture on 5 March 2024 at 13:45:27, with its WITS folder
// "data/wits/", an open WITS link and the drilling state at lag depth 5000 ft.
class WitsFixture : public WindowFoldersFixture {
protected:
    static constexpr sys::SystemTime kNow{2024, 3, 2, 5, 13, 45, 27, 0};

    WitsFixture() : clock(kNow)
    {
        (void)sys::CreateFolders(temp.File("data/wits"));
        window.witsFolder = temp.File("data/wits/");
        window.acquisition.witsLink = std::make_unique<Wits>(window);
        window.acquisition.driller = std::make_unique<Driller>();
        window.acquisition.driller->lagDepth = 5000;
    }

    Wits& link() { return *window.acquisition.witsLink; }

    std::string OutgoingBlock()
    {
        std::string text = "left over";
        link().BuildOutgoingBlock(text);
        return text;
    }

    sys::FakeClock clock;
};
