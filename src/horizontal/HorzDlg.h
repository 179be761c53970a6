#pragma once

#include <cstdint>

namespace gfx {
class Canvas;
}
struct PRINTOPTIONS;

// The horizontal view window. Its window operations are virtual: the main window reaches the view
// only through its slot, where the quick-view bar's tests put a view of their own.
class HorzDlg {
public:
    virtual ~HorzDlg() = default;

    // Stores notes, sections and view settings into the well's ".hor" file and releases the view;
    // the owner then destroys the window.
    void SaveStateAndRelease();
    virtual bool IsVisible() const;
    // Gives the keyboard focus back to the view.
    virtual void SetFocus();
    // Flips the view's survey-label switch and rebuilds the view; 0 when there is no horizontal
    // data to show.
    virtual int ToggleSurveyLabels();
    // The survey-label switch: station labels are drawn along the well path.
    virtual bool SurveyLabelsShown() const;
    // The view's "Draw Lith In Order Entered" switch: lithology piles keep the entered order.
    bool DrawLithInOrderEntered() const;
    // The view's horizontal scale; lithology piles are drawn twice as wide at exactly 2.
    float HorizontalScale() const;

    // ---- Printing the view.
    // The depth the view starts at, and its own choice of the full printed header.
    int32_t StartDepth() const;
    bool FullHeaderChoice() const;
    // Prints the next band of the view on the printer's page and answers the bands still to
    // come (0 after the last).
    int PrintViewBand(gfx::Canvas& dc, PRINTOPTIONS& options, double widthUnit, int page);
    // Hides the view window, moves it down by dy screen pixels (up when negative) and shows it
    // again: the print setup moves it out of the log's way, the printout back after the last band.
    void MoveDownWhilePrinting(int32_t dy);
};
