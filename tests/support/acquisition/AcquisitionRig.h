#pragma once

#include <memory>

#include "acquisition/Acquisition.h"
#include "support/DeliverPosted.h"
#include "support/acquisition/FakeAcquisitionPeers.h"
#include "support/services/FakeEditState.h"
#include "support/services/FakeInstallation.h"
#include "support/services/FakeLocalClock.h"
#include "support/services/FakeNotices.h"
#include "support/services/FakeRedraws.h"
#include "support/services/FakeWellSession.h"


// Acquisition as the window runs it, made on the services' fakes and the fake peers: the open
// well is the session's real store, and what acquisition tells the window lands in the peers.
class AcquisitionRig {
public:
    explicit AcquisitionRig(const sys::SystemTime& now = {2026, 12, 2, 1, 12, 0, 0, 0});
    ~AcquisitionRig();
    AcquisitionRig(const AcquisitionRig&) = delete;
    AcquisitionRig& operator=(const AcquisitionRig&) = delete;

    // The gas system in use, as the installation and the store's running facts both answer it.
    void SetGasSystem(int system);
    // The site profile and drilling mode, likewise.
    void SetSiteProfile(uint16_t profile);
    void SetDrillingMode(bool on);
    // Waits for a device thread's next message and delivers every waiting one; false when none
    // came within 10 s.
    bool DeliverNextNotice() { return DeliverNextPosted(peers.deviceMessages); }

    FakeWellSession session;
    StoreUnderTest& store = session.store;
    FakeInstallation installation;
    FakeNotices notices;
    FakeRedraws redraws;
    FakeLocalClock clock;
    FakeEditState editState;
    FakeAcquisitionPeers peers{installation};
    Acquisition acquisition;
};
