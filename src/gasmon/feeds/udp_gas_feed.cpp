// The gas monitor's side of the UDP gas feed: starting it for the UDP instrument, and stopping
// it with the readout window's place kept.
#include "gasmon/AutoGas.h"

#include "acquisition/Acquisition.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/feeds/UdpGasFeed.h"
#include "platform/ui/MessageHost.h"

namespace {

// Connects the gas monitor to the program's single UDP feed: starting turns the feed's result into
// 1 or 0 with an error text, and stopping also closes the readout window.
constexpr char kNoThreadText[] = "ERROR: Could not start dvlog thread\n";
constexpr char kNoAddressText[] =
    "No instrument address is set for the UDP gas feed.\nEnter it in the gas monitor setup.";

} // namespace

int AutoGas::StartUdpFeed(std::string& errorText)
{
    switch (ProgramUdpFeed().Start(ipOctets)) {
    case UdpGasFeed::StartResult::kRunning:
        errorText.clear();
        return 1;
    case UdpGasFeed::StartResult::kNoAddress:
        errorText = kNoAddressText;
        return 0;
    case UdpGasFeed::StartResult::kNoThread:
        break;
    }
    // Only the thread failure reaches this point and raises a message box; a missing address is
    // reported through errorText alone.
    errorText = kNoThreadText;
    ui::MessageBox(errorText, "Thread Initilization Failed");
    return 0;
}

void AutoGas::StopUdpFeed()
{
    ProgramUdpFeed().Stop();
    if (!readout)
        return;
    // The position must be taken before the window is reset. The monitor keeps it even when the
    // configuration record cannot be read.
    const gfx::Rect place = readout->WindowRect();
    readoutX = place.left;
    readoutY = place.top;
    GASMONCFG record;
    if (acq.ReadGasMonCfg(record) == 1) {
        record.linkGasWindowX = place.left;
        record.linkGasWindowY = place.top;
        acq.WriteGasMonCfg(record);
    }
    if (readout->IsVisible())
        readout->ShowWindow(false);
    readout.reset();
}

bool AutoGas::UdpFeedRunning() const
{
    return ProgramUdpFeed().Running();
}
