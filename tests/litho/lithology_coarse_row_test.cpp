// The coarse lithology row: averaging a row's records, rounding to whole cells, the awaited last
// row; and the rounding with its correction.
#include <array>
#include <numeric>

#include "RowFixture.h"

namespace {

namespace kind = lithology_kind;
using CoarseDraws = std::vector<std::pair<LithologyKind, int32_t>>;

struct CoarseCase {
    const char* name;
    int scaleMode;
    int32_t firstDepth;                   // the record above lies 2 ft higher
    std::vector<std::string> texts;
    CoarseDraws drawn; // (kind, share) left to right
};

class CoarseTest : public RowTest, public ::testing::WithParamInterface<CoarseCase> {};

TEST_P(CoarseTest, DrawsTheRoundedAverage)
{
    const CoarseCase& c = GetParam();
    request.scaleMode = c.scaleMode;
    store.currentDepth = 9000;
    PaintCoarseRow(c.firstDepth, c.texts);
    EXPECT_EQ(SharesDrawn(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CoarseTest,
    ::testing::Values(
        // 68 % shale rounds down, 32 % sandstone up: 100 with no correction.
        CoarseCase{"FiveRecords", 3, 1002, {"100sh", "100sh", "100sh", "60ss,40sh", "100ss"},
                   {{kind::kSandstone, 40}, {kind::kShale, 60}}},
        // Above the row 1004 ft, off the 10-ft mark: three records.
        CoarseCase{"ThreeRecords", 4, 1006, {"50ss,50sh", "50ls,50sh", "100sh"},
                   {{kind::kLimestone, 20}, {kind::kSandstone, 20}, {kind::kShale, 60}}},
        // Above the row 1000 ft: two records, 55 and 45 give 50 and 50.
        CoarseCase{"TwoRecords", 4, 1002, {"60ss,40sh", "50ss,50sh"},
                   {{kind::kSandstone, 50}, {kind::kShale, 50}}},
        // Three thirds all round up to 40; the 20 too many come off limestone, the first
        // largest share after sandstone.
        CoarseCase{"Correction", 4, 1006, {"100ss", "100ls", "100sh"},
                   {{kind::kLimestone, 20}, {kind::kSandstone, 40}, {kind::kShale, 40}}},
        // The walk ends once the shares drawn pass 99.
        CoarseCase{"EndsWhenFull", 4, 1002, {"70ls,80ss", "50ls,40sh,20ss"},
                   {{kind::kLimestone, 60}, {kind::kSandstone, 50}}},
        CoarseCase{"AwaitedSamplesFarFromTd", 3, 1002,
                   {"100BL", "100bl", "100bl", "100bl", "100bl"}, {{kind::kBlank, 100}}}),
    [](const ::testing::TestParamInfo<CoarseCase>& info) { return info.param.name; });

TEST_F(RowTest, LastRowStillAwaitingSamplesIsNotDrawn)
{
    request.scaleMode = 3;
    store.currentDepth = 1010;
    renderer.rowsDrawn = 7;
    renderer.customLithologyTrackX = 300;
    renderer.lithRowKinds.fill(kind::kShale);
    renderer.lithPrevRowKinds.fill(kind::kCoal);
    renderer.lithNextKind = kind::kSalt;
    PaintCoarseRow(1004, {"100BL", "100ss", "100ss", "100ss", "100ss"});
    EXPECT_TRUE(kinds.calls.empty());
    EXPECT_EQ(renderer.lithPrevRowKinds[0], kind::kCoal);
    EXPECT_EQ(renderer.lithNextKind, kind::kSalt);
    EXPECT_EQ(renderer.rowsDrawn, 7);
}

TEST_F(RowTest, DominantLithologyCoarseRowKeepsTheLastRecordsFirstItem)
{
    request.scaleMode = 4;
    store.currentDepth = 9000;
    renderer.customLithologyFirstItemOnly = 1;
    renderer.customLithologyTrackX = 300;
    PaintCoarseRow(1002, {"60ss,40sh", "70~ls,30sh"});
    ASSERT_EQ(kinds.calls.size(), 1u);
    const LithologyKindDraw whole{kind::kLimestone, 100, 0, kRowHeight, kRowY, 1, false};
    EXPECT_EQ(kinds.calls[0].draw, whole);
    EXPECT_EQ(renderer.rowsDrawn, 1);
}

TEST_F(RowTest, CoarseRowHandsItsKindsToTheRowBelow)
{
    request.scaleMode = 3;
    store.currentDepth = 9000;
    renderer.lithRowKinds.fill(kind::kSalt);
    renderer.lithPrevRowKinds.fill(kind::kCoal);
    PaintCoarseRow(1002, {"100sh", "100sh", "100sh", "100sh", "100sh"});
    EXPECT_EQ(renderer.lithPrevRowKinds[9], kind::kSalt);
    EXPECT_EQ(renderer.rowsDrawn, 0);
}

using Shares = std::array<int32_t, lithology_kind::kCount>;

Shares MakeShares(std::initializer_list<std::pair<LithologyKind, int32_t>> values)
{
    Shares shares{};
    for (const auto& [k, share] : values)
        shares[static_cast<std::size_t>(k)] = share;
    return shares;
}

struct RoundCase {
    const char* name;
    Shares before;
    LithologyKind first;
    Shares after;
};

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, RoundsAndCorrects)
{
    Shares shares = GetParam().before;
    EXPECT_EQ(LithoPainter::RoundLithologyPercents(shares, GetParam().first), 1);
    EXPECT_EQ(shares, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, RoundTest,
    ::testing::Values(
        RoundCase{"NoCorrection", MakeShares({{2, 32}, {8, 68}}), 2,
                  MakeShares({{2, 40}, {8, 60}})},
        // Too little goes to the smallest later share.
        RoundCase{"ShortfallOnSmallest", MakeShares({{2, 55}, {4, 14}, {8, 14}}), 2,
                  MakeShares({{2, 50}, {4, 30}, {8, 20}})},
        // Kinds before the first are left alone and take no correction; with no later kind
        // holding a share the correction lands on the blank kind.
        RoundCase{"CorrectionOnBlank", MakeShares({{2, 33}, {4, 67}}), 4,
                  MakeShares({{0, 7}, {2, 33}, {4, 60}})}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

} // namespace
