/*
 * Runs AdjustFileDepth, which shifts a well's depths by one correction, and checks the files, the
 * window's depths and the message boxes. Passing 0 makes the method prompt, so those tests queue
 * an answer first; another value is taken as the correction itself. A refused entry brings a box
 * and a new prompt, so the refusal tests queue a cancel last. The refused and cancelled cases
 * answer 0 and leave the main file as it was.
 */
#include "DepthShiftFixture.h"

#include <gmock/gmock.h>

#include <memory>

#include "curves/elog/Curves.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class AdjustFileDepthTest : public DepthShiftTest {};

TEST_F(AdjustFileDepthTest, OneFootEitherWayOnlyRepairsTheFile)
{
    for (const char* answer : {"1", "-1"}) {
        // The well is written afresh for each answer, so the second pass does not start from the
        // first one's result.
        MakeWell(3100);
        Answer(answer);
        EXPECT_EQ(window.AdjustFileDepth(0), 1) << answer;
        EXPECT_EQ(WellRecords().front().depth, kStart) << answer;
        EXPECT_EQ(WellRecords().size(), 51u) << answer;
        EXPECT_EQ(window.startDepth, kStart) << answer;
        EXPECT_EQ(Depths<extRecord>("well.dvx").front(), kStart) << answer;
    }
}

TEST_F(AdjustFileDepthTest, AShiftThatWouldLeaveNoRecordKeepsTheWellAndItsCurves)
{
    MakeWell(3100);
    // A shift of -3200 would put 3000..3100 at -200..-100. It is past the ordinary limit of 500
    // feet, hence the developer switch, which raises the limit to 10000.
    window.developerSwitch = true;
    window.curves.Hold(std::make_shared<Curves>(window, window.PageGeometry()));
    EXPECT_EQ(window.AdjustFileDepth(-3200), 0);
    EXPECT_EQ(WellRecords().front().depth, kStart);
    EXPECT_NE(window.curves.get(), nullptr);
}

TEST_F(AdjustFileDepthTest, FifteenFeetBecomeFourteenAndDescriptionsReturnToTenFootDepths)
{
    std::vector<RECORD> records = MakeRecords(kStart, 3100);
    for (RECORD& record : records)
        SetFixedText(record.description2, "");
    SetFixedText(records[25].description2, "sh gy"); // 3050
    WriteWell(records);
    Answer("15");

    ASSERT_EQ(window.AdjustFileDepth(0), 1);

    // The odd foot is dropped to keep the records on even depths: 15 becomes 14. The description
    // at 3050 would ride along to 3064 but is put back on a ten-foot depth, 3060, which is record
    // 23 since 3014 + 2 * 23 = 3060.
    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), records.size());
    EXPECT_EQ(after.front().depth, 3014);
    EXPECT_EQ(after.back().depth, 3114);
    EXPECT_EQ(window.startDepth, 3014);
    EXPECT_EQ(window.currentDepth, 3114);
    EXPECT_EQ(FixedText(after[23].description2), "sh gy"); // 3060
    EXPECT_EQ(FixedText(after[25].description2), "");
    EXPECT_THAT(BoxTexts(), Contains(::testing::StartsWith("File Correction= 15 feet.")));
}

TEST_F(AdjustFileDepthTest, StartAboveFiftyFeetIsAskedAgain)
{
    WriteWell(MakeRecords(100, 200));
    const std::string before = folder.ReadBytes("well.dvw");
    // 100 - 60 is 40, under the floor of 50 feet.
    Answer("-60");
    Answer("");

    EXPECT_EQ(window.AdjustFileDepth(0), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Can not adust file  to less than 50 Ft");
    EXPECT_EQ(messages.Boxes()[0].caption, "Invalid Entry");
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

// Whatever is typed that is no correction the limit allows, the logger reads one rule, in the
// limit's own numbers, and is asked again; the well stays as it was.
TEST_F(AdjustFileDepthTest, AnythingButACorrectionWithinTheLimitIsToldTheLimitAndAskedAgain)
{
    struct Case {
        const char* typed;
        bool developer;
        const char* told;
    };
    const Case cases[] = {
        {"", false, "Correction max is -500 to +500 ft"},
        {"  ", false, "Correction max is -500 to +500 ft"},
        {"12ab", false, "Correction max is -500 to +500 ft"},
        {"ten", false, "Correction max is -500 to +500 ft"},
        {"1e300", false, "Correction max is -500 to +500 ft"},
        {"501", false, "Correction max is -500 to +500 ft"},
        {"-501", false, "Correction max is -500 to +500 ft"},
        {"2.5", false, "Correction max is -500 to +500 ft"},
        {"10001", true, "Correction max is -10000 to +10000 ft"},
    };
    // A start of 1000 keeps the 50-foot floor out of play: even -501 would leave the well at 499,
    // so the refusal must come from the limit.
    WriteWell(MakeRecords(1000, 1100));
    const std::string before = folder.ReadBytes("well.dvw");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window.developerSwitch = c.developer;
        messages.Clear();
        // Type and not Answer, since Answer would turn the empty case into a cancel.
        Type(c.typed);
        Answer("");
        EXPECT_EQ(window.AdjustFileDepth(0), 0);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text, c.told);
        EXPECT_EQ(messages.Boxes()[0].caption, "Invalid Entry");
        EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    }
}

TEST_F(AdjustFileDepthTest, ConfirmCancelledChangesNothing)
{
    MakeWell(3100);
    const std::string before = folder.ReadBytes("well.dvw");
    Answer("20");
    messages.Answer(ui::IDCANCEL);
    EXPECT_EQ(window.AdjustFileDepth(0), 0);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(AdjustFileDepthTest, PerFootFilesTopsMemosAndShowsMoveByTheCorrection)
{
    MakeWell(3100);
    AddCompanionsAt(3040, 3050, 3060);
    Answer("-20");

    ASSERT_EQ(window.AdjustFileDepth(0), 1);

    // Everything moves by the same 20 feet: the last per-foot record from 3099 to 3079, the memo
    // from 3040 to 3020, the top from 3050 to 3030.
    EXPECT_EQ(WellRecords().front().depth, 2980);
    EXPECT_EQ(Depths<extRecord>("well.dvx").front(), 2980);
    EXPECT_EQ(Depths<extRecord>("well.dvx").back(), 3079);
    EXPECT_EQ(Depths<FITRECORD>("well.fit").front(), 2980);
    EXPECT_EQ(MemoFileDepth(), 3020);
    EXPECT_EQ(TopFileDepth(), 3030);
    EXPECT_EQ(ShowInterval(), "3040 to 3050");
    EXPECT_THAT(BoxTexts(), Contains("You must close Drevano, and the restart from the desktop "
                                     "Icon\nFor all changes to be applied"));
}

} // namespace
