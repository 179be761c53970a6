#pragma once

#include <memory>
#include <string>

#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wits/Wits.h"

// Acquisition on the rig on 5 March 2024 at 13:45:27, with the WITS folder "data/wits/", an open
// WITS link and the drilling state at lag depth 5000 ft.
class WitsFixture : public AcquisitionFoldersFixture {
protected:
    static constexpr sys::SystemTime kNow{2024, 3, 2, 5, 13, 45, 27, 0};

    WitsFixture() : clock(kNow)
    {
        (void)sys::CreateFolders(temp.File("data/wits"));
        rig.session.witsFolder = temp.File("data/wits/");
        rig.clock.now = kNow;
        store.localTime = kNow;
        acq.witsLink = std::make_unique<Wits>(acq);
        acq.driller = std::make_unique<Driller>();
        acq.driller->lagDepth = 5000;
    }

    Wits& link() { return *acq.witsLink; }

    std::string OutgoingBlock()
    {
        std::string text = "left over";
        link().BuildOutgoingBlock(text);
        return text;
    }

    sys::FakeClock clock;
};
