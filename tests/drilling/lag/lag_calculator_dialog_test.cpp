/*
 * Works the lag calculator dialog with scripted steps in the logger's place and checks its boxes,
 * its messages, the bytes of the well's .lag file and the lag time the rig clock uses. Drill
 * writes the lag data and starts the well; RunCalculator queues the steps, then opens a new dialog
 * that they type and press in. The well, the saved file and the recorded messages carry over from
 * one run to the next within a test, so loops clear boxes_ before a case, and some switch drilling
 * off after it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/PackedValue.h"
#include "CalculatorExampleWell.h"
#include "LagRigFixture.h"
#include "dialogs/RangeDlg.h"
#include "drilling/lag/LagCalcDlg.h"
#include "drilling/lag/LagCalculation.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/ScreenMessages.h"
#include "wits/Wits.h"

namespace {

using D = LagCalcDlg;
using Step = ui::ScriptedDialogHost::Step;

// The screen's own boxes, each answered OK once `whileShown` has run over it: what the logger
// does while a box stands over the dialog.
class AnsweredScreenBoxes final : public ui::MessageHost {
public:
    // Installs itself as the message host for as long as it lives and puts the earlier host back
    // at the end. Copying is barred because a copy would restore that host a second time, while
    // the first object was still meant to be in place.
    AnsweredScreenBoxes() : previous_(ui::SetMessageHost(this)) {}
    ~AnsweredScreenBoxes() override { ui::SetMessageHost(previous_); }
    AnsweredScreenBoxes(const AnsweredScreenBoxes&) = delete;
    AnsweredScreenBoxes& operator=(const AnsweredScreenBoxes&) = delete;

    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        texts.emplace_back(text);
        // The timer has to be queued before Show, which does not return until the box is answered.
        // It fires inside the box's own event loop, when the box is already the active modal
        // widget.
        QTimer::singleShot(0, [this] {
            if (whileShown)
                whileShown();
            // The cast gives null when something other than a message box is on top, and then
            // nothing is clicked.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        return ui::ScreenMessages().Show(text, caption, type);
    }
    void Beep() override {}

    std::vector<std::string> texts;
    // Runs while a box is up, so whatever it captures by reference must outlive the box; clear it
    // before those variables go out of scope.
    std::function<void()> whileShown;

private:
    ui::MessageHost* previous_;
};

class LagCalculator : public LagRigFixture {
protected:
    // Drilling to depth ft with the lag data in the well's .lag file and a measured lag of
    // lagTime minutes.
    void Drill(const LAGTABLE& lag, int32_t depth = 5000, float lagTime = 25)
    {
        // The file has to be in place before the well starts, so that drilling begins with this
        // lag data.
        WriteFile(DataFile("well.lag"), std::vector<LAGTABLE>{lag});
        StartDrillingWell(1000, depth, lagTime);
        Clock().updatesSinceStart = 15;
    }

    // The calculator as the window's command runs it, with its steps on it (and the dialogs it
    // opens).
    void RunCalculator(std::initializer_list<Step> steps)
    {
        // The steps are queued first because Execute returns only when the dialog has ended. They
        // are used up in the order in which dialogs open: the calculator takes the first, a dialog
        // opened from it the next.
        for (const Step& step : steps)
            prompts_.Script(step);
        LagCalcDlg dialog(rig_.acquisition, kCalculatorResource);
        dialog.Execute();
        // A step left over means that a dialog the test counted on did not open.
        EXPECT_EQ(prompts_.StepsLeft(), 0u);
    }

    static constexpr int kCalculatorResource = 45;

    LAGTABLE SavedLag() const
    {
        LAGTABLE lag;
        const std::string bytes = sys::ReadWholeFile(DataFile("well.lag")).value_or("");
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // The run therefore goes on after a wrong size, and the min below keeps the copy inside
        // both the table and the bytes read.
        EXPECT_EQ(bytes.size(), sizeof lag);
        std::memcpy(&lag, bytes.data(), std::min(bytes.size(), sizeof lag));
        return lag;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes_.Boxes())
            texts.push_back(box.text);
        return texts;
    }
};

// A measured 40 min against the calculated 26.118 of the example well at 97 SPM: the calculator
// offers the calculated lag, shows it where the lag time is typed, and only Save puts it in use.
TEST_F(LagCalculator, TheBoxShowsTheLagTimeSaveWouldUseAndCloseKeepsTheOneInUse)
{
    LAGTABLE lag = CalculatorExampleWell();
    // At 97 SPM the pump moves 97 x 0.095 = 9.215 bbl a minute, and 240.68 / 9.215 = 26.118 min.
    lag.pump1StrokesPerMinute = 97;
    Drill(lag, 5000, 40);
    RunCalculator({[this](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(D::kMeasuredLagMinutes), "26.12") << "offered at opening";
        // The text is set without leaving the box. Leaving it with a lag longer than the
        // calculated one would start the washout search; Calculate alone replaces the 40 with its
        // own result.
        d.SetText(D::kMeasuredLagMinutes, "40");
        d.Press(D::kCalculate);
        EXPECT_EQ(d.GetText(D::kLagMinutes), "26.12");
        EXPECT_EQ(d.GetText(D::kMeasuredLagMinutes), "26.12") << "the lag time Save would use";
        // The strokes come from whole minutes: 26 x 97 = 2522, where 26.118 min would give about
        // 2533.
        EXPECT_EQ(d.GetText(D::kMeasuredLagStrokes), "2522") << "26 min at 97 SPM";
        EXPECT_FLOAT_EQ(Clock().lagTime, 40) << "not in use before Save";
        d.Press(ui::IDOK);
    }});
    EXPECT_FLOAT_EQ(Clock().lagTime, 40) << "closed without Save";

    RunCalculator({[this](ui::Dialog& d) {
        d.Press(D::kCalculate);
        d.Press(D::kSave);
        // The shown 26.12 is 0.002 above the unrounded 26.118, enough for a plain comparison to
        // start raising the washout.
        EXPECT_EQ(d.GetText(D::kWashout), "0.00")
            << "the lag shown to two places is not taken for a longer measured one";
        // The tolerance is tighter than the rounding: 26.12 would fail here, so the clock must get
        // the unrounded figure and not the text in the box.
        EXPECT_NEAR(Clock().lagTime, 26.118f, 0.001f);
        d.Press(ui::IDOK);
    }});
    EXPECT_NEAR(Clock().lagTime, 26.118f, 0.001f) << "saved";
}

// A well drilled without a lag time takes the calculated one on Close: the lag-time notice
// asks the logger for no more than filling in the lag data and pressing Calculate.
TEST_F(LagCalculator, AWellWithoutALagTimeTakesTheCalculatedOneOnClose)
{
    Drill(CalculatorExampleWell(), 5000, 0);
    RunCalculator({[this](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(D::kMeasuredLagMinutes), "25.33");
        EXPECT_EQ(Clock().lagTime, 0);
        // Close puts the offered lag in use here because the clock has none; with a lag of 40 min
        // in use, closing without Save leaves it alone.
        d.Press(ui::IDOK);
    }});
    EXPECT_NEAR(Clock().lagTime, 25.33f, 0.01f);
}

// The dialog opens without a word whatever its data; what is wrong is told when the logger
// calculates, and never for a calculator not filled in yet.
TEST_F(LagCalculator, FaultyDataIsToldWhenTheLoggerCalculatesNotBeforeTheDialogShows)
{
    // Each of these tables breaks one rule, so the message expected for it names one fault.
    LAGTABLE noPumps = CalculatorExampleWell();
    noPumps.pump1BarrelsPerStroke = 0;
    LAGTABLE pumpsStopped = CalculatorExampleWell();
    pumpsStopped.pump1StrokesPerMinute = 0;
    LAGTABLE noCasingLength = CalculatorExampleWell();
    noCasingLength.casingLength = 0;
    struct Case {
        const char* name;
        LAGTABLE lag;
        std::vector<std::string> calculated;
    };
    for (const Case& c :
         {Case{"never filled", LAGTABLE{}, {}},
          Case{"pumps missing", noPumps,
               {"Values (s) out of range\n BBLS Per Stroke Invalid Data\n"}},
          Case{"pumps stopped", pumpsStopped, {"Values (s) out of range\nSPM = 0\n"}},
          Case{"casing length missing", noCasingLength,
               {"Values (s) out of range\nCasing Length\n"}}}) {
        SCOPED_TRACE(c.name);
        Drill(c.lag);
        // Cleared after the well has started, so that messages from the start are not taken for
        // the dialog's.
        boxes_.Clear();
        std::vector<std::string> atOpening;
        RunCalculator({[&](ui::Dialog& d) {
            // Taken before the step touches anything, so it holds what the opening itself put up;
            // it is compared once the dialog has closed.
            atOpening = BoxTexts();
            // The empty table is just opened and closed, to show that Close does not complain
            // about data nobody has entered.
            if (c.name != std::string("never filled"))
                d.Press(D::kCalculate);
            d.Press(ui::IDOK);
        }});
        EXPECT_EQ(atOpening, std::vector<std::string>{});
        EXPECT_EQ(BoxTexts(), c.calculated);
        // Ends the well so that the next case starts its own with other lag data.
        SwitchDrillingOff();
    }
}

// Save stores whatever the data holds, as the logger asked: the box that follows says what was
// saved and put in use, and what the calculation could not take.
TEST_F(LagCalculator, SaveOfDataOutOfRangeSavesAndSaysWhatWasSavedAndWhatIsOutOfRange)
{
    Drill(CalculatorExampleWell(), 5000, 30);
    RunCalculator({[](ui::Dialog& d) {
        // With no strokes there is no calculated lag to set against the typed one, so the 32.5 min
        // go into use as typed.
        d.SetText(D::kPump1Spm, "0");
        d.SetText(D::kMeasuredLagMinutes, "32.5");
        d.Press(D::kSave);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "The lag data is saved and a lag time of 32.50 min is in use.\n\n"
                              "The lag was not calculated: Values (s) out of range\nSPM = 0\n"});
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().caption, "Lag Data Saved");
    EXPECT_EQ(Value(SavedLag().pump1StrokesPerMinute), 0.0f);
    EXPECT_FLOAT_EQ(Clock().lagTime, 32.5f);

    // Data that calculates is saved without a word.
    boxes_.Clear();
    // This run opens on the file the last one saved, so the SPM is all that has to be mended.
    RunCalculator({[](ui::Dialog& d) {
        d.SetText(D::kPump1Spm, "100");
        d.Press(D::kSave);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(Value(SavedLag().pump1StrokesPerMinute), 100.0f);

    // Outside drilling no rig clock takes a lag time: the box says only what was saved.
    SwitchDrillingOff();
    boxes_.Clear();
    // The lag data still reaches the .lag file without a well being drilled; the message just
    // leaves out the sentence about the lag time in use.
    RunCalculator({[](ui::Dialog& d) {
        d.SetText(D::kPump1Spm, "0");
        d.Press(D::kSave);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "The lag data is saved.\n\n"
                              "The lag was not calculated: Values (s) out of range\nSPM = 0\n"});
    EXPECT_EQ(Value(SavedLag().pump1StrokesPerMinute), 0.0f);
}

// A size box left with text that is no size is refused as it is left, not at the next
// Calculate: the logger is told at once and the focus goes back to it.
TEST_F(LagCalculator, ASizeBoxIsCheckedAsItIsLeft)
{
    struct Typed {
        int box;
        const char* text;
        const char* message; // nothing: taken
    };
    // The refused texts cover words, a negative size, a number above the limit, a number with a
    // unit behind it and one too large for a float. An empty box and a 0 are taken, since a well
    // need not have that piece of pipe.
    const Typed cases[] = {
        {D::kCasingId, "abc", "Casing ID must be a number from 0 to 60"},
        {D::kLiner1Id, "-2", "Liner 1 ID must be a number from 0 to 60"},
        {D::kBitDiameter, "85", "Open Hole ID must be a number from 0 to 60"},
        {D::kDrillPipe1Od, "5 in", "DP-1 OD must be a number from 0 to 60"},
        {D::kDrillPipe2Id, "1e300", "DP-2 ID must be a number from 0 to 60"},
        {D::kDrillCollar3Od, "six", "DC-3 OD must be a number from 0 to 60"},
        {D::kPump2Efficiency, "x", "Pump 2 Efficiency must be a number from 0 to 100"},
        {D::kDrillCollar1Id, "", nullptr},
        {D::kDrillPipe1Id, "4.276", nullptr},
        {D::kDrillCollar2Od, "0", nullptr},
    };
    Drill(CalculatorExampleWell());
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        boxes_.Clear();
        int focused = -1;
        RunCalculator({[&](ui::Dialog& d) {
            // The box gets the focus first, so that the focus read after Leave shows where the
            // logger ends up. For a refused text that must be the same box.
            d.SetFocus(c.box);
            d.SetText(c.box, c.text);
            d.Leave(c.box);
            focused = d.FocusedId();
            // Cancel, so that no typed text is saved and the next case opens on the same data.
            d.Press(ui::IDCANCEL);
        }});
        if (c.message) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(focused, c.box);
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
        }
    }
}

// Close clicked as the pointer clicks it, the box just left holding a text no number box
// takes, the dialog in Qt's own modal loop: a refusal would be a real box over the dialog,
// standing there while the button is let go. Close closes at the first click, says nothing and
// saves nothing.
TEST_F(LagCalculator, CloseClosesWhateverTheBoxItWasLeftForHolds)
{
    Drill(CalculatorExampleWell());
    // The dialog is opened and cancelled once before the bytes are read, so that anything this
    // does to the file by itself is not mistaken for a save by Close.
    RunCalculator({[](ui::Dialog& d) { d.Press(ui::IDCANCEL); }});
    const std::optional<std::string> before = sys::ReadWholeFile(DataFile("well.lag"));
    // Takes the place of the fixture's host from here on, so messages are found in its texts and
    // not in boxes_.
    AnsweredScreenBoxes screenBoxes;
    for (const int box : {D::kCurrentDepth, D::kCasingLength, D::kDrillCollar1Length,
                          D::kMudWeight, D::kMotorRevsPerGallon, D::kMeasuredLagMinutes}) {
        SCOPED_TRACE(box);
        screenBoxes.texts.clear();
        int result = -1;
        RunCalculator({[&](ui::Dialog& d) {
            // Queued before exec, it runs once the modal loop is going. With the window as its
            // context it is dropped if the window is destroyed first.
            QTimer::singleShot(0, d.Window(), [&d, &screenBoxes, box] {
                d.Window()->activateWindow();
                // Qt moves the keyboard focus between widgets just in an active window; without
                // this, leaving the box would not be seen.
                EXPECT_TRUE(QTest::qWaitForWindowActive(d.Window()));
                d.SetFocus(box);
                d.SetText(box, "abc");
                QWidget* close = d.Control(ui::IDOK);
                bool released = false;
                // Should the press bring up a box, the button is let go while that box stands, as
                // a real hand would do it. The flag then keeps the release from being sent twice.
                screenBoxes.whileShown = [&] {
                    QTest::mouseRelease(close, Qt::LeftButton);
                    released = true;
                };
                // The press comes before the release and takes the focus from the edited box, so a
                // check made on leaving would run between the two halves of the click.
                QTest::mousePress(close, Qt::LeftButton);
                if (!released)
                    QTest::mouseRelease(close, Qt::LeftButton);
                // The function refers to variables of this lambda and must not outlive them.
                screenBoxes.whileShown = nullptr;
                // If the click did not close the dialog, Cancel ends it; exec then returns and the
                // result fails the test instead of hanging it.
                if (!d.Ended())
                    d.Press(ui::IDCANCEL);
            });
            static_cast<QDialog*>(d.Window())->exec();
            result = d.Result();
        }});
        EXPECT_EQ(result, ui::IDOK) << "closed by Close";
        EXPECT_EQ(screenBoxes.texts, std::vector<std::string>{});
        EXPECT_EQ(sys::ReadWholeFile(DataFile("well.lag")), before);
    }
}

TEST_F(LagCalculator, TypedValuesAreReadAsTheDrillerMeantThem)
{
    Drill(CalculatorExampleWell());
    RunCalculator({[](ui::Dialog& d) {
        // An efficiency above 1 is read as a percentage, so 95 becomes 0.95. The 0.4 is not kept
        // either: it comes back as 1.000.
        d.SetText(D::kPump1Efficiency, "95");
        d.SetText(D::kPump2Efficiency, "0.4");
        // A bore wider than the pipe can only be the two sizes in the wrong boxes, so Save swaps
        // them: 5 and 4.276 come back as bore 4.28 and outer size 5.00.
        d.SetText(D::kDrillPipe1Id, "5");
        d.SetText(D::kDrillPipe1Od, "4.276");
        d.SetText(D::kMudWeight, ""); // an emptied box: no mud weight
        d.Press(D::kSave);
        EXPECT_EQ(d.GetText(D::kPump1Efficiency), "0.950");
        EXPECT_EQ(d.GetText(D::kPump2Efficiency), "1.000");
        EXPECT_EQ(d.GetText(D::kDrillPipe1Id), "4.28");
        EXPECT_EQ(d.GetText(D::kDrillPipe1Od), "5.00");
        d.Press(ui::IDOK);
    }});
    const LAGTABLE saved = SavedLag();
    EXPECT_FLOAT_EQ(saved.pumpEfficiency[0], 0.95f);
    EXPECT_FLOAT_EQ(saved.pumpEfficiency[1], 1.0f);
    EXPECT_FLOAT_EQ(saved.drillPipe1Id, 4.276f);
    EXPECT_FLOAT_EQ(saved.drillPipe1Od, 5.0f);
    EXPECT_EQ(saved.mudWeight, 0);
    // Pump 1 gives its 100 strokes and pump 2 none, so the total is 100.
    EXPECT_FLOAT_EQ(saved.totalStrokesPerMinute, 100);
}

TEST_F(LagCalculator, StrokesAMinuteNoPumpRunsAreRefusedAndNothingIsSaved)
{
    Drill(CalculatorExampleWell());
    // One text is a number past the limit of 500, the other no number at all; both get the same
    // message.
    for (const char* typed : {"99999", "fast"}) {
        SCOPED_TRACE(typed);
        boxes_.Clear();
        int focused = -1;
        RunCalculator({[&](ui::Dialog& d) {
            d.SetText(D::kPump2Spm, typed);
            d.Press(D::kSave);
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        }});
        ASSERT_FALSE(boxes_.Boxes().empty());
        EXPECT_EQ(BoxTexts().back(), "Pump 2 Strokes/Min must be a number from 0 to 500");
        EXPECT_EQ(focused, D::kPump2Spm);
        // The total is worked out from the pump boxes, so a refused rate that slipped through
        // would show up here.
        EXPECT_LT(Value(SavedLag().totalStrokesPerMinute), 500.0f) << "no rate of the refused text";
    }
}

TEST_F(LagCalculator, ATypedBoxThatHoldsNoNumberInRangeIsRefusedAndNothingIsSaved)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    // An empty depth is refused, unlike an empty size or mud weight, because the calculation
    // cannot do without a depth. The depth must also be a whole number, while the other boxes take
    // fractions.
    const Typed cases[] = {
        {D::kCasingId, "abc", "Casing ID must be a number from 0 to 60"},
        {D::kMudWeight, "-3", "Mud Weight must be a number from 0 to 30"},
        {D::kPump1BarrelsPerStroke, "0.1 bbl", "Pump 1 Bbls/Stroke must be a number from 0 to 2"},
        {D::kDrillCollar2Length, "1e30", "DC-2 Length must be a number from 0 to 100000"},
        {D::kCurrentDepth, "", "Current Depth must be a whole number from 0 to 100000"},
        {D::kMeasuredLagMinutes, "ten", "Measured Lag Minutes must be a number from 0 to 500"},
    };
    Drill(CalculatorExampleWell());
    RunCalculator({[](ui::Dialog& d) { d.Press(ui::IDCANCEL); }});
    const std::optional<std::string> before = sys::ReadWholeFile(DataFile("well.lag"));
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        boxes_.Clear();
        int focused = -1;
        RunCalculator({[&](ui::Dialog& d) {
            d.SetText(c.box, c.text);
            d.Press(D::kSave);
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        }});
        // Exactly one message: Save stops at the refused box and does not go on to report on the
        // calculation.
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(BoxTexts().back(), c.message);
        EXPECT_EQ(focused, c.box);
        EXPECT_EQ(sys::ReadWholeFile(DataFile("well.lag")), before);
    }
    // A motor rate that is no number asks for no interval and reaches no record.
    boxes_.Clear();
    RunCalculator({[](ui::Dialog& d) {
        d.SetText(D::kMotorRevsPerGallon, "fast");
        // Leaving the box is what asks for the interval to store the rate in. One step is queued,
        // for the calculator alone, so the refusal has to come before that second dialog.
        d.Leave(D::kMotorRevsPerGallon);
        EXPECT_EQ(d.FocusedId(), D::kMotorRevsPerGallon);
        d.Press(ui::IDCANCEL);
    }});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Motor Rev/Gal must be a number from 0 to 100"});
}

TEST_F(LagCalculator, OpenHoleWithoutCasingStopsAtItsRule)
{
    LAGTABLE lag = CalculatorExampleWell();
    lag.casingId = 0;
    lag.casingLength = 0;
    Drill(lag);
    RunCalculator({[](ui::Dialog& d) {
        d.Press(D::kCalculate);
        // The rule clears the open-hole diameter in the data, and the box shows the cleared value
        // at once.
        EXPECT_EQ(d.GetText(D::kBitDiameter), "0");
        EXPECT_FALSE(d.IsEnabled(D::kLagByStrokes));
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Values (s) out of range\nOpen Hole ID Greater Than Casing ID\n"});
}

TEST_F(LagCalculator, ShortDrillPipeWithoutSizeTakesTheCollarsSizeInAShallowHole)
{
    struct Case {
        int32_t depth;
        std::vector<std::string> boxes;
    };
    for (const Case& c :
         {Case{2000, {}}, Case{2600, {"Values (s) out of range\nDP ID out of Range \n"}}}) {
        SCOPED_TRACE(c.depth);
        LAGTABLE lag = CalculatorExampleWell();
        lag.casingLength = 1000;
        lag.drillPipe1Id = 0;
        lag.drillCollarId[0] = 2.8125f;
        lag.drillCollarOd[0] = 6.5f;
        // The collars fill the hole but for 80 ft: 1920 ft of them at 2000 ft and 2520 ft at 2600
        // ft. The dialog works out the DP-1 length as the rest of the depth, which is why the
        // table does not set it.
        lag.drillCollarLength[0] = static_cast<float>(c.depth - 80);
        Drill(lag, c.depth);
        boxes_.Clear();
        std::string lagMinutes;
        RunCalculator({[&](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(D::kDrillPipe1Length), "80.00");
            d.Press(D::kCalculate);
            lagMinutes = d.GetText(D::kLagMinutes);
            d.Press(ui::IDOK);
        }});
        EXPECT_EQ(BoxTexts(), c.boxes);
        // A lag is expected just where no message came; at 2600 ft the missing bore is refused and
        // there is no result to look at.
        if (c.boxes.empty()) {
            EXPECT_GT(std::stof(lagMinutes), 0) << "calculated with the collars' bore";
        }
        SwitchDrillingOff();
    }
}

TEST_F(LagCalculator, AMeasuredLagRaisesTheWashoutUntilItIsReached)
{
    Drill(CalculatorExampleWell());
    RunCalculator({[](ui::Dialog& d) {
        d.SetText(D::kMeasuredLagMinutes, "30");
        // Leaving the box starts the search: 30 min is longer than the calculated 25.33, so the
        // washout is raised until the annulus holds about 30 x 9.5 = 285 bbl.
        d.Leave(D::kMeasuredLagMinutes);
        EXPECT_EQ(d.GetText(D::kLagMinutes), "30.00");
        d.Press(D::kSave);
        d.Press(ui::IDOK);
    }});
    EXPECT_TRUE(boxes_.Boxes().empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_FLOAT_EQ(Clock().lagTime, 30) << "the measured lag saved is the one in use";
    const LAGTABLE saved = SavedLag();
    LAGTABLE below = saved;
    // One search step less must fall short of 30 min, otherwise the saved washout would be larger
    // than needed.
    below.washout -= 0.001f;
    EXPECT_GE(CalculateLag(saved, 5000).lagMinutes, 30.0f);
    EXPECT_LT(CalculateLag(below, 5000).lagMinutes, 30.0f) << "the smallest step that reaches 30";
    EXPECT_GE(saved.lagMinutes, 30.0f);
    // A stroke moves 0.1 x 0.95 = 0.095 bbl, so some 285 bbl take about 3000 strokes.
    EXPECT_NEAR(saved.lagStrokes, saved.annularVolume / 0.095f, 0.5f);
    EXPECT_EQ(saved.pumpOnHole[0], 1);
    EXPECT_EQ(saved.pumpOnHole[1], 0);
    ASSERT_FALSE(rig_.store.savedLagTables.empty());
    // Compared byte for byte, so a field changed between writing the file and passing on the table
    // would be noticed.
    EXPECT_EQ(std::memcmp(&saved, &rig_.store.savedLagTables.back(), sizeof saved), 0)
        << "the drilling state is told the saved copy";
}

TEST_F(LagCalculator, AnUnreachableLagStopsTheWashoutAtAHundredPercentAndSaysSo)
{
    Drill(CalculatorExampleWell());
    RunCalculator({[](ui::Dialog& d) {
        // 500 is the highest lag the box takes, so the text passes the range check and the search
        // itself has to give up.
        d.SetText(D::kMeasuredLagMinutes, "500");
        d.Leave(D::kMeasuredLagMinutes);
        EXPECT_EQ(d.GetText(D::kWashout), "100.00");
        d.Press(ui::IDOK);
    }});
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Washout");
    // rfind with a start of 0 can match just at the front, so this tests how the text begins and
    // leaves the rest of it open.
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind("A lag of 500.00 Min can not be reached", 0), 0u);
}

TEST_F(LagCalculator, MotorRevsPerGallonGoIntoTheExtendedRecordsOfTheInterval)
{
    Drill(CalculatorExampleWell(), 1100);
    std::vector<extRecord>& feet = rig_.peers.extRecords;
    // The well starts at 1000 ft and stands at 1100 ft, one record a foot with both ends counted,
    // which makes 101. Record i belongs to foot 1000 + i.
    feet.resize(101);
    ASSERT_EQ(rig_.store.ReadExtRecords(feet, rig_.store.dvxPath, 0, 101), 101);
    RunCalculator({[](ui::Dialog& d) {
                       d.SetText(D::kMotorRevsPerGallon, "0.3");
                       // Leaving the motor box opens the range dialog, which the second step
                       // answers. It offers the last 50 ft, 1050 to 1100.
                       d.Leave(D::kMotorRevsPerGallon);
                       d.Press(ui::IDOK);
                   },
                   [](ui::Dialog& range) {
                       EXPECT_EQ(range.GetText(RangeDlg::kStartEdit), "1050");
                       EXPECT_EQ(range.GetText(RangeDlg::kEndEdit), "1100");
                       range.SetText(RangeDlg::kStartEdit, "1060");
                       range.SetText(RangeDlg::kEndEdit, "1080");
                       range.Press(ui::IDOK);
                   }});
    // Caption 0 is the calculator's own.
    EXPECT_EQ(prompts_.Captions()[1], "Enter Interval To Store RevPerGal Values");
    const std::string dvx = sys::ReadWholeFile(DataFile("well.dvx")).value_or("");
    const auto revs = [&dvx](std::size_t i) {
        float value = 0;
        // Reads the float out of the raw bytes of the file by record and channel offset; memcpy
        // because such an offset need not be aligned for a float.
        std::memcpy(&value, dvx.data() + i * sizeof(extRecord) + ext_channel::kMotorRevsPerGallon,
                    sizeof value);
        return value;
    };
    // The interval 1060 to 1080 fills records 60 to 79. The start foot is included and the end
    // foot is not, so 59 and 80 stay at 0.
    EXPECT_EQ(revs(59), 0);
    EXPECT_EQ(revs(60), 0.3f);
    EXPECT_EQ(revs(79), 0.3f);
    EXPECT_EQ(revs(80), 0);
    EXPECT_EQ(SavedLag().motorRevsPerGallon, 0.3f);
}

TEST_F(LagCalculator, APumpRunningOffTheHoleIsAskedAboutBeforeLagByStrokes)
{
    for (const int answer : {ui::IDCANCEL, ui::IDOK}) {
        SCOPED_TRACE(answer);
        Drill(CalculatorExampleWell());
        rig_.acquisition.witsLink = std::make_unique<Wits>(rig_.acquisition);
        // The WITS record shows both pumps running, while the lag data has pump 1 alone on the
        // hole; pump 2's 45 strokes are what brings up the question.
        Drilling().witsRecord.pumpSpm[0] = 100;
        Drilling().witsRecord.pumpSpm[1] = 45;
        boxes_.Clear();
        // The answer is set before the dialog runs, because the question comes up in the middle of
        // the step.
        boxes_.Answer(answer);
        bool checked = false;
        RunCalculator({[&](ui::Dialog& d) {
            ASSERT_TRUE(d.IsEnabled(D::kLagByStrokes));
            d.Press(D::kLagByStrokes);
            checked = d.IsChecked(D::kLagByStrokes);
            d.Press(ui::IDOK);
        }});
        ASSERT_FALSE(boxes_.Boxes().empty());
        EXPECT_EQ(boxes_.Boxes()[0].caption, "Update Pump Info");
        EXPECT_EQ(boxes_.Boxes()[0].text.rfind("PUMP 2 IS RUNNING BUT IS NOT CHECKED AS ON THE HOLE\n",
                                               0),
                  0u);
        const bool on = answer == ui::IDOK;
        EXPECT_EQ(checked, on);
        // Cancel has to leave nothing behind: no check mark, no stroke counter and no strokes
        // taken from WITS.
        EXPECT_EQ(Clock().strokes != nullptr, on);
        EXPECT_EQ(rig_.acquisition.strokesFromWits, on ? 1 : 0);
        // The link holds on to the acquisition and is taken down before drilling ends, so the next
        // answer starts without link or well.
        rig_.acquisition.witsLink.reset();
        SwitchDrillingOff();
    }
}

TEST_F(LagCalculator, CheckingLagUsingStrokesKeepsARunningGamePortCounter)
{
    Drill(CalculatorExampleWell());
    rig_.SetSiteProfile(15);
    // The counter runs before the dialog opens, so checking the box must keep it and not put
    // another in its place.
    ASSERT_EQ(Clock().SetStrokeCounter(true), 1);
    RunCalculator({[](ui::Dialog& d) {
        EXPECT_FALSE(d.IsChecked(D::kLagByStrokes)) << "it opens unchecked without a WITS link";
        d.Press(D::kLagByStrokes);
        EXPECT_TRUE(d.IsChecked(D::kLagByStrokes));
        d.Press(D::kCounter);
        EXPECT_EQ(d.GetText(D::kCounter), "Stop Counter");
        d.Press(ui::IDOK);
    }});
    ASSERT_NE(Clock().strokes, nullptr);
    // Set by the dialog's counter button and still on after Close: the count goes on without the
    // dialog.
    EXPECT_TRUE(Clock().strokes->bottomsUpCounting);
}

TEST_F(LagCalculator, TheHelpDocumentsOpenAfterASave)
{
    Drill(CalculatorExampleWell());
    // Points the installation at a folder without help documents, so the first button finds
    // nothing, names the path it tried and leaves the calculator open.
    rig_.installation.installationFolder = DataFile("install/");
    RunCalculator({[](ui::Dialog& d) {
        d.Press(D::kPumpHelp);
        EXPECT_FALSE(d.Ended());
        d.Press(ui::IDOK);
    }});
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "File Not Found");
    EXPECT_EQ(boxes_.Boxes()[0].text, DataFile("install/Help/lag-pump-help.pdf"));

    // The command for opening documents is replaced with true, which does nothing and succeeds, so
    // no viewer starts during the test.
    ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                    "true"));
    ASSERT_TRUE(sys::CreateFolders(DataFile("install/Help")));
    ASSERT_TRUE(sys::ReplaceFile(DataFile("install/Help/lag-WASHOUT-HELP.pdf"), "%PDF"));
    boxes_.Clear();
    RunCalculator({[](ui::Dialog& d) {
        d.SetText(D::kMudWeight, "12.5");
        d.Press(D::kWashoutHelp);
        // This step presses no closing button; the help button itself has to end the dialog, or
        // the run would not finish as expected.
        EXPECT_TRUE(d.Ended()) << "the calculator closes for the document";
    }});
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "SAVE CHANGES");
    // The mud weight was typed but not saved by hand, so its presence in the file shows that the
    // help button went through a save.
    EXPECT_EQ(SavedLag().mudWeight, 12.5f) << "saved before the document opens";
}

} // namespace
