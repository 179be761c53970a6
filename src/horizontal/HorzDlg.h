#pragma once

// The horizontal view window.
class HorzDlg {
public:
    // Stores notes, sections and view settings into the well's ".hor" file and releases the view;
    // the owner then destroys the window.
    void SaveStateAndRelease();
    bool IsVisible() const;
    // Gives the keyboard focus back to the view.
    void SetFocus();
    // The view's "Draw Lith In Order Entered" switch: lithology piles keep the entered order.
    bool DrawLithInOrderEntered() const;
    // The view's horizontal scale; lithology piles are drawn twice as wide at exactly 2.
    float HorizontalScale() const;
};
