// The gas monitor setup dialog driven through its controls: what it shows on a well without
// settings, what Save validates and writes into gasmon.cfg, the checks when a field is left,
// and what the instrument type and the ratio buttons do to a running monitor.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QWidget>

#include <algorithm>

#include <string>
#include <vector>

#include "GasSetupDialogFixture.h"
#include "gasmon/setup/GasSetupRules.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "support/readback/LabelFit.h"
#include "support/PackedValue.h"

namespace {

using namespace AutoGasId;

using GasSetupDialog = GasSetupDialogFixture;

// The expected values are texts, so the number of decimals shown in the box is checked too.
struct DefaultCase {
    int32_t type;
    const char* span;
    const char* maxReadings;
};

TEST_F(GasSetupDialog, WithoutSettingsItShowsTheSetupValuesAndCloseWritesNothing)
{
    // Type 0 is the plain case; type 4 differs in the number of readings and type 7 in the span.
    for (const DefaultCase c : {DefaultCase{0, "200.00", "4"}, DefaultCase{4, "200.00", "5"},
                                DefaultCase{7, "0.10", "4"}}) {
        rig.SetGasSystem(c.type);
        RunSetup([&](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(GasComPort), "1") << c.type;
            EXPECT_EQ(d.GetText(HwSpan), c.span) << c.type;
            EXPECT_EQ(d.GetText(HwAttenuator), "1.00") << c.type;
            EXPECT_EQ(d.GetText(ChromAttenuator), "1.00") << c.type;
            EXPECT_TRUE(d.IsChecked(CalculatedRatios)) << c.type;
            EXPECT_EQ(d.GetText(MaxReadings), c.maxReadings) << c.type;
            // Slots C1 to IC5; NC5 keeps its own field, which the setup values leave at 0.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(d.GetText(ElutionEdits[i]), "1") << c.type << " " << i;
            EXPECT_EQ(d.GetSelIndex(InstrumentType), c.type);
            d.Press(Close);
        });
        // A file written here would also feed the next type's dialog, so each pass must leave none
        // behind.
        EXPECT_FALSE(FileWritten()) << c.type;
    }
}

TEST_F(GasSetupDialog, EveryCaptionIsReadableWhole)
{
    RunSetup([](ui::Dialog& d) {
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the clipped captions.
        EXPECT_EQ(ClippedTexts(*d.Window()), std::vector<std::string>{});
        for (const std::string& title : GroupTitles(*d.Window()))
            EXPECT_EQ(title.find("Frame"), std::string::npos) << title;
        d.Press(Close);
    });
}

// Every control the user can see stands inside the dialog, and no frame stands empty without a
// caption, whatever the instrument; "Advanced" brings the correction column in whole.
TEST_F(GasSetupDialog, EveryShownControlStandsInsideTheDialogAndNoFrameIsEmpty)
{
    const auto lookAt = [](ui::Dialog& d, const std::string& where) {
        const QWidget& dialog = *d.Window();
        // Only direct children are taken because a widget's geometry is relative to its parent.
        // That lets it be compared with the dialog's own area and with its siblings.
        const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* control : children) {
            // isHidden tells whether the control itself was hidden, whatever the state of the
            // window around it.
            if (control->isHidden())
                continue;
            const std::string name = control->objectName().toStdString();
            EXPECT_TRUE(dialog.rect().contains(control->geometry())) << where << " control " << name;
            const auto* frame = qobject_cast<const QGroupBox*>(control);
            // A frame with a caption may stand empty; only those without one go on to the next
            // check.
            if (!frame || !frame->title().isEmpty())
                continue;
            // The frame must be left out of its own search, because a rectangle contains itself
            // and every frame would pass.
            const bool holdsOne = std::any_of(children.begin(), children.end(), [&](QWidget* w) {
                return w != control && !w->isHidden() && frame->geometry().contains(w->geometry());
            });
            EXPECT_TRUE(holdsOne) << where << ": an empty frame without a caption, " << name;
        }
    };
    for (const int32_t type : {0, 3, 7, 10, 12, 14}) {
        for (const uint16_t profile : {0, 37}) {
            rig.SetGasSystem(type);
            rig.SetSiteProfile(profile);
            RunSetup([&](ui::Dialog& d) {
                d.Window()->show();
                lookAt(d, "type " + std::to_string(type) + " profile " + std::to_string(profile));
                d.Press(Close);
            });
        }
    }

    GASMONCFG record{};
    // The file is the record's raw bytes, so a filled struct can be written straight to disk. Type
    // 3 with baselineTga set is the state in which the test needs the Advanced button to show.
    FillSetupDefaults(record, 3);
    record.baselineTga = 1;
    temp.WriteBytes("well/gasmon.cfg",
                    std::string(reinterpret_cast<const char*>(&record), sizeof record));
    // The loop above left type 14 and profile 37 behind, so both are set again.
    rig.SetGasSystem(3);
    rig.SetSiteProfile(0);
    RunSetup([&](ui::Dialog& d) {
        d.Window()->show();
        ASSERT_TRUE(d.IsVisible(Advanced));
        EXPECT_FALSE(d.IsVisible(CorrectionEdits[0])) << "the column waits for Advanced";
        d.Press(Advanced);
        for (const int edit : CorrectionEdits)
            EXPECT_TRUE(d.IsVisible(edit)) << edit;
        // The correction column was hidden in every earlier look at this dialog, so its place can
        // only be checked now.
        lookAt(d, "after Advanced");
        d.Press(Close);
    });
}

TEST_F(GasSetupDialog, SaveCreatesTheWholeRecord)
{
    RunSetup(SaveAndClose);
    ASSERT_TRUE(FileWritten());
    // Saved() compares the file with sizeof the record, which would follow a changed struct. The
    // written-out number catches a change of the layout's size.
    EXPECT_EQ(temp.ReadBytes("well/gasmon.cfg").size(), 1668u);
    const GASMONCFG saved = Saved();
    EXPECT_EQ(saved.gasComPort, 1);
    EXPECT_EQ(saved.hwSpan, 200.0f);
    EXPECT_EQ(saved.ratioMode, 1);
    EXPECT_EQ(saved.ratio[0], 1.0f);
    EXPECT_EQ(saved.elutionTime[0], 1);
    // Nothing was typed, so these are the setup values for the rig's starting type, stored as they
    // were shown.
    EXPECT_EQ(saved.maxReadings, 4);
}

TEST_F(GasSetupDialog, AGasComPortAboveNineIsRefusedAndNothingIsWritten)
{
    RunSetup([](ui::Dialog& d) {
        d.SetText(GasComPort, "10");
        d.Press(AutoGasId::Save);
        // A refused Save keeps the dialog open, so the script still has to press Close.
        EXPECT_FALSE(d.Ended());
        d.Press(Close);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"Gas com port out of range, must be less than 10"});
    EXPECT_FALSE(FileWritten());
}

TEST_F(GasSetupDialog, AWitsComPortAboveNineIsRefusedUntilCorrectedInTheSameDialog)
{
    RunSetup([&](ui::Dialog& d) {
        d.SetText(WitsComPort, "12");
        d.Press(AutoGasId::Save);
        EXPECT_FALSE(FileWritten());
        d.SetText(WitsComPort, "3");
        d.Press(AutoGasId::Save);
        d.Press(Close);
    });
    // A single message shows that the second Save, with port 3, passed without complaint.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Wits com port out of range, must be less than 10"});
    EXPECT_EQ(Saved().witsComPort, 3);
}

// The field is read through a function returning double, so whole and fractional fields fit in one
// table.
struct SavedValueCase {
    int edit;
    const char* typed;
    std::function<double(const GASMONCFG&)> field;
    double expected;
};

TEST_F(GasSetupDialog, SaveKeepsTheTypedValuesWithinTheirLimits)
{
    // Some values are changed rather than refused: a lag time of 5 is stored as 0, an attenuator
    // of 0 as 1.0, and a C1 time of 41 gives a window of 32. A gas port of 0 is stored as typed.
    const SavedValueCase cases[] = {
        {GasComPort, "0", [](const GASMONCFG& r) { return r.gasComPort; }, 0},
        {SurfaceLagTime, "5", [](const GASMONCFG& r) { return r.surfaceLagTime; }, 0},
        {SurfaceLagTime, "45", [](const GASMONCFG& r) { return r.surfaceLagTime; }, 45},
        {Ch4Attenuator, "2.5", [](const GASMONCFG& r) { return r.ch4Attenuator; }, 2.5},
        {HwAttenuator, "0", [](const GASMONCFG& r) { return r.hwAttenuator; }, 1.0},
        {ElutionC1, "41", [](const GASMONCFG& r) { return r.c1WindowTime; }, 32},
    };
    // The file stays between cases, so each dialog opens on the record the previous one saved.
    // Only the field under test is compared.
    for (const SavedValueCase& c : cases) {
        RunSetup([&](ui::Dialog& d) {
            d.SetText(c.edit, c.typed);
            SaveAndClose(d);
        });
        EXPECT_EQ(c.field(Saved()), c.expected) << c.edit << " " << c.typed;
    }
}

// Left or saved, a box that holds no number of its range is refused with the typed text kept.
TEST_F(GasSetupDialog, NumberBoxesRefuseWhatIsNoNumberInTheirRangeWhenLeftAndOnSave)
{
    // The cycle time is typed for this instrument while its monitor runs.
    rig.SetGasSystem(8);
    Run(8);
    struct Case {
        int edit;
        const char* typed;
        bool checkedWhenLeft;
        const char* message;
    };
    // The wrong entries cover both ends of a range, a letter o in place of a zero, a decimal
    // comma, an empty box and a trailing unit. The flag marks the boxes whose text is already
    // checked when the user leaves them.
    const Case cases[] = {
        {CycleTime, "20", true, "Cycle Time must be a whole number from 30 to 600"},
        {CycleTime, "abc", true, "Cycle Time must be a whole number from 30 to 600"},
        {SurfaceLagTime, "x", true, "Surface Lag Time must be a whole number from 0 to 600"},
        {SurfaceLagTime, "700", true, "Surface Lag Time must be a whole number from 0 to 600"},
        {ElutionC1, "4o", true, "Elution time C1 must be a whole number from 0 to 3600"},
        {DriftEdits[2], "1,5", false, "Drift C3 must be a number from -100000 to 100000"},
        {HwAttenuator, "", false, "HW Attenuator must be a number from 0 to 100000"},
        {HwDelay, "5s", false, "HW Delay must be a whole number from 0 to 3600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the messages of earlier cases would be counted again.
        boxes.Clear();
        RunSetup([&](ui::Dialog& d) {
            // A valid cycle time goes in first, so Save can only object to the box under test. The
            // cases for the cycle time itself overwrite it on the next line.
            d.SetText(CycleTime, "60");
            d.SetText(c.edit, c.typed);
            if (c.checkedWhenLeft) {
                d.Leave(c.edit);
                EXPECT_EQ(d.GetText(c.edit), c.typed);
                // The focus comes back to the refused box, so the user can correct the kept text
                // at once.
                EXPECT_EQ(d.FocusedId(), c.edit);
            }
            d.Press(AutoGasId::Save);
            EXPECT_EQ(d.GetText(c.edit), c.typed);
            d.Press(Close);
        });
        // A box checked on leaving complains twice, once then and once on Save; the others
        // complain only on Save.
        const std::size_t told = c.checkedWhenLeft ? 2u : 1u;
        EXPECT_EQ(Messages(), std::vector<std::string>(told, c.message));
        EXPECT_EQ(boxes.Boxes().back().caption, "Invalid Entry");
        EXPECT_FALSE(FileWritten());
    }
}

// The cycle time that "Drevano Control" brings into view is the one Save stores.
TEST_F(GasSetupDialog, ACycleTimeShownByTheControlBoxIsSaved)
{
    rig.SetGasSystem(12);
    RunSetup([](ui::Dialog& d) {
        ASSERT_FALSE(d.IsVisible(CycleTime));
        // The press must come before the typing: the box is hidden until then, and the test is
        // about a value entered after it appears.
        d.Press(DvControl);
        ASSERT_TRUE(d.IsVisible(CycleTime));
        d.SetText(CycleTime, "45");
        SaveAndClose(d);
    });
    EXPECT_EQ(Saved().cycleTime, 45);
    EXPECT_EQ(Saved().dvControl, 1);
}

TEST_F(GasSetupDialog, LeavingTheC1ElutionTimeProposesTheZeroTime)
{
    rig.SetGasSystem(3);
    // The expected times fit four fifths of C1 up to 30 and three quarters above it, as whole
    // numbers: 30 gives 24, while 31 gives 23.25 and so 23. That is why the proposal drops between
    // the two.
    const std::pair<const char*, const char*> cases[] = {
        {"25", "20"}, {"30", "24"}, {"31", "23"}, {"35", "26"}, {"40", "30"}};
    RunSetup([&](ui::Dialog& d) {
        for (const auto& [c1, zero] : cases) {
            d.SetText(ElutionC1, c1);
            // Leaving the box triggers the proposal. Each pass also shows that it replaces the one
            // already standing in the zero time box.
            d.Leave(ElutionC1);
            EXPECT_EQ(d.GetText(ChromZero), zero) << c1;
        }
        d.Press(Close);
    });
    EXPECT_FALSE(FileWritten());
}

TEST_F(GasSetupDialog, WithARunningType12MonitorSaveLimitsTheZeroTimeToTheC1Window)
{
    rig.SetGasSystem(12);
    Run(12);
    // Both C1 times end in the same limit. Four fifths of 40 is 32, and 41 gives 32.8, which is
    // cut to 32, so a zero time of 33 is one too many each time.
    for (const char* c1 : {"40", "41"}) {
        RunSetup([&](ui::Dialog& d) {
            d.SetText(ElutionC1, c1);
            d.SetText(ChromZero, "33");
            // The C1 box is never left here, so no proposed zero time takes the place of the typed
            // 33. Save itself lowers it and shows the new value in the box.
            d.Press(AutoGasId::Save);
            EXPECT_EQ(d.GetText(ChromZero), "32") << c1;
            d.Press(Close);
        });
        EXPECT_EQ(Saved().chromZeroTime, 32) << c1;
    }
}

TEST_F(GasSetupDialog, Type4InMethaneModeSavesFiveReadingsAndNamesTheRows)
{
    rig.SetGasSystem(4);
    RunSetup([](ui::Dialog& d) {
        d.Press(PlotMethane);
        EXPECT_EQ(d.GetText(FirstRowLabel), "SUM");
        EXPECT_EQ(d.GetText(SixthRowLabel), "METH");
        // Five is also the value type 4 starts with, so a 3 is typed to show that Save puts the 5
        // back in methane mode.
        d.SetText(MaxReadings, "3");
        SaveAndClose(d);
    });
    EXPECT_EQ(Saved().maxReadings, 5);
    EXPECT_EQ(Saved().methaneMode, 1);
}

TEST_F(GasSetupDialog, TheTypeDecidesThePpmBoxAndTheAddress)
{
    rig.SetGasSystem(14);
    RunSetup([](ui::Dialog& d) {
        EXPECT_TRUE(d.IsVisible(WitsGasPpm));
        EXPECT_EQ(d.GetText(WitsGasPpm), "SRI Gas Is PPM");
        EXPECT_TRUE(d.IsChecked(WitsGasPpm));
        EXPECT_FALSE(d.IsVisible(IpEdits[0]));
        d.Press(Close);
    });
    const std::pair<int32_t, const char*> addresses[] = {
        {5, "192.168.1.222"}, {7, "192.168.1.222"}, {9, "0.0.0.0"}};
    for (const auto& [type, address] : addresses) {
        rig.SetGasSystem(type);
        // The names from the structured binding are copied into captures of their own, because
        // C++17 does not let a lambda capture them directly.
        RunSetup([&, type = type, address = address](ui::Dialog& d) {
            std::string shown;
            for (const int id : IpEdits) {
                EXPECT_TRUE(d.IsVisible(id)) << type;
                shown += (shown.empty() ? "" : ".") + d.GetText(id);
            }
            EXPECT_EQ(shown, address) << type;
            d.Press(Close);
        });
    }
}

TEST_F(GasSetupDialog, ATypeChangeWithARunningMonitorIsRefusedAndClosesTheDialog)
{
    rig.SetGasSystem(0);
    Run(0);
    RunSetup([](ui::Dialog& d) {
        // Choose sends the activated signal itself, since Qt does not send it when the index is
        // changed from code.
        Choose(d, InstrumentType, 3);
        // The handler ends the dialog, so the script must not press Close afterwards.
        EXPECT_TRUE(d.Ended());
    });
    ASSERT_EQ(Messages().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this checks how the
    // message begins and leaves its wording after that open.
    EXPECT_EQ(Messages()[0].rfind("You must first turn off the gas monitor", 0), 0u);
    EXPECT_EQ(rig.installation.gasSystem, 0);
}

TEST_F(GasSetupDialog, Type10WithOnlyAWitsLinkGivesBothNoticesAndTakesEffectAtOnce)
{
    rig.SetGasSystem(0);
    // There is a link but no gas monitor, and that is the difference from the refused change in
    // the test before.
    acq.witsLink = std::make_unique<Wits>(acq);
    RunSetup([&](ui::Dialog& d) {
        // The list is locked while a link runs; the selection still reaches the handler.
        Choose(d, InstrumentType, 10);
        EXPECT_FALSE(d.Ended());
        // The new type is in force while the dialog is still open, before any Save, and Close does
        // not take it back.
        EXPECT_EQ(rig.installation.gasSystem, 10);
        d.Press(Close);
    });
    acq.witsLink.reset();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].rfind("After saving and closing this dialog, you must close", 0), 0u);
    EXPECT_EQ(Messages()[1].rfind("IF USING AN IBALL BLOODHOUND", 0), 0u);
    EXPECT_EQ(rig.installation.gasSystem, 10);
    EXPECT_FALSE(FileWritten());
}

TEST_F(GasSetupDialog, SaveHandsTheLinkItsGasValuesAndKeepsTheWitsPortInTheWellSettings)
{
    rig.SetGasSystem(6);
    acq.witsLink = std::make_unique<Wits>(acq);
    GASMONCFG record{};
    // The port of 4 comes only from this file and is never typed, so finding it in the well
    // settings shows that Save carried it over.
    record.gasComPort = 1;
    record.witsComPort = 4;
    ASSERT_EQ(acq.WriteGasMonCfg(record), 1);
    RunSetup([](ui::Dialog& d) {
        d.SetText(DriftEdits[0], "1.5");
        d.SetText(HwZero, "2.5");
        d.SetText(SurfaceLagTime, "40");
        ASSERT_TRUE(d.IsVisible(WitsGasPpm));
        // A press flips the box, so it is pressed only when it is not yet checked.
        if (!d.IsChecked(WitsGasPpm))
            d.Press(WitsGasPpm);
        SaveAndClose(d);
    });
    const Wits& link = *acq.witsLink;
    // The first drift box, C1, lands at index 1 of the link's factors, one place further than in
    // the dialog's list.
    EXPECT_EQ(link.driftFactors[1], 1.5f);
    EXPECT_EQ(link.hotwireZero, 2.5f);
    EXPECT_EQ(link.surfaceLagTime, 40);
    EXPECT_TRUE(link.gasPpm);
    EXPECT_TRUE(acq.gasIsPpm);
    WELLSETTINGS settings;
    (void)store.LoadWellSettings(settings);
    EXPECT_EQ(Value(settings.witsComPort), 4);
    EXPECT_EQ(Value(settings.gasSystem), 6);
    acq.witsLink.reset();
}

TEST_F(GasSetupDialog, SaveHandsWitsGasIsPpmToARunningCustomLink)
{
    rig.SetGasSystem(0);
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    acq.customWits->mode = 2;
    // The second pass starts from what the first one saved, so the flag is seen going on and then
    // off on the same link.
    for (const bool ppm : {true, false}) {
        RunSetup([ppm](ui::Dialog& d) {
            ASSERT_TRUE(d.IsVisible(WitsGasPpm));
            if (d.IsChecked(WitsGasPpm) != ppm)
                d.Press(WitsGasPpm);
            SaveAndClose(d);
        });
        EXPECT_EQ(acq.customWits->gasIsPpm, ppm)
            << "the link's gas items follow at once";
    }
    acq.customWits.reset();
}

TEST_F(GasSetupDialog, CalculatedRatiosWithARunningMonitorSavesStopsItAndCloses)
{
    Run(0);
    // The script presses neither Save nor Close: this one button saves the record, removes the
    // monitor and ends the dialog.
    RunSetup([](ui::Dialog& d) { d.Press(CalculatedRatios); });
    EXPECT_EQ(acq.gasMonitor, nullptr);
    EXPECT_EQ(Saved().ratioMode, 1);
}

TEST_F(GasSetupDialog, HelpWithoutItsFileOpensTheHelpWindowAndTheNextPressClosesIt)
{
    RunSetup([&](ui::Dialog& d) {
        d.Press(Help);
        ASSERT_TRUE(rig.peers.helpOpen);
        d.Press(Help);
        EXPECT_FALSE(rig.peers.helpOpen);
        // The third press leaves the help window open on purpose, so that the check after the
        // dialog shows that closing the dialog closes it too.
        d.Press(Help);
        EXPECT_TRUE(rig.peers.helpOpen);
        d.Press(Close);
    });
    EXPECT_FALSE(rig.peers.helpOpen);
}

TEST_F(GasSetupDialog, ClearRatiosShowsZerosAndWritesNothingUntilSave)
{
    RunSetup([](ui::Dialog& d) {
        // Only the boxes change. Leaving through Close drops the zeros, so a mistaken press costs
        // nothing.
        d.Press(ClearRatios);
        for (const int id : RatioEdits)
            EXPECT_EQ(d.GetText(id), "0.00");
        d.Press(Close);
    });
    EXPECT_FALSE(FileWritten());
}

} // namespace

namespace {

// Adds nothing to the fixture; TEST_F takes its suite name from the class, so this gives the
// calibration tests a suite of their own.
class GasSetupCalibration : public GasSetupDialog {};

TEST_F(GasSetupCalibration, CancelLeavesTheRequestsClearAndOkSetsThemAndCloses)
{
    Run(0);
    // The answer must be set before the dialog opens, because the message box appears while the
    // script is still running.
    boxes.Answer(ui::IDCANCEL);
    RunSetup([](ui::Dialog& d) {
        d.Press(Calibrate);
        EXPECT_FALSE(d.Ended());
        d.Press(Close);
    });
    EXPECT_FALSE(acq.gasMonitor->learningRequested);
    EXPECT_FALSE(acq.gasMonitor->outputLearningRequested);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "GC Elution Time Setup and Calibration");

    boxes.Answer(ui::IDOK);
    // There is no Close here: answering OK ends the dialog, while after Cancel above it stayed
    // open.
    RunSetup([](ui::Dialog& d) { d.Press(Calibrate); });
    EXPECT_TRUE(acq.gasMonitor->learningRequested);
    EXPECT_TRUE(acq.gasMonitor->outputLearningRequested);
}

TEST_F(GasSetupCalibration, InSriModeTheButtonDoesNothing)
{
    Run(3);
    // Run only creates the monitor and never starts it, so the mode is set directly on the object.
    acq.gasMonitor->sriIntegrator = true;
    RunSetup([](ui::Dialog& d) {
        d.Press(Calibrate);
        d.Press(Close);
    });
    // No box at all means the button stops before it asks, rather than asking and ignoring the
    // answer.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(acq.gasMonitor->learningRequested);
}

// A pointer to the member lets one loop check a different flag of the monitor for each button.
struct SetupRequestCase {
    int button;
    bool AutoGas::*request;
};

TEST_F(GasSetupCalibration, EachRequestButtonSetsItsOneShotFlagOfTheRunningMonitor)
{
    rig.SetSiteProfile(2);
    rig.SetGasSystem(8);
    const SetupRequestCase cases[] = {{SampleNow, &AutoGas::sampleNowRequested},
                                      {CloseBlock, &AutoGas::blockCloseRequested},
                                      {IsoSampleNow, &AutoGas::isotubeRequested}};
    for (const SetupRequestCase& c : cases) {
        RunSetup([&](ui::Dialog& d) {
            d.Press(c.button);
            // The first opening has no monitor, and a press must neither fail nor create one.
            EXPECT_EQ(acq.gasMonitor, nullptr) << c.button;
            d.Press(Close);
        });
        Run(8);
        RunSetup([&](ui::Dialog& d) {
            d.Press(c.button);
            d.Press(Close);
        });
        // unique_ptr has no operator for member pointers, so the monitor is dereferenced first.
        EXPECT_TRUE((*acq.gasMonitor).*c.request) << c.button;
        // The next case begins by expecting no monitor, so this one has to go.
        acq.gasMonitor.reset();
    }
}

TEST_F(GasSetupCalibration, SetChromSpanShowsAndThenHidesTheSpanInfo)
{
    rig.SetGasSystem(0);
    Run(0);
    RunSetup([&](ui::Dialog& d) {
        d.Press(SetChromSpan);
        EXPECT_TRUE(acq.gasMonitor->spanCheckOn);
        EXPECT_TRUE(d.IsVisible(SpanInfo));
        EXPECT_EQ(d.GetText(SpanInfo).rfind("Wait until the cycle time reaches 4 seconds.", 0), 0u);
        // The same button ends the check: the second press clears spanCheckOn, raises
        // spanCheckEnded and hides the text again.
        d.Press(SetChromSpan);
        EXPECT_FALSE(acq.gasMonitor->spanCheckOn);
        EXPECT_TRUE(acq.gasMonitor->spanCheckEnded);
        EXPECT_FALSE(d.IsVisible(SpanInfo));
        d.Press(Close);
    });
}

TEST_F(GasSetupCalibration, BaselineTgaUnderProfile23SwitchesTheTableCorrectionAtOnce)
{
    rig.SetSiteProfile(23);
    rig.SetGasSystem(3);
    Run(3);
    RunSetup([&](ui::Dialog& d) {
        // Save is never pressed in this test, so the monitor's flag follows the check box
        // directly. While the box is on, NoRatios is chosen and the calculated ratios are locked.
        d.Press(BaselineTga);
        EXPECT_TRUE(acq.gasMonitor->correctionByTable);
        EXPECT_TRUE(d.IsChecked(NoRatios));
        EXPECT_FALSE(d.IsEnabled(CalculatedRatios));
        // The second press must take the correction back and must not leave the monitor in SRI
        // mode.
        d.Press(BaselineTga);
        EXPECT_FALSE(acq.gasMonitor->correctionByTable);
        EXPECT_FALSE(acq.gasMonitor->sriIntegrator);
        d.Press(Close);
    });
}

} // namespace
