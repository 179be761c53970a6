// The keyboard of the main window: the drag-gas keys, the in-place editors, the rig clock and the
// scrolling keys.
#include "app/LogWindow.h"

#include "platform/ui/KeyboardState.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "entry/DescEdit.h"
#include "entry/MultiNote.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr int32_t kGasShiftLimit = 50; // rows either way

struct KeyScroll {
    uint32_t key;
    uint32_t code;
};

constexpr KeyScroll kScrollKeys[] = {
    {ui::VK_PRIOR, ui::SB_PAGEUP}, {ui::VK_NEXT, ui::SB_PAGEDOWN}, {ui::VK_END, ui::SB_BOTTOM},
    {ui::VK_HOME, ui::SB_TOP},     {ui::VK_UP, ui::SB_LINEUP},     {ui::VK_DOWN, ui::SB_LINEDOWN},
};

} // namespace

void LogWindow::EvKeyDown(uint32_t key)
{
    if (memoEditBoxOpen)
        return;
    if (dragGasMode) {
        DragGasKey(key);
        return;
    }
    if (key == ui::VK_ESCAPE) {
        HideTooltip();
        if (!inPlaceEditorOpen && !entryDialogOpen && !commandDialogOpen)
            InvalidateWindow(true);
    }
    if (inPlaceEditorOpen) {
        if (descriptionEditor)
            descriptionEditor->HandleKey(key, 0);
        else if (multiLineNoteEditor)
            multiLineNoteEditor->HandleKey(key, 0);
        return;
    }
    if (drillingMode && acquisition.driller && acquisition.driller->rigClock && ControlKeyDown())
        acquisition.driller->rigClock->HandleKey(key);
    for (const KeyScroll& entry : kScrollKeys) {
        if (entry.key == key) {
            // Posted, as the scroll bar's own codes arrive: the scroll runs after this key.
            messages->Post(WM_VSCROLL, entry.code);
            return;
        }
    }
}

void LogWindow::EvChar(uint32_t character)
{
    if (inPlaceEditorOpen) {
        if (descriptionEditor)
            descriptionEditor->HandleKey(character, 1);
        else if (multiLineNoteEditor)
            multiLineNoteEditor->HandleKey(character, 1);
        return;
    }
    if (drillingMode && acquisition.driller && acquisition.driller->rigClock)
        acquisition.driller->rigClock->HandleKey(character);
}

// Up and Down move the gas block a row at a time, even past the shift limit, so the block follows
// every press while the shift stops at the limit.
void LogWindow::DragGasKey(uint32_t key)
{
    const int32_t h = rowHeight;
    switch (key) {
    case ui::VK_RETURN:
        ApplyGasBlockShift();
        return;
    case ui::VK_ESCAPE:
        // Applied with no shift, the block only goes: the apply repaints the log.
        gasBlockShift = 0;
        ApplyGasBlockShift();
        return;
    case ui::VK_UP:
        gasBlockRect.top -= h;
        gasBlockRect.bottom -= h;
        if (gasBlockShift > -kGasShiftLimit)
            --gasBlockShift;
        break;
    case ui::VK_DOWN:
        gasBlockRect.top += h;
        gasBlockRect.bottom += h;
        if (gasBlockShift < kGasShiftLimit)
            ++gasBlockShift;
        break;
    default: return;
    }
    // The row the block uncovered gets its grid back.
    const int32_t uncoveredY = gasBlockShift > 0 ? gasBlockRect.top - h : gasBlockRect.bottom - h;
    DrawOnClient([&](gfx::Canvas& dc) {
        RestoreScreenRect(dc, gasBlockImage, gasBlockRect);
        BlitGridBand(dc, 2, uncoveredY, 0, 0);
    });
}
