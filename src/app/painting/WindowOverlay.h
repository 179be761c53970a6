#pragma once

#include "paint/view/ScreenOverlay.h"

class LogWindow;

// The window's extras over its page: the open editors, the note dialog's ruler and, while
// drilling, the status panel in place of the heading.
class WindowOverlay final : public paint::ScreenOverlay {
public:
    explicit WindowOverlay(LogWindow& window) : window_(window) {}

    bool InPlaceEditorOpen() const override;
    bool EntryDialogOpen() const override;
    void DrawEditors(gfx::Canvas& dc) override;
    void DrawNoteRuler(gfx::Canvas& dc) override;
    void DrawDrillingStatus(gfx::Canvas& dc) override;

private:
    LogWindow& window_;
};
