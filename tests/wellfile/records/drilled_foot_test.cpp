// The store's writes of a drilled foot, for the main record file and both per-foot files: each
// record lands where its depth names, a gap before it is filled with blanks of their depths, and
// a file that refuses the write says which and why, keeping what it held.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "support/PackedValue.h"
#include "support/files/ChildRun.h"
#include "support/files/DiskOfItsOwn.h"
#include "support/files/ImmutableFile.h"
#include "support/wells/PerFootRecords.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// One kind of record a foot writes: its file, the file's records from 1000 ft down to 1010 ft,
// a record of a depth and the store's write of it.
struct MainFile {
    using Record = RECORD;
    static constexpr const char* kFile = "well.dvw";
    static constexpr int32_t kStep = 2;
    static std::vector<RECORD> Existing()
    {
        std::vector<RECORD> records(6);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].depth = 1000 + 2 * static_cast<int32_t>(i);
        return records;
    }
    static RECORD At(int32_t depth)
    {
        RECORD record{};
        record.depth = depth;
        record.totalGas = 77;
        return record;
    }
    static FootRecordWrite Write(WellStore& store, const RECORD& record, int32_t)
    {
        return store.WriteDrilledFoot(DrilledFootRecords{.depthRecord = record,
                                                         .extendedRecord = std::nullopt,
                                                         .depth = record.depth});
    }
};

template <class R, const char* File>
struct PerFootFile {
    using Record = R;
    static constexpr const char* kFile = File;
    static constexpr int32_t kStep = 1;
    static std::vector<R> Existing() { return Feet<R>(1000, 11); }
    static R At(int32_t depth)
    {
        R record{};
        record.depth = static_cast<float>(depth);
        return record;
    }
    static FootRecordWrite Write(WellStore& store, const R& record, int32_t depth)
    {
        if constexpr (std::is_same_v<R, extRecord>)
            return store.WriteDrilledFoot(DrilledFootRecords{
                .depthRecord = std::nullopt, .extendedRecord = record, .depth = depth});
        else
            return store.WriteDrilledFoot(record, depth);
    }
};

constexpr char kDvx[] = "well.dvx";
constexpr char kFit[] = "well.fit";
using ExtendedFile = PerFootFile<extRecord, kDvx>;
using MassSpecFile = PerFootFile<FITRECORD, kFit>;

template <class Kind>
class DrilledFoot : public WellFileTest {
protected:
    using R = typename Kind::Record;

    DrilledFoot()
    {
        WriteWell(MakeRecords(1000, 1010));
        folder.WriteRecords<R>(Kind::kFile, Kind::Existing());
        path_ = folder.File(Kind::kFile);
    }
    ~DrilledFoot() override { (void)SetImmutable(path_, false); }

    std::vector<R> Records() const { return folder.ReadRecords<R>(Kind::kFile); }
    static int32_t DepthOf(const R& record) { return static_cast<int32_t>(record.depth); }

    std::string path_;
};

using Kinds = ::testing::Types<MainFile, ExtendedFile, MassSpecFile>;
TYPED_TEST_SUITE(DrilledFoot, Kinds);

TYPED_TEST(DrilledFoot, LandsAtItsDepthAfterBlanksCarryingTheDepthsOfTheGap)
{
    const int32_t depth = 1010 + 3 * TypeParam::kStep;
    const FootRecordWrite written =
        TypeParam::Write(this->window, TypeParam::At(depth), depth);
    ASSERT_TRUE(written) << written.failure.error;

    const auto records = this->Records();
    ASSERT_EQ(records.size(), TypeParam::Existing().size() + 3);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(this->DepthOf(records[i]), 1000 + TypeParam::kStep * static_cast<int32_t>(i));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&records.back()), sizeof records.back()),
              [&] {
                  const auto record = TypeParam::At(depth);
                  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
              }());
}

TYPED_TEST(DrilledFoot, ALockedFileIsNamedWithTheReasonAndKeepsItsRecords)
{
    const std::string before = this->folder.ReadBytes(TypeParam::kFile);
    if (!SetImmutable(this->path_, true))
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    const int32_t depth = 1010 + TypeParam::kStep;
    const FootRecordWrite refused = TypeParam::Write(this->window, TypeParam::At(depth), depth);
    EXPECT_EQ(refused.outcome, FootRecordWrite::Outcome::NotOpened);
    EXPECT_EQ(refused.path, this->path_);
    EXPECT_NE(refused.failure.error.find("Operation not permitted"), std::string::npos)
        << refused.failure.error;
    ASSERT_TRUE(SetImmutable(this->path_, false));
    EXPECT_EQ(this->folder.ReadBytes(TypeParam::kFile), before);
}

using PerFootKinds = ::testing::Types<ExtendedFile, MassSpecFile>;
template <class Kind>
class PerFootDrilledFoot : public DrilledFoot<Kind> {};
TYPED_TEST_SUITE(PerFootDrilledFoot, PerFootKinds);

TYPED_TEST(PerFootDrilledFoot, AFootAboveTheFilesFirstHasNoPlaceAndCountsAsWritten)
{
    using R = typename TypeParam::Record;
    this->folder.template WriteRecords<R>(TypeParam::kFile, Feet<R>(1005, 6));
    const std::string before = this->folder.ReadBytes(TypeParam::kFile);
    EXPECT_TRUE(TypeParam::Write(this->window, TypeParam::At(1003), 1003));
    EXPECT_EQ(this->folder.ReadBytes(TypeParam::kFile), before);
}

// A foot whose two records go in, or neither does: whatever the system refuses, both files
// keep their bytes, and no torn record is left in either. The extended file ends 100 bytes short
// of a page, so its record asks the disk for a block the main file's record does not.
class FootAllOrNone : public WellFileTest {
protected:
    static constexpr int32_t kFoot = 1012;

    FootAllOrNone()
    {
        WriteWell(MakeRecords(1000, 1010));
        folder.WriteRecords<extRecord>("well.dvx", Feet<extRecord>(kFoot - 18, 18));
    }
    ~FootAllOrNone() override { (void)SetImmutable(folder.File("well.dvx"), false); }

    // The foot at kFoot, its depth record at `recordDepth` (kFoot, or a depth the file holds,
    // as when the lagged gas of a record comes back).
    static DrilledFootRecords Foot(int32_t recordDepth)
    {
        DrilledFootRecords foot;
        RECORD record{};
        record.depth = recordDepth;
        record.totalGas = 77;
        foot.depthRecord = record;
        extRecord extended{};
        extended.depth = static_cast<float>(kFoot);
        foot.extendedRecord = extended;
        foot.depth = kFoot;
        return foot;
    }

    // The refused write as "<file>: <reason>", and which files changed.
    std::string WriteRefused(int32_t recordDepth)
    {
        const std::string dvw = folder.ReadBytes("well.dvw");
        const std::string dvx = folder.ReadBytes("well.dvx");
        const FootRecordWrite refused = window.WriteDrilledFoot(Foot(recordDepth));
        std::string seen = refused ? "written" : refused.path + ": " + refused.failure.error;
        if (folder.ReadBytes("well.dvw") != dvw)
            seen += " | main file changed";
        if (folder.ReadBytes("well.dvx") != dvx)
            seen += " | extended file changed";
        return seen;
    }
};

TEST_F(FootAllOrNone, NeitherFileTakesAFootTheSystemRefuses)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no file system can be mounted here";
    const std::string dvx = folder.File("well.dvx");
    const std::string dvw = folder.File("well.dvw");
    struct Case {
        const char* what;
        std::function<std::optional<std::string>(const std::function<std::string()>&)> run;
        int32_t recordDepth;
        std::string refused;
    };
    const Case cases[] = {
        {"a full disk", [&](const auto& op) { return RunOnDiskWithRoom(folder.Path(), 0, op); },
         kFoot, dvx + ": cannot write " + dvx + ": No space left on device"},
        {"a full disk, over a record", [&](const auto& op) {
             return RunOnDiskWithRoom(folder.Path(), 0, op);
         },
         1004, dvx + ": cannot write " + dvx + ": No space left on device"},
        {"a file-size limit", [&](const auto& op) {
             return RunInChild([] { return LimitFileSizes(4096, false); }, op);
         },
         kFoot, dvx + ": cannot write " + dvx + ": File too large"},
        {"a read-only disk", [&](const auto& op) {
             return RunOnDisk(folder.Path(), DiskState::WriteProtected, op);
         },
         kFoot, dvw + ": cannot write " + dvw + ": Read-only file system"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> seen = c.run([&] { return WriteRefused(c.recordDepth); });
        ASSERT_TRUE(seen) << c.what;
        EXPECT_EQ(*seen, c.refused) << c.what;
    }
    if (!SetImmutable(dvx, true))
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    EXPECT_EQ(WriteRefused(kFoot), dvx + ": cannot write " + dvx + ": Operation not permitted");
}

TEST_F(FootAllOrNone, AFootBothFilesTakeLandsInBoth)
{
    EXPECT_EQ(WriteRefused(kFoot), "written | main file changed | extended file changed");
    const auto records = WellRecords();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(Value(records.back().depth), kFoot);
    const auto feet = folder.ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(feet.size(), 19u);
    EXPECT_EQ(Value(feet.back().depth), static_cast<float>(kFoot));
}

TEST_F(WellFileTest, BothRecordFilesMustTakeWritesBeforeAFootGoesIntoEither)
{
    WriteWell(MakeRecords(1000, 1010));
    folder.WriteRecords<extRecord>("well.dvx", Feet<extRecord>(1000, 11));
    EXPECT_TRUE(window.DrilledFootFilesTakeWrites());

    const std::string dvx = folder.File("well.dvx");
    if (!SetImmutable(dvx, true))
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    const FootRecordWrite refused = window.DrilledFootFilesTakeWrites();
    (void)SetImmutable(dvx, false);
    EXPECT_EQ(refused.outcome, FootRecordWrite::Outcome::NotOpened);
    EXPECT_EQ(refused.path, dvx);
}

} // namespace
