// The drag-gas function of site profile 55: a block of the gas track is taken with a band,
// moved a row at a time with the Up and Down keys and written at its new depths.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/DefaultRecords.h"

namespace gas_block_drag {
namespace {

constexpr int32_t kShiftLimit = 100;      // rows either way that one apply writes
constexpr int32_t kExtraRecords = 100;    // read beyond the block's rows for the shift

// A y on the nearest row boundary; more than half a row goes to the next one.
int32_t SnapToRow(int32_t y, int32_t h)
{
    return y / h * h + (y % h > h / 2 ? h : 0);
}

void MoveGas(RECORD& to, const RECORD& from)
{
    to.totalGas = from.totalGas;
    to.c1 = from.c1;
    to.c2 = from.c2;
    to.c3 = from.c3;
    to.ic4 = from.ic4;
    to.nc4 = from.nc4;
}

// The rows of the block after top moved shift rows in records read from the file index first:
// each gets the gas of the row shift rows away, the rows left uncovered lose theirs.
void ShiftGasRows(std::span<RECORD> records, int32_t read, int32_t first, int32_t topIndex,
                  int32_t rows, int32_t shift, int32_t last)
{
    const std::vector<RECORD> copy(records.begin(), records.begin() + read);
    const auto stops = [last](const RECORD& r) { return r.depth == 0 || r.depth == last; };
    const int32_t moved = std::min(rows, read - 1);
    for (int32_t k = 1; k <= moved; ++k) {
        const int32_t from = topIndex + k - first;
        const int32_t to = from + shift;
        if (from < 0 || from >= read || to < 0 || to >= read)
            break;
        RECORD& target = records[static_cast<std::size_t>(to)];
        MoveGas(target, copy[static_cast<std::size_t>(from)]);
        if (stops(target))
            break;
    }
    const int32_t uncovered = std::min(std::abs(shift), rows);
    // Moved down, the block's highest rows are left behind; moved up, its lowest.
    const int32_t firstCleared = shift > 0 ? 1 : rows - uncovered + 1;
    for (int32_t k = firstCleared; k < firstCleared + uncovered; ++k) {
        const int32_t at = topIndex + k - first;
        if (at < 0 || at >= read)
            break;
        RECORD& record = records[static_cast<std::size_t>(at)];
        ClearGasReadings(record);
        if (stops(record))
            break;
    }
}

} // namespace
} // namespace gas_block_drag

void LogWindow::CaptureGasBlock(int32_t releaseY)
{
    using namespace gas_block_drag;
    MouseDrags& d = drags;
    if (!gasBlockImage.IsNull())
        return;
    const int32_t h = std::max(rowHeight, 1);
    if (!d.gasBlockFirstDraw) {
        const gfx::Rect band = d.gasBlockBand;
        DrawOnClient([&](gfx::Canvas& dc) {
            drag_support::UseDragSurface(*this, dc);
            dc.Rectangle(band);
        });
    }
    const int32_t anchorY = SnapToRow(d.gasBlockAnchor.y, h);
    const int32_t releaseRow = SnapToRow(releaseY, h);
    drag_support::EndDrawingDrag(*this);
    const gfx::Rect block{gasTrackX, std::min(anchorY, releaseRow), gasTrackRight,
                          std::max(anchorY, releaseRow)};
    const int32_t bottom = logRect.bottom;
    if (block.Width() < 10 * h || block.Height() < h || block.bottom > bottom - 2 * h ||
        block.bottom < logTopY + 2 * h || inPlaceEditorOpen) {
        gasBlockShift = 0;
        ApplyGasBlockShift();
        InvalidateWindow(true);
        return;
    }
    gasBlockRect = block;
    d.gasBlockTopY = block.top;
    gasBlockImage = gfx::Bitmap(block.Width() + 10, block.Height() + 10);
    const gfx::Bitmap screen = ScreenImage();
    if (!screen.IsNull())
        CaptureScreenRect(screen, gasBlockImage, block);
    gasBlockRows = block.Height() / h + (block.Height() % h > h / 2 ? 1 : 0);
    gasBlockShift = 0;
}

void LogWindow::ApplyGasBlockShift()
{
    using namespace gas_block_drag;
    MouseDrags& d = drags;
    drag_support::EndDrawingDrag(*this);
    gasBlockImage = {};
    gasBlockRect = {};
    dragGasMode = false;
    d.gasBlockFirstDraw = true;
    if (gasBlockShift == 0) {
        InvalidateWindow(true);
        return;
    }
    const int32_t shift = std::clamp(gasBlockShift, -kShiftLimit, kShiftLimit);
    const int32_t rows = std::max(gasBlockRows, 0);
    const int32_t last = drag_support::EvenRoundedDown(currentDepth - 2);
    const int32_t top = drag_support::EvenRoundedDown(DepthFromY(d.gasBlockTopY));
    gasBlockShift = 0;
    gasBlockRows = 0;
    if (top > currentDepth - 10) {
        InvalidateWindow(true);
        return;
    }
    const int32_t topIndex = (top - startDepth) / 2;
    const int32_t first = std::max(5, topIndex - std::abs(shift));
    const int32_t count = rows + kExtraRecords;
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = ReadDepthRecords(records, dvwPath, first, count);
    if (read > 0) {
        ShiftGasRows(records, read, first, topIndex, rows, shift, last);
        (void)WriteDepthRecords(records, dvwPath, first, read);
    }
    InvalidateWindow(true);
    drag_support::Journal(*this, FormatText("Close Drag Gas at  %d  %s ", currentDepth,
                                            drag_support::TimeOfDay(*this).c_str()),
                          false);
}
