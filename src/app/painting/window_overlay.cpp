/*
 * Answers the page's questions about open editors and passes its drawing calls on to the window.
 */
#include "app/painting/WindowOverlay.h"

#include "app/LogWindow.h"
#include "app/acquisition/DrillingStatusPanel.h"

bool WindowOverlay::InPlaceEditorOpen() const
{
    // An open description editor counts too; either one keeps TakePageResult from queuing the page
    // image.
    return window_.inPlaceEditorOpen || window_.descriptionEditorOpen;
}

bool WindowOverlay::EntryDialogOpen() const { return window_.entryDialogOpen; }
void WindowOverlay::DrawEditors(gfx::Canvas& dc) { window_.PaintInPlaceEditors(dc); }

void WindowOverlay::DrawNoteRuler(gfx::Canvas& dc)
{
    if (window_.noteDialog)
        window_.DrawNoteRuler(dc);
}

void WindowOverlay::DrawDrillingStatus(gfx::Canvas& dc)
{
    DrawDrillingStatusPanel(window_, window_.PageGeometry(), dc);
}
