#pragma once

#include "FakeChartPeers.h"
#include "charts/ChartHost.h"
#include "platform/sys/Clock.h"
#include "support/services/FakeInstallation.h"
#include "support/services/FakeLocalClock.h"
#include "support/services/FakeNotices.h"
#include "support/services/FakeRedraws.h"
#include "support/services/FakeWellSession.h"

// The charts as the window composes them, handed the services' fakes and the window's stand-in
// instead, with the program's clock and the charts' clock stopped together.
class ChartsUnderTest {
protected:
    explicit ChartsUnderTest(const sys::SystemTime& now) : clock(now), localClock(now) {}

    // The program's clock and the charts' clock both move to the time.
    void SetClock(const sys::SystemTime& time)
    {
        clock.Set(time);
        localClock.now = time;
    }

    sys::FakeClock clock;
    FakeWellSession session;
    WellStore& well = session.store;
    FakeInstallation installed;
    FakeNotices told;
    FakeRedraws redraws;
    FakeLocalClock localClock;
    FakeChartPeers peers;
    ChartHost charts{session, session,    session, installed, installed, told,
                     redraws, localClock, peers,   peers,     peers};
};
