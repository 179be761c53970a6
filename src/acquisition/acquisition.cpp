#include "acquisition/Acquisition.h"

#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "services/WellSession.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/link/WorkerThreads.h"

Acquisition::Acquisition(LogWindow& window, WellSession& wellSession, Installation& installation,
                         Notices& notices, RedrawRequests& redraws, LocalClock& localClock,
                         EditState& editState, AcquisitionPeers peers)
    : wellSession(wellSession), installation(installation), notices(notices), redraws(redraws),
      localClock(localClock), editState(editState), frame(peers.frame), ticks(peers.ticks),
      liveLog(peers.liveLog), depthCorrection(peers.depthCorrection), curveData(peers.curveData),
      window_(window)
{
}

WellStore& Acquisition::Store()
{
    return wellSession.Store();
}

const WellStore& Acquisition::Store() const
{
    return wellSession.Store();
}

Acquisition::~Acquisition() = default;

void Acquisition::Shutdown()
{
    // The game port's thread and the stroke threads post into the window's message queue.
    ReleaseGamePort();
    driller.reset();
    StopAndJoin(pumpStrokeThreads);
}

// The parts reach their acquisition and, through it, the window.
#define DEFINE_FACET_REACH(Facet)                                                                 \
    Acquisition& Facet::acq() { return static_cast<Acquisition&>(*this); }                       \
    const Acquisition& Facet::acq() const { return static_cast<const Acquisition&>(*this); }     \
    LogWindow& Facet::win() { return acq().Window(); }                                            \
    const LogWindow& Facet::win() const { return acq().Window(); }

DEFINE_FACET_REACH(WitsLinks)
DEFINE_FACET_REACH(GasMonitorHost)

#undef DEFINE_FACET_REACH

// Drilling mode asks acquisition alone.
Acquisition& DrillingHost::acq() { return static_cast<Acquisition&>(*this); }
const Acquisition& DrillingHost::acq() const { return static_cast<const Acquisition&>(*this); }
