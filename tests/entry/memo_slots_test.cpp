// Position slots: the x of each slot from the track layout, on screen and on paper, in the
// standard table's two forms and in the alternate table.
#include <functional>
#include <optional>

#include "app/LogWindow.h"
#include "support/painting/DisplayOptionsChange.h"
#include "support/painting/PaintFixture.h"
#include "platform/gfx/Trunc.h"
#include "support/painting/TargetDrawing.h"

namespace {

// A layout with a distinct value in every field the slots read.
class MemoSlotTest : public ::testing::Test {
protected:
    MemoSlotTest()
    {
        // Profile 1 stays with the standard table; the alternate cases below set 11 or 136 to
        // leave it.
        w.siteProfile = 1;
        w.charWidth = 9;
        w.rateUnitWidth = 7;
        w.gasCellWidth = 6;
        w.lithCellWidth = 5;
        w.rateTrackX = 11;
        w.porTrackX = 300;
        w.lithologyTrackX = 320;
        w.cutTrackX = 390;
        w.descriptionTrackX = 410;
        w.gasTrackX = 600;
        w.customAreaX = 900;
        // A lead of 1 selects form A; the form B cases set it to 3.
        w.rateTrackLead = 1;
        // The three print widths are close but unequal, so a slot measured in the wrong unit
        // shows: 25 units are 925 by the rate width and 1000 by the general one.
        w.printUnitWidth = 40;
        w.printRateUnitWidth = 37;
        w.printGasUnitWidth = 33;
        w.printRateTrackX = 100;
        w.printLithologyTrackX = 1500;
        w.printDescriptionX = 2000;
        w.printGasTrackX = 3000;
        w.printCustomAreaX = 5000;
    }

    LogWindow w;
};

TEST_F(MemoSlotTest, SlotsOutsideTheTableCountAsSlotOne)
{
    for (bool printing : {false, true}) {
        // The optional lives for one pass of the loop, so the printer is present in the second
        // pass and not in the first.
        std::optional<PrinterDrawing> printer;
        if (printing)
            printer.emplace(w);
        // The table ends at slot 49, so 50 is the first number past it; -1 tests the lower side
        // and 1000 a number far out.
        for (int32_t slot : {50, -1, 1000})
            EXPECT_EQ(w.MemoSlotX(slot), w.MemoSlotX(1)) << slot << " printing " << printing;
    }
}

struct SlotCase {
    const char* name;
    bool printing;
    int32_t lead;                         // rate track lead: 1 gives form A
    int32_t slot;
    // The expected x is worked out from the window's own layout fields, which lets a case be
    // written as a track plus a number of units.
    std::function<int32_t(const LogWindow&)> x;
};

class SlotTableTest : public MemoSlotTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotTableTest, SlotLiesWhereTheTableSays)
{
    const SlotCase& c = GetParam();
    std::optional<PrinterDrawing> printer;
    if (c.printing)
        printer.emplace(w);
    // The lead must be in place before the slot is asked for, because it decides which form of the
    // table is read.
    w.rateTrackLead = c.lead;
    EXPECT_EQ(w.MemoSlotX(c.slot), c.x(w));
}

// On screen, slot 5 is 11 + 25 * 7 + 2 = 188 in form A and 11 + 20 * 7 + 2 = 153 in form B; on
// paper the 2 pixels are left out. Printed custom slots of form A can fall between whole units:
// slot 23 is 5000 + 8.5 * 40 = 5340, while form B puts it at 5000 + 5 * 40 = 5200. The screen's
// slot 49 is 900 + 135 * 9 = 2115.
INSTANTIATE_TEST_SUITE_P(
    Standard, SlotTableTest,
    ::testing::Values(
        SlotCase{"ScreenA0", false, 1, 0, [](auto& w) { return w.rateTrackX + 4; }},
        SlotCase{"ScreenA5", false, 1, 5, [](auto& w) { return w.rateTrackX + 25 * 7 + 2; }},
        SlotCase{"ScreenA8", false, 1, 8, [](auto& w) { return w.lithologyTrackX + 10 * 5; }},
        SlotCase{"ScreenA9", false, 1, 9, [](auto& w) { return w.cutTrackX; }},
        SlotCase{"ScreenA10", false, 1, 10, [](auto& w) { return w.descriptionTrackX; }},
        SlotCase{"ScreenA13", false, 1, 13, [](auto& w) { return w.descriptionTrackX + 20 * 6; }},
        SlotCase{"ScreenA15", false, 1, 15, [](auto& w) { return w.gasTrackX + 5 * 6; }},
        SlotCase{"ScreenA22", false, 1, 22, [](auto& w) { return w.customAreaX; }},
        SlotCase{"ScreenA49", false, 1, 49, [](auto& w) { return w.customAreaX + 135 * 9; }},
        SlotCase{"ScreenB0", false, 3, 0, [](auto&) { return 4; }},
        SlotCase{"ScreenB1", false, 3, 1, [](auto& w) { return w.rateTrackX; }},
        SlotCase{"ScreenB5", false, 3, 5, [](auto& w) { return w.rateTrackX + 20 * 7 + 2; }},
        SlotCase{"ScreenB9", false, 3, 9, [](auto& w) { return w.rateTrackX + 40 * 7; }},
        SlotCase{"ScreenB10", false, 3, 10, [](auto& w) { return w.descriptionTrackX; }},
        SlotCase{"PrintA0", true, 1, 0, [](auto&) { return 20; }},
        SlotCase{"PrintA5", true, 1, 5, [](auto& w) { return w.printRateTrackX + 25 * 37; }},
        SlotCase{"PrintB1", true, 3, 1, [](auto& w) { return w.printRateTrackX; }},
        SlotCase{"PrintB5", true, 3, 5, [](auto& w) { return w.printRateTrackX + 20 * 37; }},
        SlotCase{"PrintA12", true, 1, 12, [](auto& w) { return w.printDescriptionX + 15 * 33; }},
        SlotCase{"PrintA21", true, 1, 21, [](auto& w) { return w.printGasTrackX + 35 * 33; }},
        SlotCase{"PrintA22", true, 1, 22, [](auto& w) { return w.printCustomAreaX; }},
        SlotCase{"PrintA23", true, 1, 23, [](auto&) { return Trunc(5000 + 8.5 * 40); }},
        SlotCase{"PrintA25", true, 1, 25, [](auto&) { return Trunc(5000 + 20.25 * 40); }},
        SlotCase{"PrintA26", true, 1, 26, [](auto&) { return Trunc(5000 + 28.75 * 40); }},
        SlotCase{"PrintA30", true, 1, 30, [](auto&) { return Trunc(5000 + 52.25 * 40); }},
        SlotCase{"PrintA49", true, 1, 49, [](auto&) { return Trunc(5000 + 163 * 40); }},
        SlotCase{"PrintB23", true, 3, 23, [](auto&) { return 5000 + 5 * 40; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoSlotTest, APdfPrinterMovesSlotZeroRight)
{
    const PrinterDrawing printer(w);
    w.pdfPrinter = true;
    for (int32_t lead : {1, 3}) {
        w.rateTrackLead = lead;
        // Both forms give 20 + 2.1 * 40 = 104, where slot 0 on a form A printer without the PDF
        // flag is at 20.
        EXPECT_EQ(w.MemoSlotX(0), Trunc(20 + 2.1 * 40));
    }
}

TEST_F(MemoSlotTest, TheWidenedPrintSpacingIsFormedInSinglePrecision)
{
    const PrinterDrawing printer(w);
    w.printUnitWidth = 16777217; // not a float: 3.5 x this rounds in single precision
    // As a float 16777217 becomes 16777216, so the product is 58720256 and not 58720259.5. The
    // slot then lies at 142611341; with the product in double precision it would be 142611344,
    // which this test would reject.
    const float widened = 3.5f * static_cast<float>(w.printUnitWidth);
    EXPECT_EQ(w.MemoSlotX(23), Trunc(5000 + 5.0 * 16777217 + widened));
}

// ---- The alternate table: by setting, by layout and by site profile.

struct AlternateCase {
    const char* name;
    // Makes one change to the standard layout, and that change alone must switch the table.
    std::function<void(LogWindow&)> choose;
};

class AlternateTableTest : public MemoSlotTest,
                           public ::testing::WithParamInterface<AlternateCase> {};

TEST_P(AlternateTableTest, SlotsFollowTheAlternateTable)
{
    GetParam().choose(w);
    EXPECT_EQ(w.MemoSlotX(0), w.rateTrackX + 2);
    // On screen slot 6 is two cells into the lithology track, 320 + 10 = 330; on paper it lies on
    // the track's edge at 1500.
    EXPECT_EQ(w.MemoSlotX(6), w.lithologyTrackX + 2 * 5);
    EXPECT_EQ(w.MemoSlotX(7), w.lithologyTrackX + 7 * 5);
    EXPECT_EQ(w.MemoSlotX(8), w.gasTrackX);
    EXPECT_EQ(w.MemoSlotX(18), w.descriptionTrackX + 15 * 9);
    EXPECT_EQ(w.MemoSlotX(23), w.customAreaX + 5 * 9);
    // From here on the same window is measured for paper, so the choice of table has to hold for
    // both.
    const PrinterDrawing printer(w);
    EXPECT_EQ(w.MemoSlotX(0), w.printRateTrackX + 2);
    EXPECT_EQ(w.MemoSlotX(6), w.printLithologyTrackX);
    EXPECT_EQ(w.MemoSlotX(7), w.printLithologyTrackX + 7 * 40);
    EXPECT_EQ(w.MemoSlotX(16), w.printGasTrackX + 40 * 33);
    EXPECT_EQ(w.MemoSlotX(17), w.printDescriptionX + 10 * 40);
    // Half units count in this table too: 5000 + 13.5 * 40 = 5540.
    EXPECT_EQ(w.MemoSlotX(24), Trunc(5000 + 13.5 * 40));
}

// Each case uses one of the ways in: the display option, the layout's column order, or one of two
// site profiles. None needs the others.
INSTANTIATE_TEST_SUITE_P(
    Choices, AlternateTableTest,
    ::testing::Values(AlternateCase{"Setting",
                                    [](LogWindow& w) {
                                        ChangeDisplayOptions(w, [](paint::DisplayOptions& o) {
                                            o.alternateFormat = true;
                                        });
                                    }},
                      AlternateCase{"Layout", [](LogWindow& w) { w.alternateColumnOrder = true; }},
                      AlternateCase{"Profile136", [](LogWindow& w) { w.siteProfile = 136; }},
                      AlternateCase{"Profile11", [](LogWindow& w) { w.siteProfile = 11; }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- On a real layout of the standard class.

class LaidOutSlotTest : public PaintTest {};

TEST_F(LaidOutSlotTest, DescriptionAndCustomSlotsSitOnTheirTracks)
{
    OpenWell(3000);
    // The slot 5 check holds for form A, with its 25 units; form B would have 20. The test
    // therefore stops here if the layout has another lead.
    ASSERT_EQ(window.rateTrackLead, 1);
    EXPECT_EQ(window.MemoSlotX(10), window.descriptionTrackX);
    EXPECT_EQ(window.MemoSlotX(22), window.customAreaX);
    EXPECT_EQ(window.MemoSlotX(5), window.rateTrackX + 25 * window.rateUnitWidth + 2);
}

} // namespace
