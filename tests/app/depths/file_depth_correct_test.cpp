/*
 * Runs CorrectFileDepth, which moves the end of a well to a new depth: a shallower one cuts
 * records off, a deeper one appends blank copies of the last. The first argument is the target
 * depth, or 0 to prompt for it; the second is true for an unattended correction, which runs
 * without asking and in these tests goes at most ten feet deeper. The tests compare the main file,
 * the window's current depth, the boxes and the journal. A result of 1 does not by itself mean
 * that the depth moved.
 */
#include "DepthShiftFixture.h"
#include "drilling/Driller.h"
#include "support/PackedValue.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class CorrectFileDepthTest : public DepthShiftTest {};

TEST_F(CorrectFileDepthTest, TheSameDepthReturnsAtOnceAndWritesNothing)
{
    MakeWell(5000);
    const std::string before = folder.ReadBytes("well.dvw");
    // Equal depths are settled before the confirmation box, so no answer is queued.
    EXPECT_EQ(window.CorrectFileDepth(5000, false), 1);
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(CorrectFileDepthTest, OneFootShallowerToAnEvenDepthOnlyMovesTheCurrentDepth)
{
    MakeWell(5000);
    // The current depth may stand one foot past the last record, which is at 5000 here. Going back
    // to 5000 therefore leaves nothing in the file to cut.
    window.currentDepth = 5001;
    const std::string before = folder.ReadBytes("well.dvw");
    messages.Answer(ui::IDOK);
    EXPECT_EQ(window.CorrectFileDepth(5000, false), 1);
    EXPECT_EQ(window.currentDepth, 5000);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(CorrectFileDepthTest, OneFootShallowerToAnOddDepthCutsTheLastRecord)
{
    MakeWell(5000);
    const std::size_t before = folder.ReadBytes("well.dvw").size();
    EXPECT_EQ(window.CorrectFileDepth(4999, false), 1);
    // Records lie on even depths, so ending at 4999 drops the one at 5000 and leaves 4998 as the
    // last; the current depth keeps the odd foot.
    EXPECT_EQ(folder.ReadBytes("well.dvw").size(), before - sizeof(RECORD));
    EXPECT_EQ(window.currentDepth, 4999);
    EXPECT_EQ(WellRecords().back().depth, 4998);
    // The per-foot files stop one foot short of the main file: 4999 is their last foot already.
    EXPECT_EQ(Depths<extRecord>("well.dvx").back(), 4999);
    EXPECT_EQ(Depths<FITRECORD>("well.fit").back(), 4999);
}

TEST_F(CorrectFileDepthTest, CancelledCutChangesNothing)
{
    MakeWell(5000);
    const std::string before = folder.ReadBytes("well.dvw");
    messages.Answer(ui::IDOK);     // "Changing depth from ..."
    messages.Answer(ui::IDCANCEL); // "You will permenantly lose ..."
    // Both boxes come before any write, so a cancel at the second must leave the file and the
    // current depth alone.
    EXPECT_EQ(window.CorrectFileDepth(4980, false), 0);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_EQ(window.currentDepth, 5000);
    EXPECT_THAT(messages.Boxes().at(1).text, HasSubstr("You will permenantly lose the data below 4980"));
}

TEST_F(CorrectFileDepthTest, UnattendedThirtyFeetDeeperAppendsTenFeetOfBlankCopies)
{
    std::vector<RECORD> records = MakeRecords(kStart, 5000);
    records.back().drillRateTwoFoot = 2.5f;
    WriteWell(records);
    folder.WriteRecords<extRecord>("well.dvx", PerFoot<extRecord>(kStart, 4999));
    window.firstPaintPending = false;
    constexpr uint32_t kShowColour = 0x00336699;
    // Set after the records are written, so an appended record that holds it took it from the
    // window and not from the copied record.
    window.depthFacts.cutColour = kShowColour;

    // Thirty feet are asked for and ten are given: five records two feet apart, 5002 to 5010.
    EXPECT_EQ(window.CorrectFileDepth(5030, true), 1);

    EXPECT_TRUE(messages.Boxes().empty());
    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), records.size() + 5);
    EXPECT_EQ(window.currentDepth, 5010);
    for (std::size_t i = 0; i < 5; ++i) {
        const RECORD& added = after[records.size() + i];
        EXPECT_EQ(added.depth, 5002 + 2 * static_cast<int32_t>(i));
        EXPECT_EQ(added.drillRateShallowFoot, 2.5f);
        EXPECT_EQ(added.drillRateDeepFoot, 2.5f);
        EXPECT_EQ(added.drillRateTwoFoot, 2.5f);
        EXPECT_EQ(FixedText(added.lithology), "100bl");
        EXPECT_EQ(added.mudWeightOut, -1.0f);
        EXPECT_EQ(added.mudWeightIn, -1.0f);
        EXPECT_EQ(Value(added.accessoryIndex), -1);
        EXPECT_EQ(added.totalGas, 0.0f);
        EXPECT_EQ(FixedText(added.note), "");
        EXPECT_EQ(Value(added.cutColour), kShowColour) << "the window's show colour";
    }
    EXPECT_GE(Depths<extRecord>("well.dvx").back(), 5009);
}

TEST_F(CorrectFileDepthTest, AppendedRecordsCarryNoMarkOrGasOfTheLastRecord)
{
    std::vector<RECORD> records = MakeRecords(kStart, 3100);
    // Set on the last record because that is the one copied; a plain copy would repeat both values
    // on the ten new records.
    records.back().rigEvent = 1; // a connection at the last foot logged
    records.back().nc5 = 12.0f;
    WriteWell(records);
    messages.Answer(ui::IDOK); // "Changing depth from 3100 to 3120"

    EXPECT_EQ(window.CorrectFileDepth(3120, false), 1);

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), records.size() + 10);
    EXPECT_EQ(Value(after[records.size() - 1].rigEvent), 1) << "the logged foot keeps its mark";
    for (std::size_t i = records.size(); i < after.size(); ++i) {
        EXPECT_EQ(Value(after[i].rigEvent), 0) << "record at " << after[i].depth;
        EXPECT_EQ(Value(after[i].nc5), 0.0f) << "record at " << after[i].depth;
    }
}

TEST_F(CorrectFileDepthTest, RefusalsAnswerZero)
{
    MakeWell(5000);
    window.depthCorrectionRunning = true;
    EXPECT_EQ(window.CorrectFileDepth(5010, true), 0);
    // Cleared so that the next refusal comes from the depth itself: 3040 is too near the start of
    // the well at 3000.
    window.depthCorrectionRunning = false;
    EXPECT_EQ(window.CorrectFileDepth(kStart + 40, true), 0);
    EXPECT_EQ(messages.Beeps(), 0);
}

// While an editor or a drag holds the well the correction only beeps; it answers 1.
TEST_F(CorrectFileDepthTest, AnEditStateBeepsAndAnswersOne)
{
    MakeWell(5000);
    const std::string before = folder.ReadBytes("well.dvw");
    window.noteDragActive = true;
    EXPECT_EQ(window.CorrectFileDepth(5010, true), 1);
    EXPECT_EQ(messages.Beeps(), 1);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_EQ(window.currentDepth, 5000);
}

TEST_F(CorrectFileDepthTest, AskedCorrectionsRefuseShallowerDepthsOutsideDrilling)
{
    MakeWell(5000);
    // 4990 is refused because it was typed with drilling mode off; passed as an argument, a
    // shallower depth is accepted, as in the cuts above.
    Answer("4990");
    Answer("");
    EXPECT_EQ(window.CorrectFileDepth(0, false), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Correction must be deeper\n than current depth");
}

TEST_F(CorrectFileDepthTest, TextThatIsNoWholeNumberIsAskedAgainNamingTheBox)
{
    MakeWell(5000);
    const std::string before = folder.ReadBytes("well.dvw");
    // 5010 alone would be a valid deeper depth, so the unchanged 5000 shows that the leading
    // digits are not used.
    Answer("5010ab");
    Answer("");
    EXPECT_EQ(window.CorrectFileDepth(0, false), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_THAT(messages.Boxes()[0].text, ::testing::StartsWith("Correct Depth must be"));
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_EQ(window.currentDepth, 5000);
}

TEST_F(CorrectFileDepthTest, DrillingCorrectionsAreJournalled)
{
    MakeWell(5000);
    window.drillingMode = true;
    // Unattended, so 5020 is held to ten feet and the closing line reads 5010, not the depth asked
    // for.
    window.CorrectFileDepth(5020, true);
    const std::string journal = folder.ReadBytes("dvdata.txt");
    // Drilling-mode journal lines are upper case.
    EXPECT_THAT(journal, HasSubstr("UNMANNED DEPTH CORRECTION AT  5000  "));
    EXPECT_THAT(journal, HasSubstr("CLOSE UNMANNED DEPTH CORRECTION AT  5010  "));
    EXPECT_TRUE(messages.Boxes().empty());
}

// A deeper correction the logger typed and confirmed while drilling is journalled as done; no
// box calls it an invalid entry, at any size past the journalled one.
TEST_F(CorrectFileDepthTest, ADrillingCorrectionThatWorkedIsNoInvalidEntry)
{
    for (const int32_t correction : {6, 20, 500}) {
        SCOPED_TRACE(correction);
        MakeWell(5000);
        messages.Clear();
        window.drillingMode = true;
        // Typed and confirmed, the correction is not held to ten feet: 500 reaches 5500 in one go.
        Answer(std::to_string(5000 + correction));
        messages.Answer(ui::IDOK); // "Changing depth from ..."
        EXPECT_EQ(window.CorrectFileDepth(0, false), 1);
        EXPECT_EQ(window.currentDepth, 5000 + correction);
        EXPECT_EQ(WellRecords().back().depth, 5000 + correction);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_THAT(messages.Boxes()[0].text, HasSubstr("Changing depth from 5000 to"));
        // The depth differs in each pass, so a line left by an earlier one cannot satisfy this.
        EXPECT_THAT(folder.ReadBytes("dvdata.txt"),
                    HasSubstr("CLOSE DEPTH CORRECTION AT  " + std::to_string(5000 + correction)));
    }
}

TEST_F(CorrectFileDepthTest, DrillingCorrectionsResetTheTenFootRateAndReloadThePerFootFiles)
{
    std::vector<RECORD> records = MakeRecords(kStart, 5000);
    records.back().drillRateTwoFoot = 2.5f;
    WriteWell(records);
    window.drillingMode = true;
    window.acquisition.driller = std::make_unique<Driller>();
    window.reloadWellData = false;
    EXPECT_EQ(window.CorrectFileDepth(5004, true), 1);
    EXPECT_EQ(window.acquisition.driller->tenFootMeanMinutes, 2.5f) << "the appended records' rate";
    EXPECT_TRUE(window.reloadWellData);

    // A cut takes the mean from the minutes of the last foot, and 1.0 when those are zero.
    const struct {
        float lastFootMinutes;
        float expected;
    } cuts[] = {{3.5f, 3.5f}, {0.0f, 1.0f}};
    for (const auto& c : cuts) {
        window.acquisition.lastFootMinutes = c.lastFootMinutes;
        // Each pass cuts three feet from wherever the one before left the current depth.
        EXPECT_EQ(window.CorrectFileDepth(window.currentDepth - 3, true), 1);
        EXPECT_EQ(window.acquisition.driller->tenFootMeanMinutes, c.expected) << c.lastFootMinutes;
    }
}

} // namespace
