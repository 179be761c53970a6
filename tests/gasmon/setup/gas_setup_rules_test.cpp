// What the setup dialog shows for an instrument type, a site profile and the running objects,
// computed on control states without any widget.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/setup/GasSetupRules.h"
#include "support/PackedValue.h"

namespace {

using namespace AutoGasId;

// Feeds instrument facts and a default-filled GASMONCFG to GasSetupStates and compares the control
// states it returns by control id, with shown and enabled as two separate flags. The same call
// also writes forced values into the record it is given, so every case starts from a freshly
// filled one. The save test carries the controls on into StoreGasSetupControls and checks that a
// refusal leaves the record as it was. Controls that a table row leaves out are not checked.
struct Expect {
    int id;
    bool shown;
    bool enabled;
};

struct StateCase {
    const char* name;
    GasSetupFacts facts;
    std::vector<Expect> controls;
};

// The two flags are neighbouring bools, so swapping them still compiles: the order is gas monitor,
// then WITS link.
GasSetupFacts Facts(int32_t type, uint16_t profile, bool monitor, bool wits)
{
    GasSetupFacts facts;
    facts.type = type;
    facts.siteProfile = profile;
    facts.monitorRunning = monitor;
    facts.witsRunning = wits;
    return facts;
}

TEST(GasSetupStates, TypeProfileAndRunningObjectsDecideTheControls)
{
    // Hidden does not imply disabled: without a monitor, Calibrate is hidden yet still enabled.
    // InstrumentType stays shown but is locked by either a running monitor or a WITS link.
    const StateCase cases[] = {
        {"FID without monitor", Facts(3, 0, false, false),
         {{IntegratorFile, true, true}, {Browse, true, true}, {SriIntegrator, true, true},
          {Calibrate, false, true}, {ViewGasData, false, true}, {InstrumentType, true, true},
          {QcAlarm, false, true}, {MethaneGroup, false, true}}},
        {"analytical with monitor", Facts(0, 0, true, false),
         {{IntegratorFile, false, true}, {SriIntegrator, false, false}, {Calibrate, true, true},
          {SetChromSpan, false, true}, {InstrumentType, true, false}, {GasComPort, true, false},
          {MvRange, true, true}}},
        {"methane column", Facts(4, 0, false, false),
         {{MethaneGroup, true, true}, {PlotMethane, true, true}, {SetChromSpan, false, true}}},
        {"timed cycle with monitor", Facts(8, 0, true, false),
         {{CycleTime, true, true}, {CycleTimeLabel, true, true}, {SampleNow, true, true}}},
        {"old WITS gas", Facts(11, 0, false, false),
         {{ClearRatios, false, true}, {CalculatedRatios, true, false}, {HwSpan, true, false},
          {ElutionC1, true, false}, {WitsGasPpm, true, true}, {GasComPort, true, false},
          {PasonMode, true, false}}},
        {"WITS gas with link", Facts(10, 0, false, true),
         {{InstrumentType, true, false}, {WitsComPort, true, false}, {GasComPort, true, false}}},
        {"network address", Facts(7, 0, false, false),
         {{IpLabel, true, true}, {IpEdits[0], true, true}, {ChromZero, true, true},
          {MvRange, false, true}}},
        {"QC profile", Facts(0, 23, false, false), {{QcAlarm, true, true}}},
    };
    for (const StateCase& c : cases) {
        GASMONCFG record;
        // The defaults depend on the type, so they are filled for the same type as the facts.
        FillSetupDefaults(record, c.facts.type);
        const CustWitsControls controls = GasSetupStates(c.facts, record);
        for (const Expect& e : c.controls) {
            EXPECT_EQ(controls[e.id].shown, e.shown) << c.name << " control " << e.id;
            EXPECT_EQ(controls[e.id].enabled, e.enabled) << c.name << " control " << e.id;
        }
    }
}

TEST(GasSetupStates, ForcedValuesStayInTheRecord)
{
    GASMONCFG record;
    FillSetupDefaults(record, 11);
    // Each value differs from the one type 11 forces, so an untouched member would fail: ratio
    // mode 0 becomes 1, relay port 4 becomes 0, baud 1200 becomes 9600 and 9 readings become 6.
    record.ratioMode = 0;
    record.relayComPort = 4;
    record.witsBaud = 1200;
    record.maxReadings = 9;
    const CustWitsControls controls = GasSetupStates(Facts(11, 0, false, false), record);
    EXPECT_EQ(Value(record.ratioMode), 1);
    EXPECT_TRUE(controls.IsChecked(CalculatedRatios));
    EXPECT_EQ(Value(record.relayComPort), 0);
    EXPECT_EQ(Value(record.witsBaud), 9600);
    EXPECT_EQ(Value(record.maxReadings), 6);
    // The box has to show the corrected 6 and not the 9 set above, so the text must follow the
    // forced record value.
    EXPECT_EQ(controls.Text(MaxReadings), "6");
}

TEST(GasSetupStates, TheZeroTimeProposalKeepsItsLeadInSinglePrecision)
{
    // The pairs fit a lead of a fifth of C1 up to 30 and a quarter above, with the result cut to a
    // whole number: 30 - 6 = 24, but 31 - 7.75 = 23.25 gives 23. The proposal therefore drops
    // between 30 and 31.
    const std::pair<int32_t, int32_t> cases[] = {{25, 20}, {30, 24}, {31, 23}, {35, 26}, {40, 30}};
    for (const auto& [c1, zero] : cases)
        EXPECT_EQ(ProposedZeroTime(c1), zero) << c1;
}

// Save refuses a number box that holds no number in its range by name and range, before any
// value is taken into the record.
TEST(GasSetupSaves, NumbersOutsideTheirBoxesAreRefusedAndTheRecordStays)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // The rows cover text that is no number, a fraction in a whole-number box, and a whole number
    // below its minimum of 1.
    const Case cases[] = {
        {ElutionC1, "abc", "Elution time C1 must be a whole number from 0 to 3600"},
        {HwSpan, "abc", "HW Span must be a number from 0 to 100000"},
        {ElutionEdits[1], "1.5", "Elution time C2 must be a whole number from 0 to 3600"},
        {MaxReadings, "-5", "Max Readings must be a whole number from 1 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        GASMONCFG record;
        FillSetupDefaults(record, 0);
        CustWitsControls controls = GasSetupStates(Facts(0, 0, false, false), record);
        // Copied after GasSetupStates, which may change the record itself; an earlier copy would
        // blame the save for those changes.
        const GASMONCFG before = record;
        controls.SetText(c.id, c.typed);

        const GasSetupSave save = StoreGasSetupControls(controls, Facts(0, 0, false, false), record);

        EXPECT_FALSE(save.stored);
        EXPECT_EQ(save.message, c.message);
        EXPECT_EQ(save.refusedId, c.id);
        // Comparing all the bytes catches a partial store in any member.
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
    }
}

} // namespace
