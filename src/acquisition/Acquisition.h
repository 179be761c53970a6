#pragma once

#include <array>
#include <future>
#include <memory>
#include <thread>

#include "drilling/DrillingHost.h"
#include "gasmon/GasMonitorHost.h"
#include "wits/WitsLinks.h"

class AcquisitionFrame;
class AcquisitionTicks;
class DepthCorrection;
class FootCurveData;
class LiveLog;
class AutoGas;
class CUSTWITS;
class EditState;
class Installation;
class LocalClock;
class Notices;
class RedrawRequests;
class WellSession;
class WellStore;
class Driller;
class LAGBYPASS;
class TGAWITS;
class Wits;

namespace ui {
struct PostedMessage;
}

// Where the data comes in: drilling mode, the WITS links and the gas monitor, with the device
// objects and worker threads they run. The window holds it as its member `acquisition`; what it
// asks of the running program it asks the services and the store it was handed, and what it asks
// of the window the narrow interfaces of AcquisitionPeers.
// What acquisition asks of the window it runs in, each a narrow interface the window answers.
struct AcquisitionPeers {
    AcquisitionFrame& frame;
    AcquisitionTicks& ticks;
    LiveLog& liveLog;
    DepthCorrection& depthCorrection;
    FootCurveData& curveData;
};

class Acquisition final : public WitsLinks, public GasMonitorHost, public DrillingHost {
public:
    Acquisition(WellSession& wellSession, Installation& installation,
                Notices& notices, RedrawRequests& redraws, LocalClock& localClock,
                EditState& editState, AcquisitionPeers peers);
    ~Acquisition();
    Acquisition(const Acquisition&) = delete;
    Acquisition& operator=(const Acquisition&) = delete;


    // ---- The services acquisition asks instead of the window.
    WellSession& wellSession;
    Installation& installation;
    Notices& notices;
    RedrawRequests& redraws;
    LocalClock& localClock;
    EditState& editState;
    // What it asks of the window it runs in.
    AcquisitionFrame& frame;
    AcquisitionTicks& ticks;
    LiveLog& liveLog;
    DepthCorrection& depthCorrection;
    FootCurveData& curveData;
    // The open well's store, as the session hands it out.
    WellStore& Store();
    const WellStore& Store() const;

    // Stops what runs beside the window's message queue before the window takes it down: the
    // game port's thread, drilling mode's objects and the pump-stroke threads.
    void Shutdown();

    // ---- The window's timers and device messages, each run as one step of the intake.
    // A tick of acquisition's timer of the id; false for a timer not its own.
    bool Tick(int timerId);
    // A device thread's reply or a game-port button; false for a message not its own.
    bool TakeDeviceMessage(const ui::PostedMessage& message);

    // ---- The device objects, each owned while it exists.
    std::unique_ptr<AutoGas> gasMonitor;
    std::unique_ptr<LAGBYPASS> lagBypass;
    std::unique_ptr<Wits> witsLink;
    std::unique_ptr<CUSTWITS> customWits;
    std::unique_ptr<TGAWITS> tgaWits;
    std::unique_ptr<Driller> driller;     // while drilling mode runs
    // Worker threads: each watches its stop token; the close asks them to stop and joins them.
    std::array<std::jthread, 2> fileCopyThreads;
    std::array<std::shared_future<void>, 2> fileCopyEnds; // ready once each copy has ended
    std::array<std::jthread, 3> pumpStrokeThreads;

private:
    // The drilling timer's 200 ms tick: the stroke counter counts, the game port is captured
    // anew every tenth tick while drilling mode holds it, and the rig clock ticks.
    void DrillingTick();
};
