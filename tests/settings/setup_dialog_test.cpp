// The Lines and Scales command on a well opened for real: the boxes each site profile, mode
// and link offer, what the close check writes into the settings file, and Cancel.
#include <cstring>
#include <map>

#include "SetupFixture.h"
#include "support/PackedValue.h"

namespace {

using SU = SetupDlg;

// A field of the settings file's bytes, by offset and width (1 or 4).
int32_t SetupStoredField(const std::string& bytes, std::size_t offset, std::size_t width)
{
    // Going through uint8_t keeps a byte such as 0xFF at 255 where a signed char would give -1.
    // The four-byte branch copies with memcpy because offsets like 3659 are not aligned, and it
    // needs the whole field to lie inside the bytes.
    if (width == 1)
        return static_cast<uint8_t>(bytes.at(offset));
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The 32-bit fields among the offsets the cases name; the others are bytes.
std::size_t SetupFieldWidth(std::size_t offset)
{
    // A new four-byte offset named in a case must be added here too. Otherwise a single byte of it
    // is compared: on a little-endian machine a stored 300 would read as 44.
    for (std::size_t wide : {86u, 3659u, 3943u, 3966u, 4556u})
        if (offset == wide)
            return 4;
    return 1;
}

// Carries its own width because the loop over the drilling fields reads them without asking
// SetupFieldWidth.
struct SetupField {
    std::size_t offset;
    std::size_t width;
};

// The options the close check stores only in drilling mode.
constexpr SetupField kSetupDrillingFields[] = {
    {86, 4},   {3659, 4}, {3943, 4}, {3966, 4}, {3977, 1}, {4566, 1}, {4568, 1}, {4671, 1},
    {4676, 1}, {4681, 1}, {4767, 1}, {4768, 1}, {4777, 1}, {5002, 1}, {5021, 1},
};

// Every drilling option on in the file, the delay 7 s, the slide RPM 33; the send boxes off.
WELLSETTINGS SetupDrillingOptionsOn(uint16_t profile)
{
    // The boxes for sending the configuration and colour files stay 0 because the struct starts
    // zeroed.
    WELLSETTINGS s{};
    s.scaleMode = 1;
    s.siteProfile = profile;
    // The delay of 7 here and the slide RPM of 33 below differ from the 12 and 45 typed later, so
    // the stored number tells whether the file's value was kept or replaced.
    s.depthSwitchDelay = 7;
    s.markLagDepth = 1;
    s.useWitsDepth = 1;
    s.slideRpmThreshold = 33;
    s.useWitsGas = 1;
    s.unmannedMode = 1;
    s.sendTotalGasToEdr = 1;
    s.memoOnConnectionClick = 1;
    s.witsDepthFromDongle = 1;
    s.disableAutoSlide = 1;
    s.sendLithologyToEdr = 1;
    s.airDrilling = 1;
    s.downtimeOnZeroPumpPressure = 1;
    s.sendChromatographToEdr = 1;
    s.sendXrfToEdr = 1;
    s.shaleOnLeft = 1;
    s.maxWobScale = 100;
    return s;
}

// The user unchecks every box that stores a drilling or send option and types a delay of 12 s
// and a slide RPM of 45, then saves.
void UncheckAllAndSave(ui::Dialog& d)
{
    // Goes by control id and does not ask whether a box is shown. Hidden ones are changed too, and
    // the cases then tell which of the changes may reach the file.
    for (int id : {SU::kMarkLagDepth, SU::kUseWitsDepth, SU::kUseWitsGas, SU::kUnmanned,
                   SU::kSendTotalGasToEdr, SU::kMemoOnConnClick, SU::kDepthFromDongle,
                   SU::kDisableAutoSlide, SU::kSendLithToEdr, SU::kAirDrilling,
                   SU::kDowntimeOnZeroPp, SU::kSendChromatToEdr, SU::kSendXrfToEdr,
                   SU::kSendConfigFile, SU::kSendHorzConfigFile, SU::kSendColourFile})
        d.Check(id, false);
    d.SetText(SU::kDelay, "12");
    d.SetText(SU::kMaxRpm, "45");
    d.Press(ui::IDOK);
}

// The two lists name the controls a case cares about; a control in neither list is not checked.
struct SetupCase {
    const char* name;
    uint16_t profile;
    bool drilling;
    bool witsLink;
    std::vector<int> shown;
    std::vector<int> hidden;
    // Offsets whose stored value the case names; the drilling fields not named keep the file's.
    std::map<std::size_t, int32_t> stored;
};

class SetupDialogTest : public SetupFixture {};

// The link matters only in drilling mode here: witsLink is handed to StartDrilling, which the
// office cases do not call.
TEST_F(SetupDialogTest, BoxesShownAndOffsetsStoredByProfileModeAndLink)
{
    // Some expected values go against what the user did. Under profile 110 the three send options
    // are stored as 1 although their boxes were unchecked, and under profile 2 offset 3954 must be
    // 0 although the file starts with shale on the left. Drilling without a link, the RPM box is
    // hidden, yet the typed 45 is stored.
    const SetupCase cases[] = {
        {"office desk", 1, false, false, {SU::kShaleOnLeft, SU::kSendConfigFile},
         {SU::kUnmanned, SU::kDelay, SU::kMarkLagDepth, SU::kUseWitsDepth, SU::kSendLithToEdr,
          SU::kStoreAllWits, SU::kMaxRpm, SU::kAutoDrill},
         {{4517, 0}, {4556, 0}, {4670, 0}}},
        {"profile 110 sends its files", 110, false, false, {},
         {SU::kDelay}, {{4517, 1}, {4556, 1}, {4670, 1}}},
        {"profile 2 keeps shale off the left", 2, false, false, {}, {SU::kShaleOnLeft},
         {{3954, 0}}},
        {"drilling without a link", 1, true, false,
         {SU::kDelay, SU::kDelayUpDown, SU::kMarkLagDepth, SU::kAutoDrill, SU::kDisableAutoSlide},
         {SU::kUseWitsDepth, SU::kSendLithToEdr, SU::kUnmanned, SU::kStoreAllWits,
          SU::kDowntimeOnZeroPp, SU::kMaxRpm},
         {{86, 12}, {3659, 0}, {3966, 45}, {4566, 0}, {4671, 0}, {4676, 0}, {4681, 0},
          {4768, 0}, {4777, 0}}},
        {"drilling with a WITS link", 1, true, true,
         {SU::kUseWitsDepth, SU::kSendLithToEdr, SU::kUnmanned, SU::kStoreAllWits, SU::kMaxRpm,
          SU::kSendChromatToEdr, SU::kDowntimeOnZeroPp},
         {SU::kSendXrfToEdr, SU::kDepthFromDongle},
         {{86, 12}, {3659, 0}, {3943, 0}, {3966, 45}, {3977, 0}, {4566, 0}, {4568, 1},
          {4671, 0}, {4676, 0}, {4681, 0}, {4767, 0}, {4768, 0}, {4777, 0}, {5002, 0}}},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.profile, SetupDrillingOptionsOn(c.profile));
        if (c.drilling)
            StartDrilling(c.witsLink);
        // Taken after the opening and the start of drilling, so that whatever those two write does
        // not count as a change made by the dialog.
        const std::string before = SettingsBytes();

        // Visibility is checked inside the step, while the dialog is up and before the helper
        // saves and ends it.
        RunSetup({[&c](ui::Dialog& d) {
            EXPECT_EQ(d.Caption(), "DREVANO SETUP");
            for (int id : c.shown)
                EXPECT_TRUE(d.IsVisible(id)) << "control " << id;
            for (int id : c.hidden)
                EXPECT_FALSE(d.IsVisible(id)) << "control " << id;
            UncheckAllAndSave(d);
        }});

        const std::string after = SettingsBytes();
        // Stops here on a wrong size, because the reads below use fixed offsets into these bytes.
        ASSERT_EQ(after.size(), 5269u);
        for (const auto& [offset, value] : c.stored)
            EXPECT_EQ(SetupStoredField(after, offset, SetupFieldWidth(offset)), value)
                << "offset " << offset;
        // Catches options stored when they should not be. In the office cases none of the fifteen
        // offsets is named, so all must match the bytes from before: the delay at offset 86 keeps
        // its value although 12 was typed.
        for (const SetupField& field : kSetupDrillingFields) {
            if (c.stored.contains(field.offset))
                continue;
            EXPECT_EQ(SetupStoredField(after, field.offset, field.width),
                      SetupStoredField(before, field.offset, field.width))
                << "offset " << field.offset;
        }
        // The next case opens the same well under other settings, so this window has to go first.
        window.reset();
    }
}

TEST_F(SetupDialogTest, CancelLeavesTheSettingsFileAsItWas)
{
    Open(1, SetupDrillingOptionsOn(1));
    // With drilling and a link on, a wrong save would have the most options to write.
    StartDrilling(true);
    const std::string before = SettingsBytes();

    RunSetup({[](ui::Dialog& d) {
        // One change to a drilling option and one to the scale, so both kinds would show in the
        // file if Cancel stored anything.
        d.Check(SU::kMarkLagDepth, false);
        d.Check(SU::kTwoFoot);
        d.Press(ui::IDCANCEL);
    }});

    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(SetupDialogTest, AScaleModeOutOfRangeShowsOneFootAndIsStoredAsOne)
{
    WELLSETTINGS settings = SetupDrillingOptionsOn(1);
    // The valid modes are 1 to 4.
    settings.scaleMode = 7;
    Open(1, settings);
    // Written again after the opening, so the 7 is on disk when the command starts, whatever the
    // opening made of it.
    temp_.WriteRecords<WELLSETTINGS>("wells/w.cfg", std::span<const WELLSETTINGS>(&settings, 1));

    RunSetup({[](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(SU::kOneFoot), "One Foot ( 5 in./100ft )");
        EXPECT_TRUE(d.IsChecked(SU::kOneFoot));
        // Nothing is changed before OK, so the 1 found in the file comes from the radio button the
        // dialog fell back to.
        d.Press(ui::IDOK);
    }});

    EXPECT_EQ(Value(StoredSettings().scaleMode), 1);
}

TEST_F(SetupDialogTest, EachScaleRadioComesBackAsTheModeItShowed)
{
    // No control is touched, so the stored mode has to make the full trip from the file to a radio
    // button and back.
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        WELLSETTINGS settings = SetupDrillingOptionsOn(1);
        settings.scaleMode = mode;
        Open(1, settings);
        RunSetup({[](ui::Dialog& d) { d.Press(ui::IDOK); }});
        EXPECT_EQ(Value(StoredSettings().scaleMode), mode);
        window.reset();
    }
}

// The WOB curve and its scale's label read the one full scale the log takes from the setup: a
// "Max WOB Scale" below 1 is the standard 100 klb for both from the first page on, while the
// settings file keeps what was typed.
TEST_F(SetupDialogTest, AMaxWobScaleBelowOneIsTheStandardHundredOnTheLog)
{
    // The expected file value is not listed, because it is the typed number itself.
    const struct {
        const char* typed;
        int32_t onTheLog;
    } cases[] = {{"0", 100}, {"1", 1}, {"250", 250}, {"1000", 1000}};
    // One window serves the four cases in turn, so every run after the first starts from the scale
    // saved before it.
    Open(1, SetupDrillingOptionsOn(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RunSetup({[&c](ui::Dialog& d) {
            d.SetText(SU::kMaxWobScale, c.typed);
            d.Press(ui::IDOK);
        }});
        // For a typed "0" the log uses 100 while the file holds 0; from 1 upward the two agree,
        // with 1 as the lowest value taken as it is.
        EXPECT_EQ(window->Options().wobFullScale, c.onTheLog);
        EXPECT_EQ(Value(StoredSettings().maxWobScale), std::stoi(c.typed));
    }
}

TEST_F(SetupDialogTest, PercentGasNeedsValidTestGasValues)
{
    Open(1, SetupDrillingOptionsOn(1));
    // No C1 test factor in the last record: the saved test gas is not usable.
    std::vector<RECORD> records = StoredRecords();
    // The saved test gas is judged by the last record, so the zero goes there and the records go
    // back to disk.
    records.back().gasTestFactors[0] = 0;
    temp_.WriteRecords<RECORD>("wells/w.dvw", records);
    // The window's own flag must be off as well, or it would vouch for the test gas despite the
    // record.
    window->acquisition.testGasValid = false;

    RunSetup({[](ui::Dialog& d) {
        // The button stays enabled even without usable test gas: the refusal comes at the press,
        // with a message.
        EXPECT_TRUE(d.IsEnabled(SU::kPercent));
        EXPECT_FALSE(d.IsChecked(SU::kPercent));
        d.Press(SU::kPercent);
        // The press is undone and the choice falls back to units, so the pair is not left without
        // a selection.
        EXPECT_FALSE(d.IsChecked(SU::kPercent));
        EXPECT_TRUE(d.IsChecked(SU::kUnits));
        d.Press(ui::IDOK);
    }});

    // One box in all: the OK after the refused press must not complain a second time.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Invalid test gas values\nGo To Setup..TestGas Values\nto "
                                      "enter units for 1% gases,\nC1 thru Nc5");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Data Error");
    EXPECT_EQ(Value(StoredSettings().chromatographPercent), 0);
}

TEST_F(SetupDialogTest, PercentModeStoresLogarithmicGasScales)
{
    Open(1, SetupDrillingOptionsOn(1));
    // The flag alone makes percent available here; the records are left as they are.
    window->acquisition.testGasValid = true;

    RunSetup({[](ui::Dialog& d) {
        d.Press(SU::kPercent);
        EXPECT_TRUE(d.IsChecked(SU::kPercent));
        EXPECT_TRUE(d.IsVisible(SU::kTotalGasAsPercent));
        // Unchecking this has no lasting effect in percent mode: the save stores logarithmic gas
        // scales as 1 all the same, and the log's option follows.
        d.Check(SU::kLogGasScales, false);
        d.Press(ui::IDOK);
    }});

    EXPECT_TRUE(boxes_.Boxes().empty());
    const WELLSETTINGS stored = StoredSettings();
    EXPECT_EQ(Value(stored.chromatographPercent), 1);
    EXPECT_EQ(Value(stored.logarithmicGasScales), 1);
    EXPECT_TRUE(window->Options().gasLogScale);
}

TEST_F(SetupDialogTest, UpDownsWrapAtTheEndsOfTheirRanges)
{
    Open(1, SetupDrillingOptionsOn(1));
    // The delay box belongs to drilling mode, so drilling has to run before its arrows can be
    // tried.
    StartDrilling(false);
    // Set in the window's memory, as a known start for the highlight steps below.
    window->wellSettings.rateHighlightBelow = 0.0f;

    RunSetup({[](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(SU::kDelay), "7");
        // Starts the arrow at the bottom of its range, so one step down goes round to the top,
        // 300.
        d.SetUpDownPosition(SU::kDelayUpDown, 0);
        d.StepUpDown(SU::kDelayUpDown, -1);
        EXPECT_EQ(d.GetText(SU::kDelay), "300");
        // A step up from 300 leaves 300 in the box, and this is the value the OK below saves.
        d.StepUpDown(SU::kDelayUpDown, +1);
        EXPECT_EQ(d.GetText(SU::kDelay), "300");

        // One step of this arrow is worth 10, so up and down again ends where it began.
        EXPECT_EQ(d.GetText(SU::kHighlight), "0.0");
        d.StepUpDown(SU::kHighlightUpDown, +1);
        EXPECT_EQ(d.GetText(SU::kHighlight), "10.0");
        d.StepUpDown(SU::kHighlightUpDown, -1);
        EXPECT_EQ(d.GetText(SU::kHighlight), "0.0");
        d.Press(ui::IDOK);
    }});

    // The delay must reach the running driller as well as the file, or it would not count until
    // the well was opened again.
    EXPECT_EQ(window->acquisition.driller->antiBounceSeconds, 300);
    EXPECT_EQ(Value(StoredSettings().depthSwitchDelay), 300);
}

TEST_F(SetupDialogTest, ExportNotesAndSmoothMsDataEndTheSetupWithoutStoringABox)
{
    for (int button : {SU::kExportNotes, SU::kSmoothMsData}) {
        SCOPED_TRACE(button);
        Open(15, SetupDrillingOptionsOn(15));
        temp_.WriteBytes("wells/w.fit", std::string(622, '\0'));
        // Compared after the run, so a box stored by mistake would show as a changed byte.
        const std::string before = SettingsBytes();
        // The step captures the button by value, since it runs from the vector inside RunSetup.
        std::vector<ui::ScriptedDialogHost::Step> steps = {[button](ui::Dialog& d) {
            EXPECT_TRUE(d.IsVisible(button));
            // Two boxes are changed first, so that there is something the dialog could store
            // wrongly.
            d.Check(SU::kTopsLine, true);
            d.Check(SU::kSendTopsFile, true);
            d.Press(button);
            // The button itself ends the dialog, with the result of a Cancel, though Cancel was
            // not pressed.
            EXPECT_TRUE(d.Ended());
            EXPECT_EQ(d.Result(), ui::IDCANCEL);
        }};
        // Smoothing asks its interval first; the user cancels it.
        if (button == SU::kSmoothMsData)
            steps.insert(steps.begin() + 1, [](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
        // The notes button runs with one step. Smoothing has two, the second being the Cancel of
        // the interval dialog that opens during the press.
        RunSetup(std::move(steps));
        EXPECT_EQ(SettingsBytes(), before);
        window.reset();
        // Messages from this pass must not stay behind for the next.
        boxes_.Clear();
    }
}

TEST_F(SetupDialogTest, AutoDrillTakesItsRateUnlessTheDepthComesFromWits)
{
    Open(1, SetupDrillingOptionsOn(1));
    StartDrilling(false);
    RunSetup({[](ui::Dialog& d) {
        EXPECT_TRUE(d.IsVisible(SU::kAutoDrill));
        d.Check(SU::kAutoDrill, true);
        d.SetText(SU::kAutoDrillRate, "2.5");
        d.Press(ui::IDOK);
    }});
    // Both the switch and the rate go to the running driller, in minutes per foot.
    EXPECT_TRUE(window->acquisition.driller->autoDrill);
    EXPECT_FLOAT_EQ(window->acquisition.driller->autoDrillMinutesPerFoot, 2.5f);

    // The dialog reads its start from the driller and shows the rate with two decimals, so the
    // typed 2.5 comes back as 2.50.
    RunSetup({[](ui::Dialog& d) {
        EXPECT_TRUE(d.IsChecked(SU::kAutoDrill));
        EXPECT_EQ(d.GetText(SU::kAutoDrillRate), "2.50");
        d.Check(SU::kAutoDrill, false);
        d.Press(ui::IDOK);
    }});
    EXPECT_FALSE(window->acquisition.driller->autoDrill);
    // Switching off also clears the rate, so the old 2.5 does not linger.
    EXPECT_EQ(window->acquisition.driller->autoDrillMinutesPerFoot, 0.0f);

    // Sets up by hand a state in which auto drill is on while the depth comes from WITS. Both the
    // link and useWitsDepth are set for this.
    window->acquisition.driller->autoDrill = true;
    window->acquisition.driller->autoDrillMinutesPerFoot = 3;
    window->acquisition.witsLink = std::make_unique<Wits>(*window);
    window->acquisition.useWitsDepth = 1;
    RunSetup({[](ui::Dialog& d) {
        EXPECT_FALSE(d.IsChecked(SU::kAutoDrill));
        EXPECT_FALSE(d.IsEnabled(SU::kAutoDrill));
        EXPECT_EQ(d.GetText(SU::kAutoDrillRate), "");
        d.Press(ui::IDCANCEL);
    }});
    // Auto drill went off although the dialog was cancelled, so opening the setup in this state is
    // enough to stop it.
    EXPECT_FALSE(window->acquisition.driller->autoDrill);
}

TEST_F(SetupDialogTest, TheStatusToolbarFollowsWhereTheDepthComesFrom)
{
    struct ToolbarCase {
        bool witsLink;
        bool useWitsDepth;
        bool toolbar;
    };
    // The toolbar goes away only when there is a link and the depth is taken from it. A link that
    // is not used for depth leaves it in place.
    for (const ToolbarCase c : {ToolbarCase{true, true, false}, ToolbarCase{true, false, true},
                                ToolbarCase{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.witsLink << c.useWitsDepth);
        WELLSETTINGS settings = SetupDrillingOptionsOn(1);
        // The dongle is another source of depth. It is off in the file and unchecked in the
        // dialog, so the outcome rests on WITS alone.
        settings.witsDepthFromDongle = 0;
        Open(1, settings);
        StartDrilling(c.witsLink);
        RunSetup({[&c](ui::Dialog& d) {
            d.Check(SU::kDepthFromDongle, false);
            d.Check(SU::kUseWitsDepth, c.useWitsDepth);
            d.Check(SU::kUnmanned, false);
            d.Press(ui::IDOK);
        }});
        // The toolbar is tested for existence, which needs the explicit conversion to bool.
        EXPECT_EQ(static_cast<bool>(window->acquisition.driller->toolbar), c.toolbar);
        // Closes the well before the next case opens it with its own link.
        window.reset();
    }
}

} // namespace

namespace {

// Under site profile 25 an opening may bring its four curve tracks; saving the setup leaves
// them for the log the setup laid out, cancelling changes nothing.
TEST_F(SetupDialogTest, SaveAndCloseLeavesTheFourCurveTracksAndCancelKeepsThem)
{
    // The two buttons run on separate openings, so the save cannot affect what the cancel case
    // finds.
    for (const int button : {ui::IDCANCEL, ui::IDOK}) {
        WELLSETTINGS settings = SetupDrillingOptionsOn(25);
        settings.profile25Variant = 1;
        Open(25, settings);
        // If the opening did not take the variant over, the 1 expected after Cancel would prove
        // nothing.
        ASSERT_EQ(window->openedSettings.profile25Variant, 1);

        RunSetup({[button](ui::Dialog& d) { d.Press(button); }});

        // Save clears the variant in the copy the window opened with and Cancel leaves it at 1.
        // The settings file, checked next, holds 1 either way.
        EXPECT_EQ(window->openedSettings.profile25Variant, button == ui::IDOK ? 0 : 1) << button;
        EXPECT_EQ(Value(StoredSettings().profile25Variant), 1)
            << button << ": the well's settings keep it for the next opening";
    }
}

} // namespace
