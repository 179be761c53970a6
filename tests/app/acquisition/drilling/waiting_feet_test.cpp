// Drilled feet that wait because the well's main record file is read-only: File > Exit tells how
// many wait, for which file and why, and lets the logger stay; exited all the same, or ended by a
// crash, the feet are kept beside the well and the next drilling start writes them in once the
// files take writes, and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/acquisition/drilling/DrillingFixture.h"
#include "support/PackedValue.h"
#include "support/files/ChildRun.h"
#include "support/files/DiskOfItsOwn.h"
#include "support/files/ImmutableFile.h"
#include "support/files/Noise.h"
#include "wellfile/records/WaitingFeetFile.h"

namespace {

class WaitingFeet : public DrillingFixture {
protected:
    void SetUp() override
    {
        Open(MakeWell("well", WELLSETTINGS{}));
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        dvw_ = DataFile("well.dvw");
        kept_ = DataFile("well.feet");
        if (!SetImmutable(dvw_, true))
            GTEST_SKIP() << "the immutable attribute cannot be set here";
    }
    void TearDown() override { (void)SetImmutable(dvw_, false); }

    // Feet kEnd + 1 .. kEnd + count, the foot at depth d taken in d - kEnd + 60 seconds.
    void DrillFeet(int count)
    {
        for (int foot = 1; foot <= count; ++foot)
            DrillFoot(60 + window_->currentDepth + 1 - kEnd);
    }

    // Every foot from kEnd + 1 to `last` in both record files, each with its own drilling time.
    void ExpectFeetWrittenTo(int32_t last)
    {
        const auto records = ReadRecords<RECORD>("well.dvw");
        const auto feet = ReadRecords<extRecord>("well.dvx");
        ASSERT_GE(feet.size(), static_cast<std::size_t>(last - kStart + 1));
        for (int32_t depth = kEnd + 1; depth <= last; ++depth) {
            EXPECT_EQ(Value(feet[static_cast<std::size_t>(depth - kStart)].depth),
                      static_cast<float>(depth));
            if (depth % 2 != 0)
                continue;
            const auto index = static_cast<std::size_t>((depth - kStart) / 2);
            ASSERT_LT(index, records.size()) << depth;
            EXPECT_EQ(Value(records[index].depth), depth);
            EXPECT_FLOAT_EQ(Value(records[index].drillRateDeepFoot),
                            static_cast<float>(60 + depth - kEnd) / 60)
                << "the foot drilled at " << depth << ", not a blank";
        }
    }

    std::string dvw_;
    std::string kept_;
};

TEST_F(WaitingFeet, TheExitTellsThemAndTheLoggerMayStay)
{
    DrillFeet(5);
    boxes_.Clear();
    boxes_.Answer(ui::IDNO);

    EXPECT_FALSE(window_->CanClose());

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const auto& asked = boxes_.Boxes()[0];
    EXPECT_EQ(asked.caption, "Drilled Feet Waiting");
    EXPECT_EQ(asked.text.rfind("The 5 drilled feet (5001 to 5005 ft) wait to go into the well:\n",
                               0),
              0u)
        << asked.text;
    EXPECT_NE(asked.text.find(dvw_ + ": Operation not permitted\n\nThey are kept in\n" + kept_ +
                              "\n"),
              std::string::npos)
        << asked.text;
    EXPECT_EQ(asked.type & ui::MB_DEFBUTTON2, ui::MB_DEFBUTTON2) << "Enter stays";
    EXPECT_TRUE(window_->drillingMode) << "the logger stays, drilling on";
    DrillFeet(1);
    EXPECT_EQ(Drilling().Waiting().feet, 6);
}

// Where not even the file beside the well can be written (the disk is full), the exit says that
// exiting loses them.
TEST_F(WaitingFeet, OnAFullDiskTheExitSaysTheyWouldBeLost)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no file system can be mounted here";
    const std::optional<std::string> seen = RunOnDiskWithRoom(DataFile(""), 0, [&] {
        // The files' last pages take a few feet; the disk refuses the next one.
        while (!Drilling().FeetWait() && window_->currentDepth < kEnd + 40)
            DrillFeet(1);
        DrillFeet(1);
        boxes_.Clear();
        boxes_.Answer(ui::IDNO);
        const bool closed = window_->CanClose();
        return std::string(closed ? "closed\n" : "stayed\n") +
               (boxes_.Boxes().empty() ? "" : boxes_.Boxes()[0].text);
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->rfind("stayed\nThe 2 drilled feet (", 0), 0u) << *seen;
    EXPECT_NE(seen->find(" wait to go into the well:\ncannot write "), std::string::npos) << *seen;
    EXPECT_NE(seen->find("\n\nThey could not be kept beside the well:\ncannot write " + kept_ +
                         ": No space left on device\nExiting now loses them.\n\nExit all the "
                         "same?"),
              std::string::npos)
        << *seen;
}

TEST_F(WaitingFeet, ExitedAllTheSameTheNextStartWritesThemInOnceTheFilesTakeWrites)
{
    DrillFeet(5);
    boxes_.Answer(ui::IDYES);
    ASSERT_TRUE(window_->CanClose());
    std::string fault;
    const auto kept = ParseWaitingFeet(sys::ReadWholeFile(kept_).value_or(""), fault);
    ASSERT_TRUE(kept) << fault;
    EXPECT_EQ(kept->size(), 5u);

    // Still read-only: they wait first, and drilling goes on below them.
    StartAgain(dvw_);
    EXPECT_EQ(window_->currentDepth, kEnd + 4);
    EXPECT_TRUE(Drilling().FeetWait());
    DrillFeet(2);
    EXPECT_EQ(Drilling().Waiting().feet, 7);

    ASSERT_TRUE(SetImmutable(dvw_, false));
    DrillFeet(1);
    EXPECT_FALSE(Drilling().FeetWait());
    ExpectFeetWrittenTo(kEnd + 7);
    EXPECT_FALSE(sys::StampOf(kept_)) << "nothing is kept once the feet are in";
}

TEST_F(WaitingFeet, TheNextStartSaysTheyWereWrittenIn)
{
    DrillFeet(4);
    boxes_.Answer(ui::IDYES);
    ASSERT_TRUE(window_->CanClose());
    ASSERT_TRUE(SetImmutable(dvw_, false));
    boxes_.Clear();

    StartAgain(dvw_);

    EXPECT_FALSE(Drilling().FeetWait());
    EXPECT_EQ(window_->currentDepth, kEnd + 4);
    ExpectFeetWrittenTo(kEnd + 4);
    const auto& told = boxes_.Boxes();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().caption, "Drilled Feet");
    EXPECT_EQ(told.back().text, "The 4 drilled feet (5001 to 5004 ft) kept in " + kept_ +
                                    " by the last run were written into " + dvw_ + ".");
    EXPECT_FALSE(sys::StampOf(kept_));
}

// The program ended without its exit (a crash, a power cut) after the logger was told: the feet
// are beside the well all the same.
TEST_F(WaitingFeet, ACrashAfterTheNoticeLosesNone)
{
    const std::optional<std::string> crashed = RunInChild([] { return true; }, [&] {
        DrillFeet(3);
        return std::string("drilled");
    });
    ASSERT_EQ(crashed, "drilled");
    ASSERT_TRUE(SetImmutable(dvw_, false));

    StartAgain(dvw_);

    EXPECT_FALSE(Drilling().FeetWait());
    ExpectFeetWrittenTo(kEnd + 2);
    EXPECT_EQ(window_->currentDepth, kEnd + 2);
}

// A file of kept feet that this program did not write, or one it cannot read, is never taken for
// feet: the one is set aside as damaged and told, the other told and left as it is, and neither
// is written over while new feet wait.
TEST_F(WaitingFeet, AKeptFileThatIsNotWholeIsToldAndNeverTakenForFeet)
{
    ASSERT_TRUE(SetImmutable(dvw_, false));
    boxes_.Answer(ui::IDYES);
    ASSERT_TRUE(window_->CanClose());
    const std::string noise = Noise(700);
    ASSERT_TRUE(sys::ReplaceFile(kept_, noise));
    boxes_.Clear();
    StartAgain(dvw_);
    EXPECT_TRUE(std::any_of(window_->waitingNotices.begin(), window_->waitingNotices.end(),
                            [&](const auto& notice) {
                                return notice.caption == "Damaged File" &&
                                       notice.text.rfind(kept_ + "\nis damaged: ", 0) == 0;
                            }) ||
                std::any_of(boxes_.Boxes().begin(), boxes_.Boxes().end(), [&](const auto& box) {
                    return box.caption == "Damaged File" &&
                           box.text.rfind(kept_ + "\nis damaged: ", 0) == 0;
                }));
    EXPECT_EQ(window_->currentDepth, kEnd);
    EXPECT_EQ(sys::ReadWholeFile(DataFile("well-feet.damaged")).value_or(""), noise);

    boxes_.Answer(ui::IDYES);
    ASSERT_TRUE(window_->CanClose());
    ASSERT_TRUE(sys::CreateFolders(kept_));
    boxes_.Clear();
    StartAgain(dvw_);
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Drilled Feet");
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind(kept_ + "\ncannot be read: ", 0), 0u)
        << boxes_.Boxes()[0].text;
    ASSERT_TRUE(SetImmutable(dvw_, true));
    DrillFeet(2);
    EXPECT_TRUE(sys::IsFolder(kept_)) << "what could not be read is not written over";
}

} // namespace
