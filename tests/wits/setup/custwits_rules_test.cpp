// The show, hide, enable and check rules of dialog 67, without widgets: the set-up by form,
// installation switches, running link and record; the controls that act at once; the store.
#include "wits/setup/CustWitsRules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wits/setup/CUSTWITSCFG.h"
#include "support/PackedValue.h"

namespace {

using namespace CustWitsId;

// Checks the dialog's rules as plain functions over three values: the facts about the installation
// and running link, the settings record, and the table of control states. CustWitsSetupStates
// builds the control table from facts and record, and may force values back into the record. The
// switch and mode functions then change that table as a user's action would, some of them the
// record too, and StoreCustWitsControls carries the table into the record. Tests follow this
// order, because each later step works on the table made by the set-up. Set-up and mode cases are
// tables of rows, while the remaining rules have tests of their own.
CUSTWITSCFG Defaults()
{
    CUSTWITSCFG record;
    Acquisition::DefaultCustWitsCfg(record);
    return record;
}

// What one control must show; an empty item is not checked.
struct Shows {
    // The defaults let a row stop after the last item it cares about. An item left as {} is not
    // checked, whereas off demands false: {TimeOut, {}, {}, {}, "1500"} checks the text alone.
    Shows(int id, std::optional<bool> shown = {}, std::optional<bool> checked = {},
          std::optional<bool> enabled = {}, const char* text = nullptr)
        : id(id), shown(shown), checked(checked), enabled(enabled), text(text)
    {
    }
    int id;
    std::optional<bool> shown;
    std::optional<bool> checked;
    std::optional<bool> enabled;
    const char* text;
};

// One case of the set-up: arrange changes the facts and the default record before the call,
// controls lists the states expected from it, and record, which may be null, looks at the record
// afterwards.
struct SetupRow {
    const char* name;
    std::function<void(CustWitsFacts&, CUSTWITSCFG&)> arrange;
    std::vector<Shows> controls;
    std::function<void(const CUSTWITSCFG&)> record;
};

void ExpectControls(const CustWitsControls& controls, const std::vector<Shows>& expected)
{
    for (const Shows& e : expected) {
        const ControlState& state = controls[e.id];
        // This asks whether the row gives a value, not whether that value is true, so a row with
        // off is still compared.
        if (e.shown) {
            EXPECT_EQ(state.shown, *e.shown) << "shown " << e.id;
        }
        if (e.checked) {
            EXPECT_EQ(state.checked, *e.checked) << "checked " << e.id;
        }
        if (e.enabled) {
            EXPECT_EQ(state.enabled, *e.enabled) << "enabled " << e.id;
        }
        // A null pointer skips the text, while an empty string is compared and demands an empty
        // box, as the address boxes of the tcpForm row do.
        if (e.text) {
            EXPECT_EQ(state.text, e.text) << "text " << e.id;
        }
    }
}

class SetupRules : public ::testing::TestWithParam<SetupRow> {};

TEST_P(SetupRules, GiveTheControlStatesAndTheForcedValues)
{
    const SetupRow& row = GetParam();
    CustWitsFacts facts;
    // Both switches start on, so a row about a missing installation option has to turn off only
    // that one.
    facts.switches.extendedWitsOutput = true;
    facts.switches.tgaOnWits = true;
    CUSTWITSCFG record = Defaults();
    row.arrange(facts, record);

    // The record is passed to be changed as well as read, so the row's record check must come
    // after this call.
    const CustWitsControls controls = CustWitsSetupStates(facts, record);

    ExpectControls(controls, row.controls);
    if (row.record)
        row.record(record);
}

const bool on = true;
const bool off = false;

// The signature is that of SetupRow::arrange, so a row can name this function directly, or call it
// from its own lambda and then change one fact, as the sendQueueActive row does.
void RunningLinkSendingLith(CustWitsFacts& facts, CUSTWITSCFG&)
{
    facts.link.running = true;
    facts.link.sendLithOut = true;
    facts.link.lastDepthSent = 4210;
}

// Each row's name becomes the end of a test name, so it must be unique and hold only letters,
// digits and underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetupRules,
    ::testing::Values(
        SetupRow{"defaults",
                 [](CustWitsFacts&, CUSTWITSCFG&) {},
                 {{ComPort, on, {}, on, "1"},
                  {TimeOut, on, {}, on, "1500"},
                  {SendInterval, on, {}, on, "2.0"},
                  {TrackDepth, on, on, on},
                  {SendTotalGas, on, on, on},
                  {DepthAndSpmOnly, off, off},
                  {HwAttenuator, off},
                  {ChromAttenuator, off},
                  {WitsOnTcp, on, off},
                  {TcpPort, off},
                  {Ip1, off},
                  {IsServer, off},
                  {LithPort, off},
                  {SendNow, off},
                  {LastDepthOut, off},
                  {ExportMassSpec, off},
                  {SmoothMassSpec, off},
                  {ArmEnabled, off, off}},
                 [](const CUSTWITSCFG& r) {
                     EXPECT_EQ(r.trackDepth, 1);
                     EXPECT_EQ(r.armEnabled, 0);
                 }},
        SetupRow{"profile141",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) {
                     // The record starts with values other than the expected ones, so the set-up
                     // has to force them: 3000 becomes 1500, 5.5 becomes 2.0, mode 0 becomes 2 and
                     // the TCP flag is cleared.
                     f.siteProfile = 141;
                     r.replyTimeOut = 3000;
                     r.sendInterval = 5.5f;
                     r.custOnTcp = 1;
                     r.connectionMode = 0;
                 },
                 {{TimeOut, {}, {}, {}, "1500"},
                  {SendInterval, {}, {}, {}, "2.0"},
                  {WitsOnTcp, off, off},
                  {TcpPort, off},
                  {TrackDepth, off, off},
                  {SendTotalGas, off, off},
                  {SendChromat, off, off},
                  {SendTgAsPercent, off, off},
                  {ExtendedWitsOut, off, off},
                  {SendLithOut, off, off}},
                 [](const CUSTWITSCFG& r) {
                     EXPECT_EQ(r.replyTimeOut, 1500);
                     EXPECT_EQ(r.sendInterval, 2.0f);
                     EXPECT_EQ(r.custOnTcp, 0);
                     EXPECT_EQ(r.connectionMode, 2);
                 }},
        SetupRow{"noTotalGasAnalyser",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) {
                     // Without the switch the flag in the record is cleared, but the port number 4
                     // is kept.
                     f.switches.tgaOnWits = false;
                     r.tgaOnWits = 1;
                     r.tgaComPort = 4;
                 },
                 {{TgaOnWits, off}, {TgaComPort, off}, {TgaComPortLabel, off}},
                 [](const CUSTWITSCFG& r) {
                     EXPECT_EQ(r.tgaOnWits, 0);
                     EXPECT_EQ(r.tgaComPort, 4);
                 }},
        SetupRow{"totalGasAnalyser",
                 [](CustWitsFacts&, CUSTWITSCFG& r) {
                     r.tgaOnWits = 1;
                     r.tgaComPort = 4;
                 },
                 {{TgaOnWits, on, on}, {TgaComPort, on, {}, {}, "4"}},
                 [](const CUSTWITSCFG& r) { EXPECT_EQ(r.tgaOnWits, 1); }},
        SetupRow{"runningLinkSendingLith",
                 RunningLinkSendingLith,
                 {{IsServer, off, off},
                  {LastDepthOut, on, {}, {}, "4210"},
                  {LastDepthOutLabel, on},
                  {SendNow, on, {}, {}, "Send Now"},
                  {MassSpecChrom, {}, {}, off},
                  {DepthAndSpmOnly, {}, {}, off}},
                 nullptr},
        SetupRow{"runningLinkWithoutExtendedWitsSwitch",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) {
                     RunningLinkSendingLith(f, r);
                     // The link is still sending lithology here, yet the controls stay hidden: the
                     // installation switch outranks the state of the link.
                     f.switches.extendedWitsOutput = false;
                 },
                 {{IsServer, off}, {SendNow, off}, {LastDepthOutLabel, off}, {LastDepthOut, off},
                  {ExtendedWitsOut, off}},
                 nullptr},
        SetupRow{"sendQueueActive",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) {
                     RunningLinkSendingLith(f, r);
                     f.link.sendQueueActive = true;
                 },
                 {{SendNow, on, {}, {}, "Cancel Send"}},
                 nullptr},
        SetupRow{"depthAndSpmOnly",
                 [](CustWitsFacts&, CUSTWITSCFG& r) {
                     // Total gas is on in the default record, so its unticked and disabled box
                     // shows that this option overrides the other outputs.
                     r.connectionMode = 4;
                     r.trackDepth = 0;
                     r.depthAndSpmOnly = 1;
                 },
                 {{DepthAndSpmOnly, on, on},
                  {TrackDepth, {}, off, off},
                  {SendTotalGas, {}, off, off},
                  {SendLithOut, {}, off, off},
                  {SendXrfOut, {}, off, off}},
                 nullptr},
        SetupRow{"massSpecReady",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) {
                     // The spectrometer fact is what lets the record's massSpecChrom stand. The
                     // next row sets the same field without it and expects the field to go back to
                     // 0.
                     f.massSpectrometer = true;
                     f.fitDataReady = true;
                     r.massSpecChrom = 1;
                 },
                 {{MassSpecChrom, on, on}, {ExportMassSpec, on}, {SmoothMassSpec, on},
                  {DepthAndSpmOnly, {}, {}, off}},
                 nullptr},
        SetupRow{"massSpecWithoutTheSwitch",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) { r.massSpecChrom = 1; },
                 {{MassSpecChrom, off, off}, {ExportMassSpec, off}},
                 [](const CUSTWITSCFG& r) { EXPECT_EQ(r.massSpecChrom, 0); }},
        SetupRow{"customLinkOnTcp",
                 [](CustWitsFacts&, CUSTWITSCFG& r) {
                     r.custOnTcp = 1;
                     // The two ports differ so that a mix-up shows: this form must display 4000
                     // from the cust fields, not 5000 from the wits fields.
                     r.custTcpPort = 4000;
                     r.witsTcpPort = 5000;
                     r.custIp[0] = 10;
                     r.custIp[3] = 7;
                 },
                 {{WitsOnTcp, on, on},
                  {TcpPort, on, {}, {}, "4000"},
                  {Ip1, on, {}, on, "10"},
                  {Ip4, on, {}, on, "7"},
                  {IsServer, on, off},
                  {LithIp1, off}},
                 nullptr},
        SetupRow{"tcpForm",
                 [](CustWitsFacts& f, CUSTWITSCFG& r) {
                     // The counterpart of the row above: this form takes its address and port from
                     // the wits fields. As isServer is set, the address boxes are blank and
                     // disabled although the record holds 192.
                     f.form = CustWitsForm::Tcp;
                     r.witsOnTcp = 1;
                     r.witsTcpPort = 5000;
                     r.lithPort = 6000;
                     r.witsIp[0] = 192;
                     r.lithIp[0] = 172;
                     r.isServer = 1;
                 },
                 {{WitsOnTcp, on, on},
                  {TcpPort, on, {}, {}, "5000"},
                  {LithPort, {}, {}, {}, "6000"},
                  {LithIp1, {}, {}, {}, "172"},
                  {IsServer, on, on},
                  {Ip1, on, {}, off, ""},
                  {Ip4, on, {}, off, ""},
                  {ConnectionMode, off, {}, off},
                  {BaudRate, off, {}, off},
                  {ComPort, off, {}, off},
                  {ComPortLabel, off},
                  {OptionsLabel, off}},
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetupRulesForms, TheTcpFormIsCaptionedAndNarrowed)
{
    CustWitsFacts facts;
    CUSTWITSCFG record = Defaults();
    const CustWitsControls custom = CustWitsSetupStates(facts, record);
    // An empty caption and a width change of 0 stand for leaving the dialog as it is; only the TCP
    // form replaces them.
    EXPECT_EQ(custom.caption, "");
    EXPECT_EQ(custom.narrowerBy, 0);

    facts.form = CustWitsForm::Tcp;
    const CustWitsControls tcp = CustWitsSetupStates(facts, record);
    EXPECT_EQ(tcp.caption, "WITS ON TCP");
    EXPECT_EQ(tcp.narrowerBy, 180);
}

// What the controls and the record must hold after one mode is chosen. The remaining expectations
// are the same for each mode and stand in the test body.
struct ModeRow {
    int mode;
    bool trackDepth;
    bool trackDepthEnabled;
    bool totalGas;
    bool chromatEnabled;
    int baudIndex;
    bool baudEnabled;
    bool spmOnlyShown;
};

class ConnectionModes : public ::testing::TestWithParam<ModeRow> {};

TEST_P(ConnectionModes, SetTheBoxesTheBaudAndTheTiming)
{
    const ModeRow row = GetParam();
    CustWitsFacts facts;
    CUSTWITSCFG record = Defaults();
    // The starting numbers differ from the expected ones. Baud index 3 appears in no row, so a
    // mode that failed to set it would be caught.
    record.comPort = 0;
    record.replyTimeOut = 900;
    record.baudIndex = 3;
    record.depthAndSpmOnly = 1;
    CustWitsControls controls = CustWitsSetupStates(facts, record);
    record.depthAndSpmOnly = 1; // the set-up stored the hidden box's state
    // Ticked on purpose, so that the unticked box below is the work of the mode choice.
    controls.Check(SendChromat);

    ChooseConnectionMode(controls, record, row.mode);

    EXPECT_EQ(record.connectionMode, row.mode);
    EXPECT_EQ(record.comPort, 1);
    EXPECT_EQ(record.replyTimeOut, 1500);
    EXPECT_EQ(controls.Text(TimeOut), "1500");
    EXPECT_EQ(controls.Text(SendInterval), "2.0");
    EXPECT_EQ(controls.IsChecked(TrackDepth), row.trackDepth);
    EXPECT_EQ(controls[TrackDepth].enabled, row.trackDepthEnabled);
    EXPECT_EQ(controls.IsChecked(SendTotalGas), row.totalGas);
    EXPECT_FALSE(controls.IsChecked(SendChromat));
    EXPECT_EQ(controls[SendChromat].enabled, row.chromatEnabled);
    EXPECT_EQ(record.baudIndex, row.baudIndex);
    // The list selection and the record are checked together, because the mode has to change both
    // or the dialog would show one baud and hold another.
    EXPECT_EQ(controls[BaudRate].selection, row.baudIndex);
    EXPECT_EQ(controls[BaudRate].enabled, row.baudEnabled);
    EXPECT_EQ(controls[DepthAndSpmOnly].shown, row.spmOnlyShown);
    // Shown again, the box follows the record.
    EXPECT_EQ(controls.IsChecked(DepthAndSpmOnly), row.spmOnlyShown);
}

// Read a row by its fields: mode 2 unticks track depth but leaves it usable, ticks total gas,
// locks the chromatograph box, sets a free baud index 1 and shows the depth and SPM box. Only mode
// 3 locks the baud, at index 5.
INSTANTIATE_TEST_SUITE_P(Modes, ConnectionModes,
                         ::testing::Values(ModeRow{0, true, true, true, true, 1, true, false},
                                           ModeRow{1, true, true, true, true, 1, true, false},
                                           ModeRow{2, false, true, true, false, 1, true, true},
                                           ModeRow{3, true, true, false, false, 5, false, false},
                                           ModeRow{4, false, false, false, false, 1, true, true}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST(OutputSwitches, LithOutAndExtendedWitsOutExcludeEachOther)
{
    CustWitsFacts facts;
    facts.switches.extendedWitsOutput = true;
    CUSTWITSCFG record = Defaults();
    CustWitsControls controls = CustWitsSetupStates(facts, record);

    // The box is ticked before the rule is called, since the rule reads the new state and works
    // out the dependent controls from it.
    controls.Check(ExtendedWitsOut);
    SwitchExtendedWitsOut(controls);
    EXPECT_TRUE(controls[SendNow].shown);
    EXPECT_TRUE(controls[LastDepthOut].shown);
    EXPECT_FALSE(controls[IsServer].shown);

    controls.Check(SendLithOut);
    SwitchSendLithOut(controls);
    EXPECT_FALSE(controls.IsChecked(ExtendedWitsOut));

    // Extended output was already unticked by the step before. With this box cleared too, neither
    // output is on, and the depth controls must go.
    controls.Check(SendLithOut, false);
    SwitchExtendedWitsOut(controls);
    EXPECT_FALSE(controls[SendNow].shown);
    EXPECT_FALSE(controls[LastDepthOutLabel].shown);
}

TEST(StoreRules, TakeTheNumbersAsTypedAndKeepTheAddressWhileServing)
{
    CustWitsFacts facts;
    CUSTWITSCFG record = Defaults();
    record.custOnTcp = 1;
    record.custIp[0] = 10;
    record.custIp[3] = 7;
    CustWitsControls controls = CustWitsSetupStates(facts, record);
    controls.SetText(ComPort, "7");
    // The store step does no range check of its own. It cuts "2500.9" to 2500, turns "abc" into 0
    // and stops "99999999999" at 2147483647, the largest 32-bit int.
    controls.SetText(TimeOut, "2500.9");
    controls.SetText(SendInterval, "abc");
    controls.SetText(TcpPort, "99999999999");

    controls.Check(IsServer);
    SwitchServer(controls, facts, record);
    EXPECT_EQ(controls.Text(Ip1), "");
    EXPECT_FALSE(controls[Ip1].enabled);
    StoreCustWitsControls(controls, facts, record);

    EXPECT_EQ(record.comPort, 7);
    EXPECT_EQ(record.replyTimeOut, 2500);
    EXPECT_EQ(record.sendInterval, 0.0f);
    EXPECT_EQ(Value(record.custTcpPort), 2147483647);
    EXPECT_EQ(record.isServer, 1);
    // The address boxes were blank when stored, yet 10 and 7 remain: while serving, the store step
    // leaves the address in the record alone.
    EXPECT_EQ(Value(record.custIp[0]), 10);
    EXPECT_EQ(Value(record.custIp[3]), 7);
}

TEST(StoreRules, TheTcpFormKeepsThePeerAddressWhileTheProgramServes)
{
    CustWitsFacts facts;
    facts.form = CustWitsForm::Tcp;
    CUSTWITSCFG record = Defaults();
    record.isServer = 1;
    record.witsIp[0] = 192;
    record.witsIp[3] = 5;
    CustWitsControls controls = CustWitsSetupStates(facts, record);

    // Storing at once, with the boxes blank from the set-up, would lose the peer address if blanks
    // were written.
    StoreCustWitsControls(controls, facts, record);
    EXPECT_EQ(Value(record.witsIp[0]), 192);
    EXPECT_EQ(Value(record.witsIp[3]), 5);

    controls.Check(IsServer, false);
    // Switching the server off refills the boxes from the record, which works only because the
    // earlier store kept 192 there.
    SwitchServer(controls, facts, record);
    EXPECT_EQ(controls.Text(Ip1), "192");
    EXPECT_TRUE(controls[Ip1].enabled);
    // Once the program no longer serves, the boxes count again, so this edit must reach the
    // record.
    controls.SetText(Ip4, "6");
    StoreCustWitsControls(controls, facts, record);
    EXPECT_EQ(record.isServer, 0);
    EXPECT_EQ(Value(record.witsIp[3]), 6);
}

TEST(TcpSection, SwitchedOffHidesTheAddressAndStores)
{
    CustWitsFacts facts;
    CUSTWITSCFG record = Defaults();
    record.custOnTcp = 1;
    CustWitsControls controls = CustWitsSetupStates(facts, record);

    controls.Check(WitsOnTcp, false);
    // No store step follows. ApplyTcpSection itself must hide the section and clear the flag in
    // the record.
    ApplyTcpSection(controls, facts, record, false);

    EXPECT_FALSE(controls[TcpPort].shown);
    EXPECT_FALSE(controls[Ip2].shown);
    EXPECT_FALSE(controls[IsServer].shown);
    EXPECT_EQ(record.custOnTcp, 0);
}

} // namespace
