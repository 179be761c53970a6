// The data folder's disk fills while the WITS feed drills: no foot goes into one record file and
// not the other, no torn record is left, the logger is told which file and why, and once space
// is freed the feet drilled meanwhile go in, in order, with their own values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WitsIntakeFixture.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "support/files/DiskOfItsOwn.h"
#include "wellfile/records/FormatText.h"

namespace {

class FullDiskFeet : public WitsIntakeFixture {
protected:
    // A foot the feed marks, which took `seconds` on the rig clock.
    void DrillFoot(int32_t depth, int32_t seconds)
    {
        Drilling().rigClock->footSeconds = seconds;
        ReceiveDepth(FormatText("%d.0", depth));
    }

    // What the record files hold past the well's old end: "<last depth record> <last extended
    // record>", or "torn" when either ends in a piece of a record.
    std::string FilesEnd() const
    {
        const auto dvw = sys::FileSize(DataFile("well.dvw")).value_or(0);
        const auto dvx = sys::FileSize(DataFile("well.dvx")).value_or(0);
        if (dvw % sizeof(RECORD) != 0 || dvx % sizeof(extRecord) != 0)
            return "torn";
        const auto records = ReadRecords<RECORD>("well.dvw");
        const auto feet = ReadRecords<extRecord>("well.dvx");
        return FormatText("%d %d", Value(records.back().depth),
                          static_cast<int32_t>(Value(feet.back().depth)));
    }
};

TEST_F(FullDiskFeet, NoFootIsSplitOrTornAndTheFeetGoInOnceSpaceIsFreed)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no file system can be mounted here";
    StartDrilling();
    ReceiveDepth("5000.0");
    ASSERT_TRUE(sys::ReplaceFile(DataFile("filler"), std::string(256 << 10, 'f')));
    boxes_.Clear();

    const std::optional<std::string> seen = RunOnDiskWithRoom(DataFile(""), 0, [&] {
        std::string seen;
        int32_t depth = kEnd;
        // The disk refuses a foot within a few feet: the extended file's last page has room for
        // two records and part of a third.
        while (depth < kEnd + 40 && FilesEnd() == FormatText("%d %d", depth - depth % 2, depth))
            DrillFoot(++depth, 60 + depth - kEnd);
        seen += FormatText("refused at %d; files end %s\n", depth, FilesEnd().c_str());
        for (int32_t more = 0; more < 5; ++more)
            DrillFoot(++depth, 60 + depth - kEnd);
        seen += "five more: files end " + FilesEnd() + "\n";
        for (const std::string& told : rig_.store.intakeNotices)
            seen += "told " + told + "\n";
        seen += FormatText("boxes %d\n", static_cast<int>(boxes_.Boxes().size()));

        (void)sys::DeleteFile(DataFile("filler"));
        DrillFoot(++depth, 60 + depth - kEnd);
        seen += "freed: files end " + FilesEnd() + "\n";
        const auto records = ReadRecords<RECORD>("well.dvw");
        const auto feet = ReadRecords<extRecord>("well.dvx");
        for (int32_t foot = kEnd + 1; foot <= depth; ++foot) {
            const extRecord& extended = feet[static_cast<std::size_t>(foot - kStart)];
            if (Value(extended.depth) != static_cast<float>(foot))
                seen += FormatText("extended record of %d lies elsewhere\n", foot);
            if (foot % 2 != 0)
                continue;
            const RECORD& record = records[static_cast<std::size_t>((foot - kStart) / 2)];
            if (Value(record.depth) != foot ||
                Value(record.drillRateDeepFoot) != static_cast<float>(60 + foot - kEnd) / 60)
                seen += FormatText("depth record of %d is not its own\n", foot);
        }
        seen += sys::StampOf(DataFile("well.feet")) ? "feet still kept\n" : "nothing kept\n";
        return seen;
    });

    ASSERT_TRUE(seen);
    const std::string& s = *seen;
    const std::size_t refusedAt = s.find("refused at ");
    ASSERT_NE(refusedAt, std::string::npos) << s;
    const int32_t refused = std::stoi(s.substr(refusedAt + 11));
    EXPECT_LT(refused, kEnd + 40) << s;
    const std::string before =
        FormatText("%d %d", (refused - 1) - (refused - 1) % 2, refused - 1);
    EXPECT_NE(s.find("files end " + before + "\nfive more: files end " + before), std::string::npos)
        << "the refused foot and those after it went into neither file: " << s;
    EXPECT_NE(s.find("told File Error: save error\ncannot write " + DataFile("well.dvx") +
                     ": No space left on device\nThe feet drilled wait in memory only"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("boxes 0\n"), std::string::npos) << "the feed waited for the logger: " << s;
    EXPECT_NE(s.find(FormatText("freed: files end %d %d\n", refused + 6 - (refused + 6) % 2,
                                refused + 6)),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("lies elsewhere"), std::string::npos) << s;
    EXPECT_EQ(s.find("is not its own"), std::string::npos) << s;
    EXPECT_NE(s.find("nothing kept\n"), std::string::npos) << s;
}

} // namespace
