#pragma once

#include <cstddef>
#include <cstdint>

#include "paint/view/PaintResult.h"
#include "platform/gfx/Color.h"

namespace paint {

// What painting tells its owner while it draws, for the owner to keep: painting changes nothing
// of the well itself. The window listens; a renderer of its own may have no listener.
class PaintListener {
public:
    // The formation top at index of the view's tops, drawn without a colour of its own, was
    // drawn in colour: the top keeps it.
    virtual void TopColourChosen(std::size_t index, gfx::Color colour) = 0;
    // The settings' CO2 scale code names no scale: the curve was drawn on scale code, which the
    // settings keep.
    virtual void Co2ScaleCodeCorrected(int32_t code) = 0;
    // The printed layout was made with custom tracks: the owner brings their printed state up to
    // date for it.
    virtual void PrintedCustomTracksLaidOut() = 0;
    // A painter called on its own, outside a page, could not draw something: the owner tells
    // the user. A page hands its notices back in its result instead.
    virtual void NoticeRaised(const PaintNotice& notice) = 0;

protected:
    ~PaintListener() = default;
};

} // namespace paint
