// The record-entry session: refusals, the start depth and its range, the view it sets, the
// write-back on Done and the journal lines, scripted through the dialog host.
#include <cstring>

#include "entry/EntryFixture.h"
#include "drilling/Driller.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Runs the window's entry commands end to end against a well file whose records lie two feet apart
// from kStart, 1000, to kEnd, 3000. A test first queues steps on the dialog host, usually an
// answer to the start prompt and then a step for the entry dialog, and then calls the command,
// which uses the steps up in that order. State that the session sets up for the open dialog, such
// as editRecords and the view top, is copied into locals inside a step, while the file, the
// journal and the message boxes are checked after the command returns.
class SessionTest : public EntryTest {};

// The prompt stays open over a refused start, with what was typed, so that the refusal stands
// beside the prompt it is about.
TEST_F(SessionTest, AStartOutOfRangeIsAskedAgainWithTheTextKept)
{
    std::string secondPrompt;
    AnswerPrompt("1005");
    // This step works the same prompt as the one before it: three steps are queued, yet Captions
    // lists only two dialogs. Reading the edit before overwriting it is what shows that the
    // refused text was kept.
    dialogs.Script([&](ui::Dialog& d) {
        secondPrompt = d.GetText(ui::InputEditId);
        d.SetText(ui::InputEditId, "1500");
        d.Press(ui::IDOK);
    });
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    window.CmEnterRates();

    EXPECT_EQ(secondPrompt, "1005");
    // The bounds in the message are worked out from the file: 1010 is the file start plus 10 and
    // 3000 is the current depth. The text stands before the bar and the box's caption after it.
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Depth must be a whole number from 1010 to 3000|Invalid Entry"});
    EXPECT_EQ(dialogs.Captions(), (std::vector<std::string>{"Start Depth", "Enter Rates"}));
    EXPECT_EQ(dialogs.StepsLeft(), 0u);
}

// Cancelling the prompt ends the command before the session has begun, so no records are held and
// the journal stays empty. Cancelling the entry dialog itself is different, as that still leaves a
// closing line.
TEST_F(SessionTest, CancelAtThePromptLeavesScaleAndView)
{
    window.scaleMode = 3;
    window.windowTopDepth = 2200;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    window.CmEnterShows();

    EXPECT_EQ(window.scaleMode, 3);
    EXPECT_EQ(window.windowTopDepth, 2200);
    EXPECT_FALSE(window.entryDialogOpen);
    EXPECT_TRUE(window.editRecords.empty());
    EXPECT_EQ(Journal(), "");
}

TEST_F(SessionTest, DoneWritesBackExactlyTheRecordsReadAndJournalsOpenAndClose)
{
    // The bytes are taken before the command runs, so that the comparison below covers the whole
    // file and not just the records near the typed one.
    const std::string before = folder.ReadBytes("well.dvw");
    window.scaleMode = 2;
    window.windowTopDepth = 1400;
    AnswerPrompt("2990");
    // The two entries fill the two one-foot rates of a single record, and the two-foot rate is
    // their mean: (4 + 6) / 2 = 5.
    dialogs.Script([](ui::Dialog& d) {
        Enter(d, "4");
        Enter(d, "6");
        d.Press(ui::IDOK);
    });

    window.CmEnterRates();

    // The window ran from 2980 to TD: the first typed record is 2992, and nothing else changed.
    std::string expected = before;
    RECORD typed = FileRecord(2992);
    EXPECT_FLOAT_EQ(typed.drillRateShallowFoot, 4.0f);
    EXPECT_FLOAT_EQ(typed.drillRateDeepFoot, 6.0f);
    EXPECT_FLOAT_EQ(typed.drillRateTwoFoot, 5.0f);
    // Record 2992 has index (2992 - 1000) / 2 = 996. Patching just that record into the old bytes
    // makes the comparison fail on a change to any other record; inside the patched record, only
    // the three rates above are checked.
    std::memcpy(expected.data() + (2992 - kStart) / 2 * sizeof(RECORD), &typed, sizeof typed);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), expected);

    EXPECT_EQ(window.scaleMode, 2);
    EXPECT_EQ(window.windowTopDepth, 1400);
    EXPECT_FALSE(window.entryDialogOpen);
    EXPECT_TRUE(window.editRecords.empty());
    const std::string journal = Journal();
    EXPECT_NE(journal.find("Open ROP Edit at 3000 Edit Depth 2990  " + JournalTime()),
              std::string::npos);
    EXPECT_NE(journal.find("Close ROP Edit at 3000  " + JournalTime()), std::string::npos);
    // Both searches are known to succeed from the checks above, so comparing the positions tests
    // the order of the two lines.
    EXPECT_LT(journal.find("Open ROP"), journal.find("Close ROP"));
}

TEST_F(SessionTest, CancelInTheDialogWritesNothing)
{
    const std::string before = folder.ReadBytes("well.dvw");
    AnswerPrompt("1500");
    dialogs.Script([](ui::Dialog& d) {
        Enter(d, "4");
        Enter(d, "6");
        d.Press(ui::IDCANCEL);
    });

    window.CmEnterRates();

    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    // The session was opened, so it is journalled as closed even though its entries were dropped.
    EXPECT_NE(Journal().find("Close ROP Edit"), std::string::npos);
}

// The dialog works on records read when it opened, while the file can change under it. Done
// therefore has to put the typed rates into the file as it stands now; writing the old copies back
// would wipe out the gas at 2002 and the rate at 2010.
TEST_F(SessionTest, DoneKeepsWhatDrillingModeWroteIntoTheWindowMeanwhile)
{
    AnswerPrompt("2000");
    dialogs.Script([&](ui::Dialog& d) {
        Enter(d, "4");
        Enter(d, "6");
        // Drilling mode writes gas into the typed record and a rate into a record further down.
        auto records = FileRecords();
        // The gas goes into the very record being typed, index (2002 - 1000) / 2 = 501, so a
        // write-back of whole records would lose it. Record 2010, index 505, covers a record that
        // was not typed into.
        records[(2002 - kStart) / 2].totalGas = 55.0f;
        records[(2010 - kStart) / 2].drillRateShallowFoot = 9.0f;
        folder.WriteRecords<RECORD>("well.dvw", records);
        d.Press(ui::IDOK);
    });

    window.CmEnterRates();

    EXPECT_FLOAT_EQ(FileRecord(2002).drillRateTwoFoot, 5.0f);
    EXPECT_FLOAT_EQ(FileRecord(2002).totalGas, 55.0f);
    EXPECT_FLOAT_EQ(FileRecord(2010).drillRateShallowFoot, 9.0f);
}

// The view normally starts ten feet above the start depth, as 2990 gives 2980 in the write-back
// test. Here 1015 would give 1005, so the top is held at 1012 instead.
TEST_F(SessionTest, AStartNearTheFileStartHoldsTheViewTopAtFileStartPlus12)
{
    int32_t top = 0;
    int32_t firstRecord = 0;
    AnswerPrompt("1015");
    dialogs.Script([&](ui::Dialog& d) {
        top = window.windowTopDepth;
        // The first record must be read while the dialog is open, because editRecords is empty
        // again once the session ends.
        firstRecord = window.editRecords[0].depth;
        d.Press(ui::IDCANCEL);
    });

    window.CmEnterRates();

    EXPECT_EQ(top, kStart + 12);
    EXPECT_EQ(firstRecord, kStart + 12);
}

struct OneInchCase {
    const char* name;
    int scaleMode;
};

// Scale modes 3 and 4 must lead to the same lithology view, so one test body runs for both.
class LithologyAtOneInch : public SessionTest, public ::testing::WithParamInterface<OneInchCase> {};

TEST_P(LithologyAtOneInch, LowersTheStartToTenFeetAndShowsFiftyFeetAbove)
{
    window.scaleMode = GetParam().scaleMode;
    int scale = 0;
    int32_t top = 0;
    int32_t firstRecord = 0;
    std::string prompt;
    AnswerPrompt("1237");
    // The typed 1237 is lowered to 1230 and the view starts 50 feet above that, at 1180. The first
    // interval offered begins ten feet below the lowered start, at 1240.
    dialogs.Script([&](ui::Dialog& d) {
        scale = window.scaleMode;
        top = window.windowTopDepth;
        firstRecord = window.editRecords[0].depth;
        prompt = d.GetText(2002);
        d.Press(ui::IDCANCEL);
    });

    window.CmEnterLithology();

    EXPECT_EQ(scale, 3);
    EXPECT_EQ(top, 1180);
    EXPECT_EQ(firstRecord, 1180);
    EXPECT_EQ(prompt, "Enter lith for  1240 to  1250");
    // The session shows mode 3 whichever mode it started from, then gives the window its former
    // mode back. Only the case that starts in mode 4 can tell a restore from no change.
    EXPECT_EQ(window.scaleMode, GetParam().scaleMode);
    // The open line names the start as typed; the one-inch rows lower it afterwards.
    EXPECT_NE(Journal().find("Open LITH Edit at 3000 Edit Depth 1237  "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modes, LithologyAtOneInch,
                         ::testing::Values(OneInchCase{"OneInch", 3}, OneInchCase{"TwoInch", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// No prompt answer is queued, so the single step has to reach the entry dialog directly.
TEST_F(SessionTest, ADoubleClickPresetInsideTheFileSkipsThePrompt)
{
    window.presetStartDepth = true;
    window.rateClickDepth = 2000;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    window.CmEnterRates();

    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"Enter Rates"});
    // The preset serves one command only. Left set, it would make the next command skip its prompt
    // and start at the old click depth.
    EXPECT_FALSE(window.presetStartDepth);
}

struct PresetCase {
    const char* name;
    int32_t clickDepth;
};

// A preset that cannot be used is not an error: the command falls back to asking for the depth.
class PresetOutsideTheFile : public SessionTest,
                             public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetOutsideTheFile, IsIgnoredAndThePromptShown)
{
    window.presetStartDepth = true;
    window.rateClickDepth = GetParam().clickDepth;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    window.CmEnterRates();

    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"Start Depth"});
}

// The preset at kEnd is ignored, although 3000 typed at the rates prompt is accepted by the range
// test further down. The two checks have different upper bounds.
INSTANTIATE_TEST_SUITE_P(Depths, PresetOutsideTheFile,
                         ::testing::Values(PresetCase{"AboveTheFileStart", EntryTest::kStart - 2},
                                           PresetCase{"AtTheCurrentDepth", EntryTest::kEnd},
                                           PresetCase{"BelowTheCurrentDepth", EntryTest::kEnd + 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    bool lithology;
    const char* typed;
    bool accepted;
};

class StartRange : public SessionTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(StartRange, AcceptsTheCommandsDepths)
{
    const RangeCase& c = GetParam();
    AnswerPrompt(c.typed);
    // A refused start leaves the prompt open, so a Cancel is needed there to let the command
    // return.
    if (!c.accepted)
        dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    if (c.lithology)
        window.CmEnterLithology();
    else
        window.CmEnterRates();

    EXPECT_EQ(messages.Boxes().empty(), c.accepted);
    EXPECT_EQ(dialogs.Captions().back(), c.accepted ? (c.lithology ? "Enter Lithology" : "Enter Rates")
                                                    : "Start Depth");
}

// The cases sit on either side of each bound. Rates run from 1010 to 3000 inclusive, while
// lithology runs from 1050 to 2999, since it needs 50 feet above its start and may not begin at
// the current depth itself.
INSTANTIATE_TEST_SUITE_P(
    Depths, StartRange,
    ::testing::Values(RangeCase{"RatesAtTheCurrentDepth", false, "3000", true},
                      RangeCase{"RatesPastTheCurrentDepth", false, "3002", false},
                      RangeCase{"RatesAtFileStartPlus10", false, "1010", true},
                      RangeCase{"RatesAboveFileStartPlus10", false, "1009", false},
                      RangeCase{"NoDigitsReadAsZero", false, "abc", false},
                      RangeCase{"LithologyAtTheCurrentDepth", true, "3000", false},
                      RangeCase{"LithologyOneFootAboveIt", true, "2999", true},
                      RangeCase{"LithologyAtFileStartPlus50", true, "1050", true},
                      RangeCase{"LithologyAboveFileStartPlus50", true, "1049", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each obstacle is lifted before the next one is set, so that every refusal has a single cause. No
// steps are queued, as no dialog may open.
TEST_F(SessionTest, RefusesWhileTheTrackIsOffOrSomethingElseHoldsTheLog)
{
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 0));
    window.CmEnterRates();
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
    window.entryDialogOpen = true;
    window.CmEnterRates();
    window.entryDialogOpen = false;
    window.dragGasMode = true;
    window.CmEnterLithology();

    // Three refused commands leave only two boxes: the one made while an entry dialog is marked
    // open adds none.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Turn off custom tracks to enter rates|",
                                        "Press enter or escape to terminate drag gas function "
                                        "\nafter closing this dialog|Input Error"}));
    EXPECT_EQ(messages.Beeps(), 1);
    EXPECT_TRUE(dialogs.Captions().empty());
}

// Rates typed deeper than the lag depth are counted as they are entered, and Cancel has to take
// the count back along with the rates. Both entries fall in record 2002, well below the lag depth
// of 1200.
TEST_F(SessionTest, CancelledRatesLeaveNoChangesBelowTheLagDepth)
{
    window.acquisition.driller = std::make_unique<Driller>();
    window.acquisition.driller->lagDepth = 1200;
    float counted = 0;
    AnswerPrompt("2000");
    dialogs.Script([&](ui::Dialog& d) {
        Enter(d, "4");
        Enter(d, "6");
        // The count is read before Cancel; without it, the final 0 would also pass if nothing had
        // ever been counted.
        counted = window.rateChangesBelowLag;
        d.Press(ui::IDCANCEL);
    });

    window.CmEnterRates();

    EXPECT_FLOAT_EQ(counted, 2.0f);
    EXPECT_FLOAT_EQ(window.rateChangesBelowLag, 0.0f);
}

// The gas entry count belongs to the well's own settings: it is read from byte 36 there and
// only that value goes back; a well without its own settings file gets none written.
TEST_F(SessionTest, TheGasEntryCountComesFromAndGoesToTheWellsOwnSettings)
{
    WELLSETTINGS own{};
    own.gasEntryValue = 3;
    own.sandShaleOnly = 1;
    folder.WriteRecords<WELLSETTINGS>("well.cfg", std::span<const WELLSETTINGS>(&own, 1));
    WELLSETTINGS office{};
    // The office default differs from the well's own 3, so if the session took its count from the
    // wrong file, a 5 would turn up in well.cfg and the byte comparison would fail.
    office.gasEntryValue = 5;
    data.WriteRecords<WELLSETTINGS>("default.cfg", std::span<const WELLSETTINGS>(&office, 1));
    AnswerPrompt("2000");
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

    window.CmEnterGas();

    const auto written = folder.ReadRecords<WELLSETTINGS>("well.cfg");
    ASSERT_EQ(written.size(), 1u);
    // Comparing the whole record also covers sandShaleOnly, which was set so that writing a fresh
    // settings record with just the gas count would be noticed.
    EXPECT_EQ(std::memcmp(&written[0], &own, sizeof own), 0);
    EXPECT_EQ(data.ReadRecords<WELLSETTINGS>("default.cfg")[0].gasEntryValue, 5);
    EXPECT_FALSE(window.gasEditOpen);
}

TEST_F(SessionTest, AWellWithoutSettingsGetsNoneWrittenByTheGasEntry)
{
    AnswerPrompt("2000");
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    window.CmEnterGas();
    EXPECT_FALSE(folder.Exists("well.cfg"));
}

} // namespace
