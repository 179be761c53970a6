// The left button's accessory palette, trip and connection markers and slide starts.
#include <QCursor>
#include <QWidget>
#include <array>

#include "app/LogWindow.h"
#include "app/view/LeftButtonSteps.h"
#include "common/WindowSurface.h"
#include "paint/layout/ColourDefaults.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"

namespace left_button {
namespace {

// The light yellow of the palette's "Close" box.
constexpr gfx::Color kPaletteCloseFill = gfx::Rgb(255, 255, 185);
// Where a placed accessory may sit, in pixels from the accessory area's left edge.
constexpr int32_t kAccessoryOffsetLimit = 82;
// With this profile the accessory area starts at the depth track instead of the lithology track,
// and the offset limit doubles from 82 to 164 pixels.
constexpr uint16_t kProfileWideAccessories = 153;

void SetPointerShape(LogWindow& w, Qt::CursorShape shape)
{
    if (w.surface)
        w.surface->Widget().setCursor(shape);
}

// The palette is drawn over the client, not by the page's paint, so closing it asks for a repaint
// to remove it. Closing also drops the pick. Opening keeps the drawn cells, which
// AccessoryPaletteWork later tests presses against.
void ShowOrHidePalette(LogWindow& w)
{
    if (w.accessoryPaletteOpen) {
        w.accessoryPaletteOpen = false;
        w.accessoryPick = -1;
        SetPointerShape(w, Qt::ArrowCursor);
        w.InvalidateWindow(true);
        return;
    }
    w.accessoryPaletteOpen = true;
    w.DrawOnClient([&w](gfx::Canvas& dc) {
        w.accessoryPaletteCells = w.DrawAccessoryPalette(dc);
        dc.FillRect(w.lithHeadingRect, gfx::Brush::Solid(kPaletteCloseFill));
        const gfx::BkMode mode = dc.SetBkMode(gfx::BkMode::Transparent);
        dc.TextOut(w.lithHeadingRect.left + 2, w.lithHeadingRect.top + 2, "Close");
        dc.SetBkMode(mode);
    });
}

// Puts the selected accessory on the record of the pointer's row.
void PlaceAccessory(LogWindow& w, const Press& press, int32_t areaLeft)
{
    std::array<RECORD, 2> records{};
    if (w.ReadDepthRecords(records, w.dvwPath, press.record, 1) < 1)
        return;
    const int32_t limit =
        w.siteProfile == kProfileWideAccessories ? 2 * kAccessoryOffsetLimit : kAccessoryOffsetLimit;
    // Only the upper end needs a limit, as the caller has checked that the point is right of
    // areaLeft. With the area at 300, a press at 420 gives 120, cut to 82. The drawing uses the
    // limited offset too, so it matches what is stored.
    const int32_t offset = std::min(press.point.x - areaLeft, limit);
    records[0].accessoryIndex = w.accessoryPick;
    records[0].accessoryOffset = offset;
    const int32_t pick = w.accessoryPick;
    w.DrawOnClient([&w, pick, x = areaLeft + offset, y = press.point.y](gfx::Canvas& dc) {
        w.DrawAccessoryBitmapHalf(dc, pick, x, y);
    });
    (void)w.WriteDepthRecords(records, w.dvwPath, press.record, 1);
}

void ToggleTrip(LogWindow& w, const Press& press)
{
    std::array<RECORD, 2> records{};
    if (w.ReadDepthRecords(records, w.dvwPath, press.record, 1) < 1)
        return;
    RECORD& record = records[0];
    // Whatever event the record holds is cleared, not only a trip, and its note goes with it.
    if (record.rigEvent != 0) {
        record.rigEvent = 0;
        record.note[0] = '\0';
        record.notePosition = 0;
    } else {
        // A record covers two feet, so the code tells which was pressed: 5001 gives 5 and 5000
        // gives 4.
        record.rigEvent = press.depth % 2 != 0 ? 5 : 4;
        record.notePosition = static_cast<uint16_t>(w.NotePositionFromGasX(press.point.x));
    }
    (void)w.WriteDepthRecords(records, w.dvwPath, press.record, 1);
    w.InvalidateWindow(true);
}

std::string ConnectionGasMemoText(uint16_t profile, int32_t gas)
{
    switch (profile) {
    case 23: return FormatText("GVC =%d", gas);
    case 141: return FormatText("CG =%d", gas);
    case 110: return FormatText("CG %du", gas);
    default: return FormatText("CG %d", gas);
    }
}

void ToggleConnection(LogWindow& w, const Press& press)
{
    constexpr int32_t kWindow = 10;
    const int32_t i = (press.depth - w.startDepth) / 2;
    // Deeper than the first 50 ft the pointer's row is served by the window's second record.
    const int32_t first = i > 25 ? i - 1 : i;
    std::array<RECORD, kWindow + 1> records{};
    const int read = w.ReadDepthRecords(records, w.dvwPath, first, kWindow);
    // The marker is the second record read, so one record is not enough.
    if (read < 2)
        return;
    RECORD& marker = records[1];
    int32_t gasDepth = 0;
    // The record found here serves both ways: setting the marker copies its totalGas to its
    // customData1, clearing sets that field to 0. Both happen only with connectionGasInRecord.
    const int32_t largest = LogWindow::MaxGasRecordIndex(records, gasDepth, 3);
    if (marker.rigEvent != 0) {
        if (w.connectionGasInRecord)
            records[largest].customData1 = 0;
        marker.rigEvent = 0;
    } else {
        marker.rigEvent = press.depth % 2 != 0 ? 1 : 2;
        const float gas = records[largest].totalGas;
        if (w.connectionGasInRecord)
            records[largest].customData1 = gas;
        // The memo's gas is cut to a whole number: 37.8 reads "CG 37" in the default wording.
        // Clearing the marker leaves the memo alone.
        if (w.wellSettings.memoOnConnectionClick != 0)
            w.AddMemo(ConnectionGasMemoText(w.siteProfile, static_cast<int32_t>(gas)),
                      press.bands.gasRight - 10 * press.bands.GasUnit(), press.point.y,
                      press.depth, false, true);
    }
    (void)w.WriteDepthRecords(records, w.dvwPath, first, read);
    w.InvalidateWindow(false);
}

void StartSlide(LogWindow& w, const Press& press)
{
    // The slide starts at least two feet below the press: 5000 gives 5002. At or past the current
    // depth nothing starts, though MarkersAndSlides still reports the press as used.
    int32_t start = EvenRoundedUp(press.depth + 2);
    if (start >= w.currentDepth)
        return;
    start = std::max(start, w.windowTopDepth);
    MouseDrags& d = w.drags;
    d.slideActive = true;
    d.slideStartDepth = start;
    d.slideStartY = press.point.y;
    d.slidePen = gfx::Pen{gfx::PenStyle::Solid, 4, colours::kBlue};
    // Outside drilling mode the slide can still be drawn, but no start is written to the journal.
    if (!w.drillingMode)
        return;
    std::string time;
    w.FormatTimeOfDay(time, -1, 0, 0);
    w.AppendJournal(FormatText("Start Slide at  %d  %s  ", start, time.c_str()), 0);
}

} // namespace

int32_t AccessoryAreaLeft(const LogWindow& w)
{
    return w.siteProfile == kProfileWideAccessories ? w.depthTrackX : w.lithologyTrackX;
}

// The steps run in order: the heading opens or closes the palette, a picked accessory is placed,
// then a palette cell is picked. True means the press is used up.
bool AccessoryPaletteWork(LogWindow& w, const Press& press)
{
    const gfx::Point& p = press.point;
    if (w.drillingMode && !w.Options().customTracksOn && w.accessoryBitmapCount > 0 &&
        RectContains(w.lithHeadingRect, p)) {
        ShowOrHidePalette(w);
        return true;
    }
    const int32_t areaLeft = AccessoryAreaLeft(w);
    if (w.accessoryBitmapCount > 0 && w.accessoryPaletteOpen && w.accessoryPick >= 0 &&
        areaLeft < p.x && p.x < press.bands.lithRight && p.y > w.logTopY &&
        press.depth > w.startDepth + 50) {
        PlaceAccessory(w, press, areaLeft);
        // Holding press.control keeps the pick, so the same accessory can be placed several times.
        if (!press.control) {
            w.accessoryPick = -1;
            SetPointerShape(w, Qt::ArrowCursor);
        }
        return true;
    }
    if (!w.accessoryPaletteOpen)
        return false;
    if (w.accessoryPick < 0) {
        for (std::size_t i = 0; i < w.accessoryPaletteCells.size(); ++i) {
            if (RectContains(w.accessoryPaletteCells[i], p)) {
                w.accessoryPick = static_cast<int32_t>(i);
                SetPointerShape(w, Qt::CrossCursor);
                return true;
            }
        }
    }
    // A press outside the area drops the pick but still returns false, so the caller may use it
    // for something else.
    if (p.x < areaLeft || p.x > press.bands.lithRight) {
        w.accessoryPick = -1;
        SetPointerShape(w, Qt::ArrowCursor);
    }
    return false;
}

bool MarkersAndSlides(LogWindow& w, const Press& press)
{
    if (!press.control || (w.scaleMode != 1 && w.scaleMode != 2))
        return false;
    const LogBands& b = press.bands;
    const int32_t x = press.point.x;
    if (b.TripToggle(x)) {
        ToggleTrip(w, press);
        return true;
    }
    if (b.ConnectionToggle(x)) {
        ToggleConnection(w, press);
        return true;
    }
    // Slides start no nearer than five rows to the log bottom: with rows of 16 and a bottom at
    // 640, y must be below 560.
    if (b.SlideStart(x) && b.logTop < press.point.y && press.point.y < b.logBottom - 5 * b.h) {
        StartSlide(w, press);
        return true;
    }
    return false;
}

} // namespace left_button
