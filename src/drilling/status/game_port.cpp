// The game port in drilling mode: its capture, the state read at the start, and the button
// messages: the gas sampler trigger, the pump strokes and the depth pulse.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "common/WindowMessages.h"
#include "platform/ui/MessageQueue.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/TOOLBAR.h"
#include "gasmon/AutoGas.h"
#include "platform/input/JoystickPort.h"
#include "platform/sys/RegistryFile.h"
#include "wellfile/records/ExtChannels.h"

namespace {

constexpr int kDepthButton = 1;
constexpr int kSamplerButton = 2;
constexpr int kPump1Button = 3;
constexpr int kPump2Button = 4;
// The analogue instrument takes every change of the sampler switch as an injection.
constexpr int32_t kAnalogueInstrument = 0;

bool SamplerTriggered(int32_t instrumentType, uint32_t word)
{
    if (instrumentType == kAnalogueInstrument)
        return (word & input::ButtonChanged(kSamplerButton)) != 0;
    return input::Pressed(word, kSamplerButton);
}

// A new analysis cycle, with the elution-time learning that the gas setup asked for.
void TriggerSampler(AutoGas& monitor)
{
    if (monitor.learningRequested) {
        monitor.learningActive = true;
        monitor.learningRequested = false;
    } else {
        monitor.learningActive = false;
    }
    monitor.BeginSample();
}

void RefreshToolbar(Driller& d)
{
    if (d.toolbar && d.rigClock)
        d.toolbar->Refresh(d.rigClock->offBottom, d.rigClock->circulating);
}

} // namespace

bool DrillingHost::CaptureGamePort()
{
    if (!gamePort)
        gamePort = std::make_unique<input::JoystickPort>(
            input::ConfiguredGamePortDevice(sys::RegistryFile::User()));
    // The device's thread only posts the word; the window takes it on its own thread.
    ui::MessageQueue& messages = acq().ticks.DeviceMessages();
    return gamePort->Capture([&messages](uint32_t word, bool down) {
        messages.Post(down ? MM_JOY1BUTTONDOWN : MM_JOY1BUTTONUP, word, 0);
    });
}

uint32_t DrillingHost::ReadGamePortButtons()
{
    const std::optional<uint32_t> buttons = gamePort ? gamePort->ReadButtons() : std::nullopt;
    if (buttons)
        gamePortButtons = *buttons;
    else if (gamePortCaptured)
        (void)CaptureGamePort();
    return gamePortButtons;
}

void DrillingHost::ApplyGamePortState(uint32_t)
{
    // No on-bottom switch is wired (switch mode 2): the buttons leave the clock as it is.
    Driller* d = acq().driller.get();
    if (d)
        RefreshToolbar(*d);
}

void DrillingHost::ReleaseGamePort()
{
    if (gamePort)
        gamePort->Release();
    gamePortCaptured = false;
}

void DrillingHost::EvJoystickButton(std::uintptr_t buttons, std::intptr_t)
{
    Driller* d = acq().driller.get();
    // A word posted just before the mode ended finds no drilling state.
    if (!d)
        return;
    const auto word = static_cast<uint32_t>(buttons);
    const bool samplerActive =
        (word & (input::ButtonDown(kSamplerButton) | input::ButtonChanged(kSamplerButton))) != 0;
    if (acq().gasMonitor && samplerActive &&
        SamplerTriggered(acq().gasMonitor->instrumentType, word))
        TriggerSampler(*acq().gasMonitor);

    if (!acq().witsLink)
        strokesFromWits = 0;
    const bool strokeCounter = d->rigClock && d->rigClock->strokes;
    if (strokesFromWits == 0 && strokeCounter) {
        if (input::Pressed(word, kPump1Button) && PumpOnHole(d->lagData, 0))
            d->pumpStrokePulse[0] = 1;
        if (input::Pressed(word, kPump2Button) && PumpOnHole(d->lagData, 1))
            d->pumpStrokePulse[1] = 1;
    }
    if (acq().witsLink && useWitsDepth != 0)
        return;
    RefreshToolbar(*d);
    // A bouncing switch closes several times within a tick: one foot per tick.
    if (input::Pressed(word, kDepthButton) && d->depthSwitchTick != d->tickCounter &&
        !d->offBottomBySensor) {
        d->depthSwitchTick = d->tickCounter;
        d->autoDrill = false;
        d->autoDrillMinutesPerFoot = 0;
        d->TakeDrilledFoot();
    }
}
