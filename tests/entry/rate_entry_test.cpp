// The drilling-rate entry: prompts, the two feet of a record, empty Enter, feet per hour, the
// gap rule and the row it redraws into the window's back buffer.
#include <QWidget>

#include "entry/EntryFixture.h"
#include "app/view/ClientScreen.h"
#include "common/WindowSurface.h"
#include "entry/session/EnterRateDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "paint/layout/COLORITEM.h"
#include "support/painting/RedrawnRows.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FormatText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class RateEntryTest : public EntryTest {
protected:
    // Runs the rate entry from the start depth with the steps typed into its dialog, then Done.
    template <class Steps>
    void RunRates(const char* start, Steps steps)
    {
        AnswerPrompt(start);
        dialogs.Script([steps](ui::Dialog& d) {
            steps(static_cast<EnterRateDlg&>(d));
            d.Press(ui::IDOK);
        });
        window.CmEnterRates();
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    void SetRates(int32_t depth, float first, float second)
    {
        auto records = FileRecords();
        RECORD& r = records[static_cast<std::size_t>((depth - kStart) / 2)];
        r.drillRateShallowFoot = first;
        r.drillRateDeepFoot = second;
        r.drillRateTwoFoot = (first + second) / 2;
        folder.WriteRecords<RECORD>("well.dvw", records);
    }
};

TEST_F(RateEntryTest, PromptsForTheFeetBelowTheStartDepth)
{
    OpenWell(Records(500, kEnd));
    std::string prompt;
    std::string secondFoot;
    RunRates("1000", [&](EnterRateDlg& d) {
        prompt = d.GetText(EnterRateDlg::kPrompt);
        Enter(d, "3");
        secondFoot = d.GetText(EnterRateDlg::kPrompt);
    });
    EXPECT_EQ(prompt, "Enter 1 ft Rates for  1000 TO  1001 Now.. Press enter after each entry  "
                      "(Min/Ft)");
    EXPECT_EQ(secondFoot, "Enter  Rate for  1001 TO  1002 Now.. Press enter after each entry  "
                          "(Min/Ft)");
}

TEST_F(RateEntryTest, EmptyEnterCopiesTheRecordAboveThenRepeatsTheFirstFoot)
{
    SetRates(2000, 3.0f, 5.0f);
    std::string previous;
    RunRates("2000", [&](EnterRateDlg& d) {
        previous = d.GetText(EnterRateDlg::kPrevious);
        Enter(d);          // 2002: a copy of 2000
        Enter(d, "7");     // 2004: first foot 7
        Enter(d);          //       second foot repeats it
    });
    EXPECT_EQ(previous, "1999=3.0   2000=5.0    two Foot Avg=4.0  AT 2000");
    const RECORD copied = FileRecord(2002);
    EXPECT_FLOAT_EQ(copied.drillRateShallowFoot, 3.0f);
    EXPECT_FLOAT_EQ(copied.drillRateDeepFoot, 5.0f);
    EXPECT_FLOAT_EQ(copied.drillRateTwoFoot, 4.0f);
    const RECORD repeated = FileRecord(2004);
    EXPECT_FLOAT_EQ(repeated.drillRateShallowFoot, 7.0f);
    EXPECT_FLOAT_EQ(repeated.drillRateDeepFoot, 7.0f);
    EXPECT_FLOAT_EQ(repeated.drillRateTwoFoot, 7.0f);
}

TEST_F(RateEntryTest, FeetPerHourAreTypedAndShownAndStoredAsMinutesPerFoot)
{
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.rateFeetPerHour = true; });
    std::string zeroShown;
    std::string typedShown;
    RunRates("2000", [&](EnterRateDlg& d) {
        zeroShown = d.GetText(EnterRateDlg::kPrevious);
        Enter(d, "30");
        Enter(d, "30");
        typedShown = d.GetText(EnterRateDlg::kPrevious);
    });
    EXPECT_EQ(zeroShown, "1999=1200.0   2000=1200.0    two Foot Avg=1200.0  AT 2000");
    EXPECT_EQ(typedShown, "2001=30.0   2002=30.0    two Foot Avg=30.0  AT 2002");
    EXPECT_FLOAT_EQ(FileRecord(2002).drillRateShallowFoot, 2.0f);
    EXPECT_FLOAT_EQ(FileRecord(2002).drillRateTwoFoot, 2.0f);
}

struct BadRate {
    const char* name;
    const char* typed;
    bool feetPerHour;
};

class RatesOutOfRange : public RateEntryTest, public ::testing::WithParamInterface<BadRate> {};

TEST_P(RatesOutOfRange, AreRefusedAndTheCursorStays)
{
    ChangeDisplayOptions(
        window, [&](paint::DisplayOptions& o) { o.rateFeetPerHour = GetParam().feetPerHour; });
    int cursor = 0;
    RunRates("2000", [&](EnterRateDlg& d) {
        Enter(d, GetParam().typed);
        cursor = d.Cursor();
    });
    // The refusal names the unit typed in and its range.
    const std::string refusal = GetParam().feetPerHour
                                    ? "Ft/Hr must be a number above 0, at most 2000|Invalid Entry"
                                    : "Min/Ft must be a number above 0, at most 100|Invalid Entry";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal});
    EXPECT_EQ(cursor, 5);
    EXPECT_FLOAT_EQ(FileRecord(2002).drillRateShallowFoot, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, RatesOutOfRange,
                         ::testing::Values(BadRate{"Zero", "0", false},
                                           BadRate{"Negative", "-2", false},
                                           BadRate{"NotANumber", "x", false},
                                           BadRate{"NumberWithLetters", "12ab", false},
                                           BadRate{"AboveOneHundredMinutes", "100.5", false},
                                           BadRate{"AboveTwoThousandFeet", "2001", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateEntryTest, AGapInTheRecordsEndsTypingBeforeIt)
{
    // Records every 2 ft to 2010, then the depths jump to 2100.
    auto records = Records(kStart, 2010);
    for (RECORD& r : Records(2100, kEnd))
        records.push_back(r);
    OpenWell(records);
    int32_t lastDepth = 0;
    RunRates("2000", [&](EnterRateDlg& d) {
        lastDepth = d.LastDepth();
        // Two feet for each of 2002 .. 2010, then one Enter on 2100.
        for (int i = 0; i < 11; ++i)
            Enter(d, "2");
    });
    EXPECT_EQ(lastDepth, 2010);
    EXPECT_EQ(messages.Beeps(), 1);
    EXPECT_FLOAT_EQ(FileRecord(2010).drillRateTwoFoot, 2.0f);
    EXPECT_FLOAT_EQ(FileRecord(2100).drillRateTwoFoot, 0.0f);
}

TEST_F(RateEntryTest, UpStopsAtTheFirstRowAndDownAtTheLastDepth)
{
    int afterUp = 0;
    int afterDowns = 0;
    RunRates("2990", [&](EnterRateDlg& d) {
        Key(d, Qt::Key_Up);
        afterUp = d.Cursor();
        for (int i = 0; i < 10; ++i)
            Key(d, Qt::Key_Down);
        afterDowns = d.Cursor();
    });
    EXPECT_EQ(afterUp, 5);
    // 2992 .. 3000: four moves down, then every Down beeps.
    EXPECT_EQ(afterDowns, 9);
    EXPECT_EQ(messages.Beeps(), 1 + 6);
}

// The row redrawn into the window's back buffer while typing is what a full paint of the edited
// window draws there, pixel for pixel across the rate track: the labels the page wrote over the
// row (the box of 2000 reaches into it) stay whole and no box of a text holds a pixel of the
// curve. The curve has a colour of its own here; the labels keep theirs.
TEST_F(RateEntryTest, AnAcceptedRecordRedrawsItsRateRowAsAFullPaintWould)
{
    constexpr gfx::Color kCurve = gfx::Rgb(255, 0, 255);
    window.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 2, kCurve};
    // The grid the typed row is redrawn on, as an opening makes it.
    window.BuildGridBitmaps();
    WidgetSurface surface{1024, 768};
    window.surface = &surface;
    SetRates(2000, 3.0f, 5.0f);
    gfx::Bitmap painted(1024, 768, gfx::kWhite);
    int32_t rowY = 0;
    RunRates("2000", [&](EnterRateDlg& d) {
        // The window shows the page of the dialog's records before anything is typed.
        window.DrawOnClient(
            [&](gfx::Canvas& dc) { window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768}); });
        rowY = d.RowY();
        Enter(d, "1.5");
        Enter(d, "2.5");
        // The record below completes the segment that runs into the bottom of the row.
        Enter(d, "2");
        Enter(d, "2");
        gfx::Canvas dc(painted);
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    });
    window.surface = nullptr;

    const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
    ASSERT_FALSE(shown.IsNull());
    const RedrawnRows row =
        ReadRedrawnRows(window, shown, painted, kCurve, rowY, rowY + window.rowHeight);
    EXPECT_GT(row.curve, 0);
    EXPECT_EQ(row.differing, 0);
    EXPECT_GT(row.textsOver, 0) << "the page writes over the typed row";
    EXPECT_EQ(row.curveInTexts, 0);
}

// Done while the disk refuses the write: the save error, the dialog open over the typed rates
// (the log shows them from its window), the file as it was; Done again once it takes writes.
TEST_F(RateEntryTest, ARefusedWriteKeepsTheDialogAndItsRatesUntilDoneSavesThem)
{
    const std::string before = folder.ReadBytes("well.dvw");
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        std::string seen;
        AnswerPrompt("2000");
        dialogs.Script([&](ui::Dialog& d) {
            Enter(d, "7");
            Enter(d, "9");
            d.Press(ui::IDOK);
            const RECORD& shown = window.editRecords[(2002 - 1990) / 2];
            seen = AfterRefusedSave(!d.Ended(), before) +
                   FormatText("|%d %.1f", shown.depth, double(shown.drillRateTwoFoot));
        });
        dialogs.Script([&](ui::Dialog& d) {
            LiftWritesRefusal(folder.Path());
            d.Press(ui::IDOK);
        });
        window.CmEnterRates();
        return seen + FormatText("|%.1f", double(FileRecord(2002).drillRateTwoFoot));
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|2002 8.0|8.0");
}

} // namespace
