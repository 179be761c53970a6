// What dialog 67 shows as it opens, its TCP section, and how its controls go into the record.
#include "wits/setup/CustWitsRules.h"

#include "common/TypedNumbers.h"
#include "wellfile/records/FormatText.h"
#include "wits/setup/CustWitsCfgResource.h"

namespace {

using namespace CustWitsId;

// Site profiles whose custom link always reads WITS gas.
constexpr uint16_t kFixedTimingProfile = 141;
// Profile 138 shares just the forced gas mode with profile 141; its time-out, interval and TCP
// choice stay as the record has them.
constexpr uint16_t kWitsGasProfile = 138;
constexpr int kWitsGasMode = 2;
constexpr int kWitsOutMode = 4;
// On profile 141 this and kFixedInterval replace the record's own values whenever the setup states
// are built.
constexpr int kFixedTimeOut = 1500;
constexpr float kFixedInterval = 2.0f;
constexpr int kTcpFormNarrowerBy = 180;

// The record holds one peer address per form, so editing the address in one form leaves the other
// form's peer alone.
int32_t PeerOctet(const CUSTWITSCFG& record, CustWitsForm form, int i)
{
    return form == CustWitsForm::Tcp ? record.witsIp[i] : record.custIp[i];
}

// The typed address is lost here, so a caller that wants to keep it must store it first; blank
// edits must not be read back afterwards.
void EmptyAndDisableAddress(CustWitsControls& controls)
{
    for (const int id : IpEdits) {
        controls.SetText(id, "");
        controls.Enable(id, false);
    }
}

// Goes by record.isServer, not by the IsServer box, so the record must be up to date before the
// call.
void ShowAddressOf(CustWitsControls& controls, const CUSTWITSCFG& record, CustWitsForm form)
{
    if (record.isServer) {
        EmptyAndDisableAddress(controls);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        controls.SetText(IpEdits[i], FormatText("%d", PeerOctet(record, form, i)));
        controls.Enable(IpEdits[i], true);
    }
}

// Has three outcomes: with the flag off both buttons are hidden; with the flag on and fit data
// ready they are shown and DepthAndSpmOnly is locked; with the flag on but no data ready the
// controls stay as they are. Nothing here unlocks DepthAndSpmOnly again.
void ShowMassSpecButtons(CustWitsControls& controls, const CustWitsFacts& facts,
                         const CUSTWITSCFG& record)
{
    if (!record.massSpecChrom) {
        controls.Show({ExportMassSpec, SmoothMassSpec}, false);
        return;
    }
    if (facts.massSpectrometer && facts.fitDataReady) {
        controls.Show({ExportMassSpec, SmoothMassSpec}, true);
        controls.Enable(DepthAndSpmOnly, false);
    }
}

bool LinkSendsExtraRecords(const CustomLinkView& link)
{
    return link.running && (link.extendedWitsOut || link.sendLithOut);
}

// Writes only to the controls, and runs late in CustWitsSetupStates so that what it hides stays
// hidden whatever the steps before it have shown.
void SetUpTcpForm(CustWitsControls& controls, const CustWitsFacts& facts,
                  const CUSTWITSCFG& record)
{
    controls.caption = "WITS ON TCP";
    controls.Show(WitsOnTcp, true);
    controls.Check(WitsOnTcp, record.witsOnTcp);
    if (facts.switches.extendedWitsOutput) {
        controls.Show(ExtendedWitsOut, true);
        controls.Check(ExtendedWitsOut, record.extendedWitsOut);
    }
    controls.Show({BaudRate, ConnectionMode, ChromAttenuator, HwAttenuator, SendInterval, TimeOut,
                   ComPort, TrackDepth, SendTotalGas, SendTgAsPercent, ComPortLabel, TimeOutLabel,
                   IntervalLabel, BaudLabel, ModeLabel, OptionsLabel, HwAttenuatorLabel,
                   ChromAttenuatorLabel},
                  false);
    controls.SetText(TcpPort, std::to_string(record.witsTcpPort));
    controls.SetText(LithPort, std::to_string(record.lithPort));
    for (int i = 0; i < 4; ++i)
        controls.SetText(LithIpEdits[i], std::to_string(record.lithIp[i]));
    controls.Check(IsServer, record.isServer);
    ShowAddressOf(controls, record, CustWitsForm::Tcp);
    controls.narrowerBy = kTcpFormNarrowerBy;
    controls.Enable({TrackDepth, SendTotalGas, ComPort, TimeOut, SendInterval, HwAttenuator,
                     ChromAttenuator, ConnectionMode, BaudRate},
                    false);
}

} // namespace

// Starts from the dialog resource and lets each later step override earlier ones, so the order
// matters. The record is changed too: values that the site profile or a missing option rules out
// are corrected in it before they are shown.
CustWitsControls CustWitsSetupStates(const CustWitsFacts& facts, CUSTWITSCFG& record)
{
    CustWitsControls controls(CustWitsCfgResource().controls);
    const bool fixedTiming = facts.siteProfile == kFixedTimingProfile;
    const WitsInstallationSwitches& switches = facts.switches;

    if (facts.link.running)
        controls.Enable({MassSpecChrom, DepthAndSpmOnly}, false);
    // Cleared here because StoreCustWitsControls leaves both analyser fields alone while this
    // switch is off.
    if (!switches.tgaOnWits) {
        controls.Show({TgaComPort, TgaOnWits, TgaComPortLabel}, false);
        record.tgaOnWits = 0;
    }
    // With custOnTcp at 0 the custom form's later ApplyTcpSection call takes its hiding branch.
    if (fixedTiming) {
        controls.UncheckAndHide({WitsOnTcp});
        record.custOnTcp = 0;
    }
    if (!facts.massSpectrometer)
        controls.UncheckAndHide({MassSpecChrom});
    controls.Show({HwAttenuator, ChromAttenuator, ChromAttenuatorLabel, HwAttenuatorLabel}, false);
    // The second condition implies LinkSendsExtraRecords, so the button stays visible. A pending
    // resend alone changes the caption too, but the button is hidden further down unless the
    // running link sends extra records.
    if (facts.lithologyResendPending ||
        (facts.link.running && facts.link.sendLithOut && facts.link.sendQueueActive))
        controls.SetText(SendNow, "Cancel Send");

    controls.Check(DepthAndSpmOnly, record.depthAndSpmOnly);
    if (record.depthAndSpmOnly)
        controls.UncheckAndDisable({TrackDepth, SendTotalGas, SendChromat, SendTgAsPercent,
                                    SendLithOut});
    controls.SetText(ComPort, std::to_string(record.comPort));
    if (switches.tgaOnWits) {
        controls.SetText(TgaComPort, std::to_string(record.tgaComPort));
        controls.Check(TgaOnWits, record.tgaOnWits);
    }
    // Must come before the text is set: the custom form's store parses the edit back into the
    // record, so the edit has to hold the forced value.
    if (fixedTiming)
        record.replyTimeOut = kFixedTimeOut;
    controls.SetText(TimeOut, std::to_string(record.replyTimeOut));

    if (LinkSendsExtraRecords(facts.link)) {
        controls.SetText(LastDepthOut, std::to_string(facts.link.lastDepthSent));
        controls.Show(IsServer, false);
    }
    if (!switches.extendedWitsOutput)
        controls.Show({ExtendedWitsOut, SendNow, LastDepthOutLabel, LastDepthOut}, false);
    if (!LinkSendsExtraRecords(facts.link))
        controls.Show({SendNow, LastDepthOutLabel, LastDepthOut}, false);

    if (fixedTiming)
        record.sendInterval = kFixedInterval;
    // The custom form's store reads these texts back, so the record ends up with the shown
    // precision: an interval of 2.37 is shown as 2.4 and stored as 2.4.
    controls.SetText(SendInterval, FormatText("%.1f", static_cast<double>(record.sendInterval)));
    controls.SetText(HwAttenuator, FormatText("%.1f", static_cast<double>(record.custHwAttenuator)));
    controls.SetText(ChromAttenuator,
                     FormatText("%.2f", static_cast<double>(record.custChromAttenuator)));

    // Both gas profiles are put into mode 2 and offer DepthAndSpmOnly. On other profiles modes 2
    // and 4 leave the box as it is, while mode 3, for example, unchecks and hides it.
    if (fixedTiming || facts.siteProfile == kWitsGasProfile) {
        record.connectionMode = kWitsGasMode;
        controls.Check(DepthAndSpmOnly, record.depthAndSpmOnly);
        controls.Show(DepthAndSpmOnly, true);
    } else if (record.connectionMode != kWitsGasMode && record.connectionMode != kWitsOutMode) {
        controls.UncheckAndHide({DepthAndSpmOnly});
    }
    controls.Select(ConnectionMode, record.connectionMode);
    controls.Select(BaudRate, record.baudIndex);

    controls.Check(TrackDepth, record.trackDepth);
    // TrackDepth wins over DepthAndSpmOnly. If the record has both set, the box is unchecked here,
    // and the custom form's store then writes depthAndSpmOnly as false and enables the send boxes
    // again.
    if (record.trackDepth)
        controls.UncheckAndHide({DepthAndSpmOnly});
    controls.Check(SendTotalGas, record.sendTotalGas);
    controls.Check(SendTgAsPercent, record.sendTgAsPercent);
    controls.Check(SendChromat, record.sendChromat);
    controls.Check(SendLithOut, record.sendLithOut);
    controls.Check(SendXrfOut, record.sendXrfOut);
    if (switches.extendedWitsOutput)
        controls.Check(ExtendedWitsOut, record.extendedWitsOut);

    // The flag has to be settled before ShowMassSpecButtons, which reads it from the record:
    // cleared, it makes that call hide both buttons.
    if (facts.massSpectrometer)
        controls.Check(MassSpecChrom, record.massSpecChrom);
    else
        record.massSpecChrom = 0;
    ShowMassSpecButtons(controls, facts, record);
    if (switches.armOutput) {
        controls.Check(ArmEnabled, record.armEnabled);
    } else {
        record.armEnabled = 0;
        controls.UncheckAndHide({ArmEnabled});
    }
    controls.Show(LithologyControls, false);

    if (facts.form == CustWitsForm::Custom) {
        controls.SetText(ComPort, std::to_string(record.comPort));
        // Unchecking matters as well as hiding, since the store takes custOnTcp from this box.
        if (!switches.tcp)
            controls.UncheckAndHide({WitsOnTcp});
        // This call ends by storing every custom control into the record, so all boxes and texts
        // must already show the record's values here; one filled in later would overwrite its
        // field with the resource's default.
        ApplyTcpSection(controls, facts, record, record.custOnTcp);
        controls.Show(LithologyControls, false);
        if (!switches.extendedWitsOutput)
            controls.Show(ExtendedWitsOut, false);
    } else {
        SetUpTcpForm(controls, facts, record);
    }

    // Comes after the custom form's store, so opening the dialog clears these boxes but leaves the
    // record's send flags until the next store.
    if (fixedTiming)
        controls.UncheckAndHide({TrackDepth, SendTotalGas, SendChromat, SendTgAsPercent,
                                 ExtendedWitsOut, SendLithOut});
    // Repeated at the end because ApplyTcpSection shows IsServer again for a custom link on TCP.
    if (LinkSendsExtraRecords(facts.link))
        controls.UncheckAndHide({IsServer});
    return controls;
}

// Shows the section only if the installation has TCP and the caller asks for it, then stores the
// whole form in either case. The port and address are refilled from the record first, so text
// typed there but not yet stored is replaced.
void ApplyTcpSection(CustWitsControls& controls, const CustWitsFacts& facts, CUSTWITSCFG& record,
                     bool on)
{
    if (facts.switches.tcp && on) {
        const bool tcpForm = facts.form == CustWitsForm::Tcp;
        if (facts.switches.extendedWitsOutput) {
            controls.Show(ExtendedWitsOut, true);
            controls.Check(ExtendedWitsOut, record.extendedWitsOut);
        }
        controls.Show(IpEdits, true);
        controls.Show({TcpPort, IsServer}, true);
        controls.Check(IsServer, record.isServer);
        ShowAddressOf(controls, record, facts.form);
        controls.Show({TcpPortLabel, IpLabel}, true);
        controls.Check(WitsOnTcp);
        controls.SetText(TcpPort,
                         std::to_string(tcpForm ? record.witsTcpPort : record.custTcpPort));
    } else {
        controls.Show({IsServer, TcpPort, TcpPortLabel, IpLabel}, false);
        controls.Show(IpEdits, false);
        controls.Show(LithologyControls, false);
    }
    StoreCustWitsControls(controls, facts, record);
}

namespace {

// Reads the controls into the record and also adjusts controls that depend on what was read, so
// the order of the steps counts.
void StoreCustomForm(CustWitsControls& controls, const CustWitsFacts& facts, CUSTWITSCFG& record)
{
    record.comPort = TypedInteger(controls.Text(ComPort));
    record.replyTimeOut = TypedTruncatedNumber(controls.Text(TimeOut));
    record.sendInterval = TypedFloat(controls.Text(SendInterval));
    record.custHwAttenuator = TypedFloat(controls.Text(HwAttenuator));
    record.custChromAttenuator = TypedFloat(controls.Text(ChromAttenuator));

    record.trackDepth = controls.IsChecked(TrackDepth);
    if (record.trackDepth)
        controls.UncheckAndHide({DepthAndSpmOnly});
    record.sendTotalGas = controls.IsChecked(SendTotalGas);
    record.sendTgAsPercent = controls.IsChecked(SendTgAsPercent);
    record.sendChromat = controls.IsChecked(SendChromat);
    record.sendLithOut = controls.IsChecked(SendLithOut);
    record.sendXrfOut = controls.IsChecked(SendXrfOut);
    if (facts.switches.extendedWitsOutput)
        record.extendedWitsOut = controls.IsChecked(ExtendedWitsOut);

    record.massSpecChrom = facts.massSpectrometer && controls.IsChecked(MassSpecChrom);
    ShowMassSpecButtons(controls, facts, record);
    record.armEnabled = 0;

    // Read after TrackDepth has had the chance to uncheck this box, so trackDepth and
    // depthAndSpmOnly are not both stored as true.
    record.depthAndSpmOnly = controls.IsChecked(DepthAndSpmOnly);
    const auto sendBoxes = {TrackDepth, SendTotalGas, SendChromat, SendTgAsPercent, SendLithOut,
                            SendXrfOut};
    if (record.depthAndSpmOnly)
        controls.UncheckAndDisable(sendBoxes);
    else
        controls.Enable(sendBoxes, true);

    // With TCP off the port, address and server flag keep their last values and come back when the
    // link is put on TCP again.
    record.custOnTcp = controls.IsChecked(WitsOnTcp);
    if (!record.custOnTcp)
        return;
    record.custTcpPort = TypedInteger(controls.Text(TcpPort));
    // Tests the server flag from before this store, because that flag tells whether the edits hold
    // an address. When IsServer has just been checked, the record still says client, so the typed
    // address is saved before the edits are emptied below.
    if (!record.isServer) {
        for (int i = 0; i < 4; ++i)
            record.custIp[i] = TypedInteger(controls.Text(IpEdits[i]));
    }
    controls.Show(IpEdits, true);
    record.isServer = controls.IsChecked(IsServer);
    if (record.isServer)
        EmptyAndDisableAddress(controls);
    controls.Show(LithologyControls, false);
}

void StoreTcpForm(CustWitsControls& controls, CUSTWITSCFG& record)
{
    // The interval edit is hidden in this form, so this reads back the text set when the dialog
    // opened, with its one decimal.
    record.sendInterval = TypedFloat(controls.Text(SendInterval));
    record.witsOnTcp = controls.IsChecked(WitsOnTcp);
    record.witsTcpPort = TypedInteger(controls.Text(TcpPort));
    record.lithPort = TypedInteger(controls.Text(LithPort));
    // The address edits stand empty while the program is the server: the peer's address stays.
    if (!record.isServer) {
        for (int i = 0; i < 4; ++i)
            record.witsIp[i] = TypedInteger(controls.Text(IpEdits[i]));
    }
    for (int i = 0; i < 4; ++i)
        record.lithIp[i] = TypedInteger(controls.Text(LithIpEdits[i]));
    // Updated only after the address was read, since the test above needs the old flag.
    record.isServer = controls.IsChecked(IsServer);
    if (record.isServer)
        EmptyAndDisableAddress(controls);
}

} // namespace

// May change the controls as well as the record. The analyser fields are common to both forms and
// are stored last.
void StoreCustWitsControls(CustWitsControls& controls, const CustWitsFacts& facts,
                           CUSTWITSCFG& record)
{
    if (facts.form == CustWitsForm::Custom)
        StoreCustomForm(controls, facts, record);
    else
        StoreTcpForm(controls, record);
    if (facts.switches.tgaOnWits) {
        record.tgaComPort = TypedInteger(controls.Text(TgaComPort));
        record.tgaOnWits = controls.IsChecked(TgaOnWits);
    }
}

// Neither store reads the BaudRate list, so a choice reaches the record through this call.
void ChooseBaudRate(CUSTWITSCFG& record, int index) { record.baudIndex = index; }

// Keeps flag and edits in step: on leaving server mode the edits are refilled from the record, so
// the next store does not read blanks. An address typed but not stored is dropped on entering
// server mode.
void SwitchServer(CustWitsControls& controls, const CustWitsFacts& facts, CUSTWITSCFG& record)
{
    record.isServer = controls.IsChecked(IsServer);
    ShowAddressOf(controls, record, facts.form);
}
