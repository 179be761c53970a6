// The right button on the log: the casing point mark, the gas labels and the 500-ft scroll above
// and below the log.
#include <cstring>

#include "app/clicks/ClickFixture.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "entry/labels/LabelGasDlg.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"

namespace clicks_test {
namespace {

// The value that rigEvent holds while the casing point mark is set; 0 means no mark.
constexpr uint16_t kCasingPoint = 3;

// Compares the whole record byte for byte, so a click that altered another field besides rigEvent
// would fail too.
bool SameRecordBytes(const RECORD& a, const RECORD& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct CasingMarkCase {
    const char* name;
    bool onDepthTrack;                    // Ctrl on the depth track, else the lithology edge
};

class CasingPointMark : public ClickFixture, public ::testing::WithParamInterface<CasingMarkCase> {
};

// The click lands at 2040, yet the record at 2042 takes the mark, because the row between two
// depths draws its lower record. Both places for the click, the lithology edge without Ctrl and
// the depth track with it, must act the same.
TEST_P(CasingPointMark, ClickedTwiceIsSetAndClearedOnTheRecordBelowThePointer)
{
    auto& w = Window(2000);
    const bool ctrl = GetParam().onDepthTrack;
    const int32_t x = ctrl ? w.depthTrackX : w.lithologyTrackX;
    const int32_t y = EvenYForDepth(2040);
    // Copied before the first click, so that later only rigEvent is changed in it and the other
    // bytes stay those of the untouched record.
    RECORD expected = RecordAt(2042);

    RightClick(x, y, ctrl);
    expected.rigEvent = kCasingPoint;
    EXPECT_TRUE(SameRecordBytes(RecordAt(2042), expected));

    // The same click at the same place takes the mark away again, so the handler toggles rather
    // than sets.
    RightClick(x, y, ctrl);
    expected.rigEvent = 0;
    EXPECT_TRUE(SameRecordBytes(RecordAt(2042), expected));
    // Marking must not be taken for a scroll click, which would have moved the top by 500 ft.
    EXPECT_EQ(w.windowTopDepth, 2000);
}

INSTANTIATE_TEST_SUITE_P(Marks, CasingPointMark,
                         ::testing::Values(CasingMarkCase{"LithologyEdge", false},
                                           CasingMarkCase{"CtrlOnTheDepthTrack", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickFixture, WithoutCtrlTheDepthTrackMarksNothing)
{
    auto& w = Window(2000);
    const std::vector<RECORD> before = Records();

    RightClick(w.depthTrackX, EvenYForDepth(2040));

    const std::vector<RECORD> after = Records();
    // The sizes must agree first: the comparison below reads after.size() records from both
    // vectors and would run past the end of a shorter one.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(RECORD)), 0);
}

// ---- The gas labels.

class GasLabelsByTheRightButton : public ClickFixture {
protected:
    // Reads the record, changes two gases and writes it back, so the other fields keep their
    // values. Both numbers have fractions that a float holds exactly (1/2 and 1/8).
    void GiveGas(int32_t depth)
    {
        RECORD record = RecordAt(depth);
        record.totalGas = 120.5f;
        record.c1 = 80.125f;
        WriteRecord(record);
    }
    // Needs window_ to be set up, so a test calls Window() before it. The x lies five character
    // widths right of gasTrackX.
    int32_t GasX() const { return window_->gasTrackX + 5 * window_->charWidth; }
};

// A label is stored as the sign of the gas: ticking the second box turns c1 from 80.125 into
// -80.125, while totalGas, left unticked, stays at 120.5.
TEST_F(GasLabelsByTheRightButton, CtrlOverTheGasTrackLabelsTheRecordOfTheRowClickedOnSave)
{
    Window(2000);
    GiveGas(2040);
    std::string title;
    // The script has to be in place before the click, since the dialog runs inside RightClick. The
    // title is copied out while the dialog is open and checked afterwards.
    dialogs_.Script([&](ui::Dialog& d) {
        title = d.GetText(LabelGasDlg::kTitle);
        d.Check(LabelGasDlg::kFirstGasBox + 1);
        d.Press(ui::IDOK);
    });

    // The row from 2038 to 2040 draws the record at 2040.
    RightClick(GasX(), EvenYForDepth(2038), true);

    EXPECT_EQ(title, "Select Gasses to label at 2040");
    EXPECT_FLOAT_EQ(RecordAt(2040).c1, -80.125f);
    EXPECT_FLOAT_EQ(RecordAt(2040).totalGas, 120.5f);
}

TEST_F(GasLabelsByTheRightButton, AtTheOneInchScaleNothingOpens)
{
    auto& w = Window(2000);
    GiveGas(2040);
    // Mode 3 is the one-inch scale. The record has gas and Ctrl is held as in the test above, so
    // the scale is what keeps the dialog shut.
    w.scaleMode = 3;
    const std::vector<RECORD> before = Records();

    RightClick(GasX(), EvenYForDepth(2040), true);

    EXPECT_TRUE(dialogs_.Captions().empty());
    const std::vector<RECORD> after = Records();
    EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(RECORD)), 0);
    EXPECT_EQ(w.windowTopDepth, 2000);
}

// ---- Scrolling by 500 ft above and below the log.

struct PastLogScrollCase {
    const char* name;
    int32_t top;
    bool above;
    int32_t newTop;
};

class ScrollPastTheLog : public ClickFixture, public ::testing::WithParamInterface<PastLogScrollCase> {};

TEST_P(ScrollPastTheLog, MovesTheWindow500FtWithinTheWellAndJournalsIt)
{
    const PastLogScrollCase& c = GetParam();
    auto& w = Window(2000);
    // The greatest depth the window top may take. It depends on the window's own offset, so the
    // case table can't give it as a number and uses a negative value, replaced here.
    const int32_t lowest = kEnd - w.windowTopOffset;
    const int32_t top = c.top < 0 ? lowest : c.top;
    const int32_t newTop = c.newTop < 0 ? lowest : c.newTop;
    w.windowTopDepth = top;
    Render();
    // Counted after Render, so that only repaints asked for by the click are measured.
    const int before = surface_.invalidations;

    // Four pixels outside the log rows, on either side, is enough to count as a scroll click.
    RightClick(w.gasTrackX + 5 * w.charWidth, c.above ? w.logTopY - 4 : w.logRect.bottom + 4);

    EXPECT_EQ(w.windowTopDepth, newTop);
    // A repaint is expected even where the top is already at its limit and does not move; the
    // journal line below is written then as well.
    EXPECT_GT(surface_.invalidations, before);
    EXPECT_NE(DataJournal().find(FormatText("Vert Scroll from %d  at  %d  ", newTop, kEnd)),
              std::string::npos);
}

// A top of -1 stands for the lowest top the well allows.
INSTANTIATE_TEST_SUITE_P(Clicks, ScrollPastTheLog,
                         ::testing::Values(PastLogScrollCase{"BelowTheLog", 2000, false, 2500},
                                           PastLogScrollCase{"BelowAtTheLowerLimitStays", -1, false, -1},
                                           PastLogScrollCase{"BelowStopsAtTheLowerLimit", 2800, false, -1},
                                           PastLogScrollCase{"AboveTheLog", 2000, true, 1500},
                                           PastLogScrollCase{"AboveStopsAtTheFileStart", 1200, true,
                                                      1000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same x as in the scroll cases, but with a y inside the rows, so the y alone decides whether
// the click scrolls.
TEST_F(ClickFixture, ARightClickInsideTheLogRowsDoesNotScroll)
{
    auto& w = Window(2000);

    RightClick(w.gasTrackX + 5 * w.charWidth, EvenYForDepth(2040));

    EXPECT_EQ(w.windowTopDepth, 2000);
    EXPECT_EQ(DataJournal().find("Vert Scroll"), std::string::npos);
}

// ---- The warm-up of the device links in drilling mode.

struct LinkWarmUpCase {
    const char* name;
    int32_t clockUpdates;
    bool refused;
};

class LinkWarmUp : public ClickFixture, public ::testing::WithParamInterface<LinkWarmUpCase> {};

// The limit lies between the two cases: with five updates the click is refused with a message,
// with six it marks the casing point as usual.
TEST_P(LinkWarmUp, RefusesTheClickUntilTheRigClockHasUpdatedSixTimes)
{
    const LinkWarmUpCase& c = GetParam();
    auto& w = Window(2000);
    w.drillingMode = true;
    w.acquisition.witsLink = std::make_unique<Wits>(w);
    w.acquisition.driller = std::make_unique<Driller>();
    w.acquisition.driller->rigClock = std::make_unique<LogTime>(w.acquisition, 0.0f);
    // Sets the counter directly, so the test need not wait for real clock updates.
    w.acquisition.driller->rigClock->updatesSinceStart = c.clockUpdates;

    RightClick(w.lithologyTrackX, EvenYForDepth(2040));

    EXPECT_EQ(RecordAt(2042).rigEvent, c.refused ? 0 : kCasingPoint);
    // The emptiness check comes first because back() on an empty list is undefined; in the allowed
    // case there may be no box.
    const bool told = !boxes_.Boxes().empty() &&
                      boxes_.Boxes().back().text ==
                          "Drevano still loading, try again in about 5 seconds";
    EXPECT_EQ(told, c.refused);
}

INSTANTIATE_TEST_SUITE_P(Updates, LinkWarmUp,
                         ::testing::Values(LinkWarmUpCase{"FiveRefused", 5, true},
                                           LinkWarmUpCase{"SixAllowed", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace clicks_test
