#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sys/Clock.h"
#include "services/LocalClock.h"
#include "services/Notices.h"
#include "support/services/FakeEditState.h"
#include "support/services/FakeInstallation.h"
#include "support/services/FakeLocalClock.h"
#include "support/services/FakeRedraws.h"
#include "support/services/FakeWellSession.h"
#include "FakeTransferPeers.h"
#include "transfer/WellTransfer.h"
#include "wellfile/records/FormatText.h"

// The journal of the open well as transfer's lines reach it in the program: each line and each
// command's line (the end depth and the time of day filled in) written into the store's journal,
// the messages kept in order.
class StoreJournal final : public Notices {
public:
    explicit StoreJournal(WellStore& store) : store_(store) {}
    void Journal(std::string_view line) override { store_.AppendJournal(line, 0); }
    void JournalCommand(const char* format, const std::string& third = {}) override
    {
        std::string time;
        (void)store_.FormatTimeOfDay(time, -1, 0, 0);
        store_.AppendJournal(FormatText(format, store_.currentDepth, time.c_str(), third.c_str()),
                             0);
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> messages;

private:
    WellStore& store_;
};

// This computer's clock as the platform reads it, which a test moves with sys::FakeClock.
class PlatformClock final : public LocalClock {
public:
    sys::SystemTime Now() const override { return sys::LocalTime(); }
    std::string DateTag(bool yesterday) const override
    {
        return FakeLocalClock(sys::LocalTime()).DateTag(yesterday);
    }
};

// Transfer on its own, as the window composes it: the open well's store, the installation, the
// journal, the redraws, the clock and the edit state, and the parts still in the window answered
// by FakeTransferPeers.
struct TransferParts {
    FakeWellSession session;
    WellStore& store = session.store;
    FakeInstallation installation;
    StoreJournal notices{session.store};
    FakeRedraws redraws;
    PlatformClock clock;
    FakeEditState edits;
    FakeTransferPeers peers{installation};
    WellTransfer transfer{session, installation, notices, redraws, clock, edits,
                          peers,   peers,        peers,   peers,   peers, peers,
                          peers,   peers,        peers,   peers};

    // Drilling mode as both the installation and the store's own facts answer it.
    void SetDrillingMode(bool on)
    {
        installation.drilling = on;
        session.store.drillingMode = on;
    }
    void SetSiteProfile(uint16_t profile)
    {
        installation.siteProfile = profile;
        session.store.siteProfile = profile;
    }
    void SetOffice(bool office)
    {
        installation.office = office;
        session.store.officeInstallation = office;
    }
};
