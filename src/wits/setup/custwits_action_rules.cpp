// The controls of dialog 67 that act at once: the connection mode and the output switches.
#include "wits/setup/CustWitsRules.h"

#include "wellfile/records/FormatText.h"

namespace {

using namespace CustWitsId;

// The values are positions in kConnectionModeNames, because the dialog passes the list's selection
// as the mode; the two must keep the same order.
enum Mode { StandardPason = 0, StandardOther = 1, WitsGas = 2, OlderBloodhound = 3, WitsOut = 4 };

// Both are positions in kBaudRateNames, not rates.
constexpr int kStandardBaud = 1; // 9600
constexpr int kFastBaud = 5;     // 115200
constexpr int kModeTimeOut = 1500;
constexpr float kModeInterval = 2.0f;

void SetCheckAndEnable(CustWitsControls& controls, int id, bool checked, bool enabled)
{
    controls.Check(id, checked);
    controls.Enable(id, enabled);
}

} // namespace

// Writes the mode, timing and baud rate straight into the record, while SendChromat and
// SendTgAsPercent change only in the control states until those are stored.
void ChooseConnectionMode(CustWitsControls& controls, CUSTWITSCFG& record, int mode)
{
    record.connectionMode = mode;
    if (record.comPort == 0)
        record.comPort = 1;
    // Any time-out or interval typed before is replaced, in the record and in the boxes alike.
    record.replyTimeOut = kModeTimeOut;
    record.sendInterval = kModeInterval;
    controls.SetText(TimeOut, FormatText("%d", kModeTimeOut));
    controls.SetText(SendInterval, FormatText("%.1f", static_cast<double>(kModeInterval)));

    record.baudIndex = kStandardBaud;
    switch (mode) {
    case StandardPason:
    case StandardOther:
        SetCheckAndEnable(controls, TrackDepth, true, true);
        controls.Check(SendTotalGas);
        SetCheckAndEnable(controls, SendChromat, false, true);
        SetCheckAndEnable(controls, SendTgAsPercent, false, true);
        break;
    case WitsGas:
        SetCheckAndEnable(controls, TrackDepth, false, true);
        controls.Check(SendTotalGas);
        controls.UncheckAndDisable({SendChromat, SendTgAsPercent});
        break;
    case OlderBloodhound:
        SetCheckAndEnable(controls, TrackDepth, true, true);
        controls.Check(SendTotalGas, false);
        controls.UncheckAndDisable({SendChromat, SendTgAsPercent});
        record.baudIndex = kFastBaud;
        // This mode is fixed at 115200, so the user can't pick another rate until a different mode
        // enables the list again.
        controls.Enable(BaudRate, false);
        controls.UncheckAndDisable({DepthAndSpmOnly});
        break;
    case WitsOut:
        controls.UncheckAndDisable({TrackDepth});
        controls.Check(SendTotalGas, false);
        controls.UncheckAndDisable({SendChromat, SendTgAsPercent});
        controls.Enable({BaudRate, DepthAndSpmOnly}, true);
        controls.Check(DepthAndSpmOnly, record.depthAndSpmOnly);
        break;
    default: break;
    }
    // The list follows the record in every mode, so it never shows a rate the link won't use.
    controls.Select(BaudRate, record.baudIndex);
    if (mode == StandardPason || mode == StandardOther || mode == WitsGas) {
        controls.Enable(BaudRate, true);
        record.trackDepth = 1;
        record.sendTotalGas = 1;
        controls.UncheckAndDisable({DepthAndSpmOnly});
    }
    // Wits Gas has just had this box disabled above, so here it appears with the record's value
    // but can't be changed; under Wits Out it stays enabled.
    if (mode == WitsGas || mode == WitsOut) {
        controls.Show(DepthAndSpmOnly, true);
        controls.Check(DepthAndSpmOnly, record.depthAndSpmOnly);
    } else {
        controls.UncheckAndHide({DepthAndSpmOnly});
    }
}

// Acts only when the box was ticked; clearing it leaves the other controls as they are.
void SwitchSendLithOut(CustWitsControls& controls)
{
    if (!controls.IsChecked(SendLithOut))
        return;
    // Lithology output and extended output exclude each other; ticking either clears the other.
    controls.Check(ExtendedWitsOut, false);
    controls.Show(IsServer, false);
}

void SwitchExtendedWitsOut(CustWitsControls& controls)
{
    if (controls.IsChecked(ExtendedWitsOut)) {
        controls.Check(SendLithOut, false);
        controls.Show({LastDepthOutLabel, LastDepthOut, SendNow}, true);
        controls.Show(IsServer, false);
        return;
    }
    // The last-depth controls stay while lithology output is still ticked.
    if (!controls.IsChecked(SendLithOut))
        controls.Show({LastDepthOutLabel, LastDepthOut, SendNow}, false);
}
