// The WITS chart's values panel, its on-bottom status box and its caption.
#include <QWidget>
#include <algorithm>
#include <optional>

#include "charts/ChartAcquisition.h"
#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/ChartPens.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Fills the values panel from one sample of the day, then refreshes the chart beside it.
// ShowSlotValues settles on a slot, steps back to a sample that carries a depth, and gives that
// same sample to the panel, the status box and the caption, so they agree on one moment. Its first
// call stops there; later calls also reread the day file, reset the print hours and redraw the
// image.
constexpr int32_t kRecordsLookedBack = 100;
constexpr int kDisplaysBetweenCurrentViews = 25;
const gfx::Font kStatusFont{"Arial", -12, 0, 0, 700};

// One positive depth is enough here, while the status box needs both: a sample with only a bit
// depth ends the look back and still shows NO DATA.
bool HasDepth(const WITSSAMPLE& s)
{
    return s.holeDepth > 0 || s.bitDepth > 0;
}

double ShownReading(float value)
{
    return static_cast<double>(value);
}

} // namespace

int WitsChartDlg::ShowSlotValues(const std::vector<WITSSAMPLE>& records, int32_t slotOrCount,
                                 bool currentTime)
{
    // For today the argument is a record count, so a count of 250 means slot 249; for another day
    // it is the slot itself. With currentTime the clock decides and the argument is ignored.
    int32_t slot = slotOrCount;
    if (currentTime)
        slot = ClockSlot();
    else if (ShowsToday())
        slot = slotOrCount - 1;
    const int32_t lastRecord = static_cast<int32_t>(std::min<std::size_t>(records.size(), kDaySlots)) - 1;
    // An empty day gives a lastRecord of -1; the upper bound is held at 0 because std::clamp needs
    // its bounds in order.
    slot = std::clamp(slot, 0, std::max(lastRecord, 0));

    if (lastRecord >= 0) {
        int32_t shownSlot = slot;
        // Looks at 100 records at most, slot itself included: from 250 back to 151. When none has
        // a depth, shownSlot stays at slot.
        for (int32_t i = slot; i >= std::max(0, slot - kRecordsLookedBack + 1); --i) {
            if (HasDepth(records[static_cast<std::size_t>(i)])) {
                shownSlot = i;
                break;
            }
        }
        const WITSSAMPLE s = records[static_cast<std::size_t>(shownSlot)];
        SetText(kWob, FormatText("%d", s.weightOnBit));
        SetText(kRpm, FormatText("%d", s.rotarySpeed));
        SetText(kPumpPressure, FormatText("%d", s.standpipePressure));
        SetText(kSpm1, FormatText("%d", s.pumpSpm[0]));
        SetText(kSpm2, FormatText("%d", s.pumpSpm[1]));
        SetText(kSpm3, FormatText("%d", s.pumpSpm[2]));
        SetText(kFlow, FormatText("%d", s.flowOut));
        SetText(kTorque, FormatText("%d", s.torque));
        SetText(kHoleDepth, FormatText("%5.2f", ShownReading(s.holeDepth)));
        SetText(kBitDepth, FormatText("%5.2f", ShownReading(s.bitDepth)));
        SetText(kFeetPerHour, FormatText("%3.2f", ShownReading(s.ropFeetPerHour)));
        SetText(kTotalGas, FormatText("%5.0f", ShownReading(s.totalGas)));
        const std::optional<float> rigLag = host.Instruments().RigClockLagMinutes();
        SetText(kLagMinutes, FormatText("%.1f", ShownReading(rigLag ? *rigLag : s.lagTimeMinutes)));
        SetText(kPitVolume, FormatText("%5.0f", ShownReading(s.pitVolume)));
        DrawStatusBox(s);
        std::string time;
        (void)host.Store().FormatTimeOfDay(time, s.hour, s.minute, 0);
        SetCaption("WITS Drevano Drilling Data. . .  " + dayFilePath + ". . ." + time);
    }

    if (firstShow) {
        firstShow = false;
        return 1;
    }
    ReadDayFile();
    SetText(kPrintFrom, "0");
    // The running hour counts as whole: at 13:20 the range is 0 to 14, and after 23:00 it ends at
    // 24, the most CmPrint accepts.
    SetText(kPrintTo, FormatText("%d", sys::LocalTime().hour + 1));
    if (++valueDisplays >= kDisplaysBetweenCurrentViews) {
        valueDisplays = 0;
        CmCurrentView();
    }
    DrawChartImage();
    return 1;
}

void WitsChartDlg::DrawStatusBox(const WITSSAMPLE& s)
{
    const float hole = s.holeDepth;
    const float bit = s.bitDepth;
    gfx::Color background = gfx::Rgb(255, 255, 0);
    statusText.clear();
    if (hole > 0 && bit > 0) {
        // Kept when the bit reads deeper than the hole, say 5010 against 5000: the text is then
        // the date and time alone.
        background = chart_pens::kButtonFace;
        // Whole feet on both sides: a bit a fraction of a foot above a fractional hole depth is
        // on bottom.
        const int32_t holeFeet = Whole(hole);
        const int32_t bitFeet = Whole(bit);
        if (bitFeet == holeFeet) {
            statusText = "ON  BOTTOM   ";
            background = gfx::Rgb(0, 255, 0);
        } else if (bitFeet < holeFeet) {
            statusText = "OFF BOTTOM   ";
            background = gfx::Rgb(255, 0, 0);
        }
    } else {
        statusText = "NO DATA ";
    }
    std::string time;
    (void)host.Store().FormatTimeOfDay(time, s.hour, s.minute, 0);
    statusText += FormatText("%d-%02d-%02d ", s.month, s.day, s.yearSince2000) + time;

    // statusText is complete by now, so it is up to date even when there is no surface to paint
    // on.
    if (surface_.IsNull())
        return;
    const int32_t unit = host.Frame().LogCharWidth();
    // The panel's controls reach past 14 units with a wide dialog font: the box starts clear of
    // them, so that they never cover the start of its text.
    const int32_t left = std::max(client.left + 14 * unit, client.left + PanelWidth());
    const gfx::Rect box{left, client.top + unit / 2, left + 25 * unit, client.top + unit * 5 / 2};
    gfx::Canvas dc(surface_);
    dc.SetFont(kStatusFont);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(background));
    dc.Rectangle(box);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.TextOut(box.left + 4, box.top + 2, statusText);
    Window()->update();
}
