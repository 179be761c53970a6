#pragma once

#include <span>

#include "paint/view/LogLayer.h"
#include "paint/view/PageRequest.h"

namespace gfx {
class Canvas;
}

namespace paint {

// The screen's extras over a page, which only the window shows: the open editors, the note
// ruler and the drilling status. The printer and the image draw without one.
class ScreenOverlay {
public:
    // A note or description editor is open over the rows: the page keeps its rows where they are
    // and leaves their notes and descriptions to the editor.
    virtual bool InPlaceEditorOpen() const = 0;
    // A data-entry dialog is open beside the log: the depth column leaves out the survey texts.
    virtual bool EntryDialogOpen() const = 0;
    virtual void DrawEditors(gfx::Canvas& dc) = 0;
    virtual void DrawNoteRuler(gfx::Canvas& dc) = 0;
    // Drawn in place of the heading while drilling.
    virtual void DrawDrillingStatus(gfx::Canvas& dc) = 0;

protected:
    ~ScreenOverlay() = default;
};

// What a painter called on its own, outside a page draw (a drilled foot, an entry dialog's rows,
// the horizontal view's tracks, and the printout and the images while they still set the
// window's state for their pages), draws for: the screen as its owner shows it now.
class ScreenSource {
public:
    virtual PageRequest CurrentRequest() const = 0;
    virtual ScreenOverlay* CurrentOverlay() = 0;
    virtual std::span<LogLayer* const> CurrentLayers() = 0;

protected:
    ~ScreenSource() = default;
};

} // namespace paint
