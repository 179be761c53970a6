// What the mouse tells of a row of the five-inch log is the record drawn in that row, at every
// pixel of it, at both scale modes that have the pop-ups: the rate, lithology, show and gas
// pop-ups, the Ctrl gas readout and the gas label dialog. A row draws the record of its bottom
// edge, which holds the two feet down to it.
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/KeyboardState.h"
#include "entry/labels/LabelGasDlg.h"
#include "support/wells/FootRates.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// ---- The test well: every value a pop-up tells differs from the row above's and below's.

float TwoFootRate(int32_t depth) { return (FootRate(depth - 1) + FootRate(depth)) / 2; }
float C1(int32_t depth) { return static_cast<float>(depth - 1000) / 2; }
float C2(int32_t depth) { return static_cast<float>(depth % 10) / 10; }
// The total gas rises with depth, so that each row down is the largest the readout has seen.
float TotalGas(int32_t depth) { return C1(depth) + C2(depth); }
int32_t ShaleShare(int32_t depth) { return 10 * (1 + depth / 2 % 9); }
int32_t FluorPercent(int32_t depth) { return 10 + depth % 80; }
int32_t Hardness(int32_t depth) { return depth % 100; }

void FillRecord(RECORD& r)
{
    const int32_t d = r.depth;
    r.drillRateShallowFoot = FootRate(d - 1);
    r.drillRateDeepFoot = FootRate(d);
    r.drillRateTwoFoot = TwoFootRate(d);
    r.c1 = C1(d);
    r.c2 = C2(d);
    r.totalGas = TotalGas(d);
    SetFixedText(r.lithology, FormatText("%02dsh,%02dss", ShaleShare(d), 100 - ShaleShare(d)));
    r.accessoryIndex = -1;
    r.fluorPercent = static_cast<uint16_t>(FluorPercent(d));
    r.fluorQuality = 'f';
    r.cutCode = 'p';
    r.porosityCode = 'g';
    r.hdcaPercent = static_cast<uint16_t>(Hardness(d));
}

// ---- What each pop-up tells of the record at a depth.

std::string RateLine(double minutesPerFoot)
{
    return FormatText("  %3.2f      %3.2f\n", minutesPerFoot, 60 / minutesPerFoot);
}

std::string HardnessLine(int32_t depth)
{
    return FormatText("\n Hardness= %d %%", Hardness(depth));
}

// The well has no gamma curve: the two-foot rate's line ends the text.
std::string RateTold(int32_t depth)
{
    std::string told = FormatText("  %d to %d\n  Min/Ft    Ft/Hr\n", depth - 2, depth) +
                       RateLine(FootRate(depth - 1)) + RateLine(FootRate(depth)) +
                       "     2 Ft Avg\n" + RateLine(TwoFootRate(depth));
    told.pop_back();
    return told;
}

std::string LithologyTold(int32_t depth)
{
    return FormatText("%d%% shale, %d%% sandstone", ShaleShare(depth), 100 - ShaleShare(depth)) +
           HardnessLine(depth);
}

std::string ShowsTold(int32_t depth)
{
    return FormatText("%d%%  fair fluor\n poor cut\n good por", FluorPercent(depth)) +
           HardnessLine(depth);
}

std::string GasTold(int32_t depth)
{
    return FormatText(" HW=%d units\n C1=%.1f units\n C2=%.1f units\n C3=0.0 units\n"
                      " IC4=0.0 units\n NC4=0.0 units\n IC5=0.0 units\n NC5=0.0 units\n at %d",
                      static_cast<int>(TotalGas(depth)), static_cast<double>(C1(depth)),
                      static_cast<double>(C2(depth)), depth);
}

// A pop-up band of the row: where it is pressed and what it tells.
struct Band {
    const char* name;
    int32_t (*x)(const LogWindow& w);
    std::string (*told)(int32_t depth);
};

const Band kBands[] = {
    {"rate", [](const LogWindow& w) { return w.rateTrackX + 2 * w.charWidth; }, RateTold},
    {"lithology", [](const LogWindow& w) { return w.lithologyTrackX + 3; }, LithologyTold},
    {"shows", [](const LogWindow& w) { return w.lithologyTrackX - 2 * w.charWidth; }, ShowsTold},
    {"gas", [](const LogWindow& w) { return w.gasTrackRight - 3 * w.charWidth; }, GasTold},
};

// Where the log is looked at, and which of its rows are pressed.
struct View {
    const char* name;
    int32_t top;                          // the window top depth
    int32_t firstRow;
    int32_t rows;
};

// The well's first rows, rows in its middle, and its last rows down to the current depth, with
// the first row below them that draws no record.
const View kViews[] = {
    {"WellStart", 1002, 0, 6},
    {"MidWell", 2000, 0, 8},
    {"CurrentDepth", 2940, 26, 5},
};

// A well of 1000 to 3000 ft shown in a real log view at a five-inch scale mode, as its settings
// file keeps it, with the hardness line of the lithology and show pop-ups on.
class RowPopups : public LogViewFixture, public ::testing::WithParamInterface<int> {
protected:
    RowPopups() : LogViewFixture(800) {}

    LogWindow& Open(int32_t top)
    {
        WellBuilder well(kStart, kEnd);
        // The first record keeps the well's own facts.
        for (int32_t depth = kStart + 2; depth <= kEnd; depth += 2)
            FillRecord(well.At(depth));
        const std::string path = well.Write(temp_, "wells/well");
        WELLSETTINGS settings = DefaultWellSettings(0, 0);
        settings.scaleMode = GetParam();
        WriteSettings("well", settings);
        LogWindow& w = WindowOn(path, {1200, 800}, top);
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchCalcimeterHardness, 1));
        (void)Render();
        EXPECT_EQ(w.scaleMode, GetParam());
        EXPECT_EQ(w.windowTopDepth, top);
        return w;
    }

    // The depth of the bottom edge of a row, which names the record drawn in it.
    int32_t RowDepth(int32_t row) const { return window_->windowTopDepth + 2 * (row + 1); }

    int32_t RowTopY(int32_t row) const { return window_->logTopY + row * window_->rowHeight; }

    // Whether a row of the view was drawn a record: the rows down to the current depth.
    bool RowDrawn(int32_t row) const { return RowDepth(row) <= kEnd; }

    void MousePress(Qt::MouseButton button, int32_t x, int32_t y, bool control = false)
    {
        std::optional<HeldControlKey> held;
        if (control)
            held.emplace();
        const QPoint at(x, y);
        const Qt::KeyboardModifiers keys = control ? Qt::ControlModifier : Qt::NoModifier;
        QMouseEvent press(QEvent::MouseButtonPress, at, view_->mapToGlobal(at), button, button,
                          keys);
        QCoreApplication::sendEvent(view_.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view_->mapToGlobal(at), button,
                            Qt::NoButton, keys);
        QCoreApplication::sendEvent(view_.get(), &release);
    }

    // The text of the pop-up standing on the view; empty when none does.
    std::string PopupShown() const
    {
        const QLabel* popup = view_->findChild<QLabel*>();
        return popup && !popup->isHidden() ? popup->text().toStdString() : std::string();
    }

    void MoveWithCtrl(int32_t x, int32_t y)
    {
        const QPoint at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, view_->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::ControlModifier);
        QCoreApplication::sendEvent(view_.get(), &move);
    }

    // Every pixel line of the view's rows, row by row, with the pointer depth the window reads
    // there; both feet of each row are pressed.
    template <class AtPixel>
    void EachRowPixel(const View& view, AtPixel atPixel)
    {
        const LogWindow& w = *window_;
        for (int32_t row = view.firstRow; row < view.firstRow + view.rows; ++row) {
            bool evenFoot = false;
            bool oddFoot = false;
            // The log's top line is the edge of the rows, not inside them.
            for (int32_t y = std::max(RowTopY(row), w.logTopY + 1); y < RowTopY(row + 1); ++y) {
                const int32_t pointer = w.DepthFromY(y);
                (pointer % 2 == 0 ? evenFoot : oddFoot) = true;
                SCOPED_TRACE(FormatText("row %d of %d to %d, y %d, pointer at %d", row,
                                        RowDepth(row) - 2, RowDepth(row), y, pointer));
                atPixel(row, y);
            }
            // At the well's start the pointer's depth is held 12 ft into the well.
            if (RowDrawn(row) && RowDepth(row) > kStart + 14)
                EXPECT_TRUE(evenFoot && oddFoot) << "row " << row;
        }
    }
};

TEST_P(RowPopups, EveryPopupTellsTheRecordDrawnInTheRowPressed)
{
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name);
        const LogWindow& w = Open(view.top);
        EachRowPixel(view, [&](int32_t row, int32_t y) {
            for (const Band& band : kBands) {
                MousePress(Qt::LeftButton, band.x(w), y);
                const std::string expected = RowDrawn(row) ? band.told(RowDepth(row)) : "";
                EXPECT_EQ(PopupShown(), expected) << band.name;
            }
        });
    }
}

TEST_P(RowPopups, TheCtrlGasReadoutTellsTheGasOfTheRowUnderThePointer)
{
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name);
        LogWindow& w = Open(view.top);
        const int32_t x = w.gasScaleEdgeRect.left + 2;
        EachRowPixel(view, [&](int32_t row, int32_t y) {
            if (y < w.gasScaleEdgeRect.top || y >= w.gasScaleEdgeRect.bottom)
                return;
            MoveWithCtrl(x, y);
            if (!RowDrawn(row))
                return;
            // The gas rises with depth: each row is the largest seen so far.
            EXPECT_EQ(w.drags.gasReadout.depth, RowDepth(row));
            EXPECT_EQ(w.drags.gasReadout.largest, static_cast<int32_t>(TotalGas(RowDepth(row))));
        });
    }
}

TEST_P(RowPopups, CtrlAndTheRightButtonOnTheGasTrackLabelTheRowPressed)
{
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name);
        const LogWindow& w = Open(view.top);
        ui::ScriptedDialogHost dialogs;
        std::string title;
        EachRowPixel(view, [&](int32_t row, int32_t y) {
            title.clear();
            if (dialogs.StepsLeft() == 0)
                dialogs.Script([&](ui::Dialog& d) {
                    title = d.GetText(LabelGasDlg::kTitle);
                    d.Press(ui::IDCANCEL);
                });
            MousePress(Qt::RightButton, w.gasTrackX + 5 * w.charWidth, y, true);
            // The well's first five records take no labels: their rows open the next one's.
            const int32_t labelled = std::max(RowDepth(row), kStart + 10);
            if (RowDrawn(row))
                EXPECT_EQ(title, FormatText("Select Gasses to label at %d", labelled));
            else
                EXPECT_EQ(dialogs.StepsLeft(), 1u) << "no record to label below the log's end";
        });
    }
}

// The total gas curve runs out to a record with far more gas than its neighbours at one pixel
// line and back at another: a press anywhere between them tells that record.
TEST_P(RowPopups, BetweenTheLinesOutToAGasPeakAndBackThePopupTellsThePeak)
{
    constexpr int32_t kPeak = 2042;
    WELLSETTINGS settings = DefaultWellSettings(0, 0);
    settings.scaleMode = GetParam();
    WriteSettings("well", settings);
    const auto page = [&](float peakGas) {
        WellBuilder well(kStart, kEnd);
        for (int32_t depth = kStart + 2; depth <= kEnd; depth += 2)
            well.Gas(depth, depth == kPeak ? peakGas : 5.0f);
        (void)WindowOn(well.Write(temp_, "wells/well"), {1200, 800}, 2000);
        return Render();
    };
    const gfx::Bitmap flat = page(5);
    const gfx::Bitmap peak = page(120);
    const LogWindow& w = *window_;

    // The pixel lines the peak draws across the right half of the gas track; the one-pixel steps
    // of a dashed line down the track are no crossing.
    const int32_t middleX = (w.gasTrackX + w.gasTrackRight) / 2;
    std::vector<int32_t> crossings;
    for (int32_t y = w.logTopY + 1; y < w.logRect.bottom; ++y) {
        int32_t drawn = 0;
        for (int32_t x = middleX; x < w.gasTrackRight; ++x)
            drawn += peak.Pixel(x, y) != flat.Pixel(x, y) ? 1 : 0;
        if (drawn >= 10)
            crossings.push_back(y);
    }
    ASSERT_GE(crossings.size(), 2u);
    // The line out, however thick, and the first pixel line of the way back.
    std::size_t back = 1;
    while (back < crossings.size() && crossings[back] == crossings[back - 1] + 1)
        ++back;
    ASSERT_LT(back, crossings.size());
    ASSERT_LE(crossings[back] - crossings.front(), w.rowHeight) << "the peak fills one row";

    for (int32_t y = crossings.front(); y < crossings[back]; ++y) {
        MousePress(Qt::LeftButton, w.gasTrackX + 3 * w.charWidth, y);
        const std::string shown = PopupShown();
        EXPECT_EQ(shown.rfind(" HW=120 units\n C1=0.0 units"), 0u) << y << shown;
        EXPECT_TRUE(shown.ends_with(FormatText("\n at %d", kPeak))) << y << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(FiveInchModes, RowPopups, ::testing::Values(1, 2),
                         [](const auto& info) { return "ScaleMode" + std::to_string(info.param); });

} // namespace
