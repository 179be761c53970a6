// The fine lithology row: drawing orders, the shale query, entered order, dominant-lithology
// tracks, stacked piles and the row state handed from row to row.
#include "RowFixture.h"

namespace {

namespace kind = lithology_kind;
using Draws = std::vector<std::pair<LithologyKind, int32_t>>;

TEST_F(RowTest, SingleFormIsOneCallOfTheScreenPainter)
{
    EXPECT_EQ(PaintRow("100sh"), 0);
    ASSERT_EQ(kinds.calls.size(), 1u);
    const LithologyKindDraw expected{kind::kShale, 100, 0, kRowHeight, kRowY, 0, false};
    EXPECT_EQ(kinds.calls[0].draw, expected);
    EXPECT_FALSE(kinds.calls[0].printed);
    EXPECT_EQ(renderer.rowsDrawn, 0);
}

TEST_F(RowTest, PrintingChoosesThePrintedPainter)
{
    const PrinterTarget printer(*this);
    PaintRow("100sh");
    PaintRow("70ss,30sh");
    // One call for the single shale item and two for sandstone with shale. The assertion also
    // keeps the loop below from passing on an empty list.
    ASSERT_EQ(kinds.calls.size(), 3u);
    for (const RecordedKind& call : kinds.calls)
        EXPECT_TRUE(call.printed);
}

struct OrderCase {
    uint16_t profile;
    bool shaleOnLeft;
    std::string text;
    std::vector<LithologyKind> drawn;
};

class OrderTest : public RowTest, public ::testing::WithParamInterface<OrderCase> {};

// The row takes its drawing order from the profile and the setting, so both are stored before it
// is painted. The order in the text has no say: 80ls,20sh and 20sh,80ls give the same list under
// profile 1.
TEST_P(OrderTest, KindsStandInTheDrawingOrder)
{
    const OrderCase& c = GetParam();
    store.siteProfile = c.profile;
    store.wellSettings.shaleOnLeft = c.shaleOnLeft ? 1 : 0;
    EXPECT_EQ(PaintRow(c.text), 0);
    EXPECT_EQ(KindsDrawn(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderTest,
    ::testing::Values(
        // Standard order: shale right of limestone, whatever order they were entered in.
        OrderCase{1, false, "80ls,20sh", {kind::kLimestone, kind::kShale}},
        OrderCase{1, false, "20sh,80ls", {kind::kLimestone, kind::kShale}},
        OrderCase{1, true, "80ls,20sh", {kind::kShale, kind::kLimestone}},
        OrderCase{4, false, "80ls,20sh", {kind::kShale, kind::kLimestone}},
        OrderCase{78, false, "80ls,20sh", {kind::kShale, kind::kLimestone}},
        // Profile 2: anhydrite before shale before sandstone; the setting wins.
        OrderCase{2, false, "50ss,50sh", {kind::kShale, kind::kSandstone}},
        OrderCase{2, false, "50sh,50a", {kind::kAnhydrite, kind::kShale}},
        OrderCase{2, true, "50sh,50a", {kind::kShale, kind::kAnhydrite}},
        OrderCase{92, false, "50ss,50sh", {kind::kShale, kind::kSandstone}},
        // Profile 116: coal before sandstone.
        OrderCase{116, false, "50ss,50co", {kind::kCoal, kind::kSandstone}},
        OrderCase{116, true, "50ss,50co", {kind::kSandstone, kind::kCoal}},
        OrderCase{1, false, "50ss,50co", {kind::kSandstone, kind::kCoal}},
        // Every kind with a share is drawn once, a kind named twice with its later values.
        OrderCase{1, false, "30ss,30sh,40ss", {kind::kSandstone, kind::kShale}}));

TEST_F(RowTest, EachKindIsToldTheKindThatFollowsIt)
{
    // Coal is planted to show that the row replaces it. The draws come as limestone, sandstone,
    // shale, so the first call carries sandstone and the second shale; after the row the field is
    // blank again.
    renderer.lithNextKind = kind::kCoal;
    PaintRow("40sh,30ss,30ls");
    ASSERT_EQ(kinds.calls.size(), 3u);
    EXPECT_EQ(kinds.calls[0].nextKind, kind::kSandstone);
    EXPECT_EQ(kinds.calls[1].nextKind, kind::kShale);
    // The last kind finds none and keeps the one before.
    EXPECT_EQ(kinds.calls[2].nextKind, kind::kShale);
    EXPECT_EQ(renderer.lithNextKind, kind::kBlank);
}

TEST_F(RowTest, TheRowKindsBecomeTheRowAbove)
{
    // Coal left over from an earlier row must not turn up in lithPrevRowKinds afterwards, and the
    // planted share of 40 must be back at 0.
    renderer.lithRowKinds.fill(kind::kCoal);
    renderer.lithRowShare = 40;
    PaintRow("60ss,40sh");
    EXPECT_EQ(renderer.lithRowShare, 0);
    for (LithologyKind k : renderer.lithPrevRowKinds)
        EXPECT_EQ(k, kind::kBlank);   // cleared at the row start; the kind painter fills them
}

struct QueryCase {
    std::string text;
    int32_t shale;
};

class QueryTest : public RowTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryTest, AnswersTheShaleValueAndDrawsNothing)
{
    // The answer must not depend on the scale mode. Calls gather over the three rounds, so the one
    // check after the loop covers them all.
    for (int mode : {1, 3, 4}) {
        SCOPED_TRACE(mode);
        request.scaleMode = mode;
        EXPECT_EQ(PaintRow(GetParam().text, false, true), GetParam().shale);
    }
    EXPECT_TRUE(kinds.calls.empty());
}

// -1 answers a text in which no shale was read. The units are kept, 35 rather than 30, but 105sh
// answers 100. In 60ss,40ls,30sh the first two items already reach 100, so the shale behind them
// does not count.
INSTANTIATE_TEST_SUITE_P(Queries, QueryTest,
                         ::testing::Values(QueryCase{"30sh,70ss", 30}, QueryCase{"35sh,65ss", 35},
                                           QueryCase{"70ss,35sh", 35}, QueryCase{"105sh", 100},
                                           QueryCase{"100ss", -1}, QueryCase{"60ss,40ls", -1},
                                           QueryCase{"60ss,40ls,30sh", -1}));

TEST_F(RowTest, EnteredOrderDrawsItemsAsWrittenAndAnswersOne)
{
    renderer.lithNextKind = kind::kCoal;
    // The last flag asks for the entered order: shale is drawn first here, where the standard
    // order puts limestone before it, and the row answers 1 instead of 0.
    EXPECT_EQ(PaintRow("20sh,80ls", false, false, true), 1);
    EXPECT_EQ(SharesDrawn(), (Draws{{kind::kShale, 20}, {kind::kLimestone, 80}}));
    EXPECT_EQ(renderer.lithNextKind, kind::kBlank);
    EXPECT_EQ(renderer.rowsDrawn, 0);
}

TEST_F(RowTest, EnteredOrderPilesStepDownByHalfAUnitPerTenPercent)
{
    EXPECT_EQ(PaintRow("20sh,80ls", true, false, true), 1);
    ASSERT_EQ(kinds.calls.size(), 2u);
    EXPECT_EQ(kinds.calls[0].draw.y, kRowY);
    // 20 percent is two tens, and each ten steps down half of the 8 px unit: 2 * 4 = 8.
    EXPECT_EQ(kinds.calls[1].draw.y, kRowY + 8);
    EXPECT_EQ(renderer.rowsDrawn, 1);
}

TEST_F(RowTest, StackedPileOfSandstoneAndShale)
{
    // A unit of 8 px: 60 % piles a 24-px block, the shale's 16-px block starts below it.
    EXPECT_EQ(PaintRow("60ss,40sh", true), 0);
    ASSERT_EQ(kinds.calls.size(), 2u);
    const LithologyKindDraw sandstone{kind::kSandstone, 60, 0, kRowHeight, kRowY, 0, true};
    const LithologyKindDraw shale{kind::kShale, 40, 0, kRowHeight, kRowY + 24, 0, true};
    EXPECT_EQ(kinds.calls[0].draw, sandstone);
    EXPECT_EQ(kinds.calls[1].draw, shale);
    EXPECT_EQ(renderer.rowsDrawn, 1);
}

TEST_F(RowTest, StackedRowsAreDrawnFinelyAtTheCoarseScales)
{
    // Stacking outranks the scale mode: this row answers 0, while the unstacked row at mode 3
    // further down goes to the coarse painter and answers 1.
    request.scaleMode = 3;
    EXPECT_EQ(PaintRow("100ss", true), 0);
    EXPECT_EQ(SharesDrawn(), (Draws{{kind::kSandstone, 100}}));
}

TEST_F(RowTest, CustomTracksCountTheirOwnRows)
{
    renderer.customLithologyTrackX = 500;
    PaintRow("100sh");
    PaintRow("50ss,50sh");
    // The second row draws two kinds but counts once, so the total is 2 and not 3.
    EXPECT_EQ(renderer.rowsDrawn, 2);
}

TEST_F(RowTest, DominantLithologyTrackDrawsTheFirstItemAsTheWholeRow)
{
    renderer.customLithologyFirstItemOnly = 1;
    EXPECT_EQ(PaintRow("30~ss,70sh", true), 1);
    ASSERT_EQ(kinds.calls.size(), 1u);
    // The 30 of the text gives way to a full 100 and 70sh is dropped, but the ~ survives as
    // fractured 1. The stacked flag passed in does not reach the draw.
    const LithologyKindDraw whole{kind::kSandstone, 100, 0, kRowHeight, kRowY, 1, false};
    EXPECT_EQ(kinds.calls[0].draw, whole);
    EXPECT_EQ(renderer.rowsDrawn, 1);
}

TEST_F(RowTest, FineRowAtTheCoarseScalesGoesToTheCoarsePainter)
{
    request.scaleMode = 3;
    store.currentDepth = 5000;
    std::vector<RECORD> records;
    // Seven records from 998 to 1010 in steps of 2. The second one, at 1000, is painted, so it has
    // one neighbour before it and five after it.
    for (int i = 0; i < 7; ++i)
        records.push_back(Record("100sh", 998 + 2 * i));
    EXPECT_EQ(Painter(false).PaintRow(dc, records[1], kRowHeight, kRowY, false, false), 1);
    EXPECT_EQ(SharesDrawn(), (Draws{{kind::kShale, 100}}));
}

TEST_F(RowTest, AnUnterminatedTextDrawsWhatTheFieldHolds)
{
    RECORD record = Record("");
    // Six items of five characters fill the 30 bytes and leave no room for a closing zero. Reading
    // on into the description would meet 40sh, bring the 60 percent up to 100 and add shale to the
    // kinds drawn.
    const std::string full = "10ss,10ls,10co,10ch,10gr,10sa,";
    std::copy(full.begin(), full.end(), record.lithology);
    SetFixedText(record.description, "40sh");
    Painter(false).PaintRow(dc, record, kRowHeight, kRowY, false, false);
    EXPECT_EQ(KindsDrawn(), (std::vector<LithologyKind>{kind::kGranite, kind::kChert,
                                                        kind::kLimestone, kind::kSandstone,
                                                        kind::kCoal, kind::kSalt}));
}

} // namespace
