#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

// What the left button started on the log and what the move and release handlers continue: the
// dragged item, where it was taken from and the screen under it. The on/off flags of the drags
// are the window's own (noteDragActive, reportDragActive, ...); this holds their data.
struct MouseDrags {
    // A drawn box taken with the pointer: a note, a short-report block or a memo.
    int32_t boxIndex = -1;                // in its hit table
    int32_t reportIndex = -1;             // the dragged short report in the report list
    bool mechanicalReport = false;        // the report drag moves the mechanical block
    int32_t memoIndex = -1;               // relative to the first memo in view
    int32_t memoAbsoluteIndex = -1;
    int32_t boxDepth = 0;                 // the box's depth rounded up to even
    int32_t grabOffset = 0;               // pointer x minus the box's left edge
    int32_t grabOffsetY = 0;              // pointer y minus a dragged memo's top edge
    gfx::Rect boxRect;
    gfx::Bitmap boxImage;                 // the screen under the box
    // The screen under the dragged box's or accessory's image where the last move drew it.
    gfx::Bitmap underDragged;
    gfx::Rect underDraggedRect;
    bool descriptionMemo = false;         // the memo being edited is a description memo

    // The accessory taken from the lithology track.
    int32_t accessoryIndex = -1;          // in the placed-accessory table
    int32_t accessoryStartDepth = 0;
    int32_t accessoryNumber = -1;
    gfx::Rect accessoryRect;
    gfx::Bitmap accessoryImage;

    // The memo rubber band and the memo edit-box band.
    gfx::Point bandAnchor;
    gfx::Rect band;                       // the band as last drawn; empty before the first draw
    bool bandFirstMove = false;

    // The slide interval being marked.
    bool slideActive = false;
    int32_t slideStartDepth = 0;
    int32_t slideEndDepth = 0;            // set by the release, read by ToggleSlideFlags
    int32_t slideStartY = 0;

    // The formation-top line.
    bool topLineActive = false;
    int32_t topIndex = -1;
    int32_t topDepth = 0;
    int32_t topStartY = 0;
    int32_t topPreviousY = 0;             // the line drawn last; the start y before any move

    // The e-log curves and the offset well's rate curve slid in depth.
    bool elogActive = false;
    bool offsetActive = false;
    int32_t curveStartY = 0;
    int32_t curveBaseShift = 0;
    int32_t curveShift = 0;
    bool curveFirstMove = true;
    bool curveMoved = false;
    int32_t offsetFirstRecord = 0;        // the offset record drawn at the log top
    int32_t offsetLastIndex = 0;          // the whole-well offset record the drag drew from last

    // The gas block of the gas track.
    gfx::Point gasBlockAnchor;
    gfx::Rect gasBlockBand;               // the band as last drawn
    int32_t gasBlockTopY = 0;             // the captured block's top, before any key moved it
    bool gasBlockFirstDraw = true;

    // Hover aids without a drag: the depth label of the zoom box and the Ctrl gas readout.
    bool zoomLabelShown = false;
    struct GasReadout {
        bool active = false;
        int32_t largest = 0;              // the largest total gas read so far
        int32_t depth = 0;                // its record's depth
        gfx::Bitmap saved;                // the readout box as it was before the readout
    } gasReadout;

    // The pen and brush of the exclusive-or drawings of the drag under way; none while no
    // drawing drag runs.
    struct Surface {
        gfx::Pen pen;
        gfx::Brush brush = gfx::Brush::Null();
    };
    std::optional<Surface> surface;
    gfx::Pen slidePen;
};

// The one popup of the log: facts about what lies under the pointer.
struct LogPopup {
    std::string text;
    gfx::Rect place;                      // top-left at the pointer, the size the popup asks for
};
