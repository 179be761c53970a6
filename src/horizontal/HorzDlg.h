#pragma once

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
};
