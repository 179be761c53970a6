// The instrument's four outputs and the block-close coil, written through the monitor's own
// connection between its polls.
#include "gasmon/AutoGas.h"

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"

namespace {

constexpr std::size_t kBlockCloseCoil = 1;
constexpr int32_t kBlockCloseMargin = 20;
// Long enough for an exchange under way and every attempt of a write on a 350 ms line.
constexpr auto kFlushBound = std::chrono::milliseconds(3000);

std::size_t CoilIndex(AutoGas::Output output)
{
    return static_cast<std::size_t>(output);
}

} // namespace

// Changes one coil of the shared block and leaves the other three as last asked. If an exchange is
// under way the write stays queued, and a later SendQueuedWrite takes it.
void AutoGas::SwitchOutput(Output output, bool on)
{
    outputCoils.asked[CoilIndex(output)] = on ? 1 : 0;
    coilWriter.Queue(outputCoils);
    SendQueuedWrite();
}

// Gives the requested state, not the confirmed one. The toggles build on it, so two quick toggles
// cancel out even before the first reply has come.
bool AutoGas::OutputAsked(Output output) const
{
    return outputCoils.asked[CoilIndex(output)] != 0;
}

bool AutoGas::BlockCloseAsked() const
{
    return blockCloseCoils.asked[kBlockCloseCoil] != 0;
}

int AutoGas::ToggleInjectOutput()
{
    // The block-close coil is released first. It is known to be asked on here, so the toggle takes
    // its releasing branch, which has no time limits.
    if (BlockCloseAsked())
        ToggleBlockCloseOutput();
    SwitchOutput(Output::kInject, !OutputAsked(Output::kInject));
    return 1;
}

int AutoGas::ToggleSecondOutput()
{
    SwitchOutput(Output::kSecond, !OutputAsked(Output::kSecond));
    return 1;
}

int AutoGas::ToggleBypassOutput()
{
    SwitchOutput(Output::kBypass, !OutputAsked(Output::kBypass));
    return 1;
}

int AutoGas::ToggleIsoOutput()
{
    SwitchOutput(Output::kIsotube, !OutputAsked(Output::kIsotube));
    return 1;
}

int AutoGas::ToggleBlockCloseOutput()
{
    if (!BlockCloseAsked()) {
        // With a cycleLength of 180, seconds 20 to 160 are accepted, while 19 and 161 are refused.
        // A refusal also drops the pending requests, so the next poll doesn't try again and repeat
        // the message.
        if (cycleSeconds < kBlockCloseMargin || cycleSeconds > cycleLength - kBlockCloseMargin) {
            blockCloseRequested = false;
            outputLearningRequested = false;
            sampleNowRequested = false;
            learningActive = false;
            if (!firstCyclePending)
                acq.Store().TellFromIntake(
                    "CycleTime must be greater than 20 seconds\n\r and less than 20 seconds "
                    "before shift point\n\rto close the chromat sample block",
                    "Drevano", WellStore::Telling::EachTime);
            return 1;
        }
        blockCloseCoils.asked[kBlockCloseCoil] = 1;
        // RunTimedSampleCycle counts from this second to find when the cycle is to be restarted.
        blockCloseSecond = cycleSeconds;
    } else {
        blockCloseCoils.asked[kBlockCloseCoil] = 0;
        // A learning request outlasts the closed phase and takes effect only when the block is
        // released.
        if (outputLearningRequested) {
            learningActive = true;
            outputLearningRequested = false;
        }
    }
    blockCloseRequested = false;
    coilWriter.Queue(blockCloseCoils);
    SendQueuedWrite();
    return 1;
}

void AutoGas::RestartCycle()
{
    // A new cycle opens the inject output; one already open stays open.
    if (!OutputAsked(Output::kInject))
        ToggleInjectOutput();
    BeginSample();
    step = 1;
    firstCyclePending = false;
    sampleNowRequested = false;
}

void AutoGas::CloseBypassOutput()
{
    SwitchOutput(Output::kBypass, false);
    FlushCoilWrites();
    acq.bypassActive = false;
}

void AutoGas::SendQueuedWrite()
{
    // pollInProgress stands for a poll or a coil write alike, so the connection carries one
    // exchange at a time.
    if (pollInProgress || !coilWriter.Waiting())
        return;
    // The flag is set only when the driver took the request; a refused write stays queued and the
    // line stays free for polls.
    if (coilWriter.SendNext(connection))
        pollInProgress = true;
}

// Fetches the replies itself instead of waiting for notices, so the writes can finish before the
// caller goes on. Without a connection it returns at once and the queue stays as it is.
void AutoGas::FlushCoilWrites()
{
    if (!connection)
        return;
    RunExchangesOut(
        [this] { return pollInProgress || coilWriter.Waiting(); },
        [this] {
            MODBUSMSG answered{};
            // With nothing under way this counts as ended, so that the next step gets to send a
            // waiting write.
            return !pollInProgress || MODBUSResponse(connection, &answered, nullptr, 0) != MB_BUSY;
        },
        [this] {
            if (pollInProgress)
                (void)ProcessResponse();
            SendQueuedWrite();
        },
        kFlushBound);
}

void AutoGas::TakeConfirmedCoils()
{
    const CoilBlock::Coils& on = outputCoils.confirmed;
    injectOn = on[CoilIndex(Output::kInject)] != 0;
    secondOutputOn = on[CoilIndex(Output::kSecond)] != 0;
    isotubeOn = on[CoilIndex(Output::kIsotube)] != 0;
    const bool bypass = on[CoilIndex(Output::kBypass)] != 0;
    // acq.bypassActive is written only when the confirmed coil changes, because CloseBypassOutput
    // and the separate bypass valve set it too.
    if (bypass != bypassOn)
        acq.bypassActive = bypass;
    bypassOn = bypass;
    blockClosed = blockCloseCoils.confirmed[kBlockCloseCoil] != 0;
}
