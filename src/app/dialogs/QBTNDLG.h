#pragma once

#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"

class LogWindow;

// The quick-view button bar: a borderless strip over the top of the main window whose eight
// buttons switch the log's most used views, each caption and enable state following the log.
class QBTNDLG final : public ui::Dialog {
public:
    static constexpr int kFiveInch = 101;
    static constexpr int kTwoInch = 102;
    static constexpr int kOneInch = 103;
    static constexpr int kHorizontal = 104;
    static constexpr int kSurvey = 105;
    static constexpr int kZoom = 106;
    static constexpr int kCustomTracks = 107;
    static constexpr int kPictures = 108;
    // Wells spanning more than this many feet get no zoom view from the bar.
    static constexpr int32_t kZoomSpanLimit = 30000;
    // Wells shorter than this many feet cannot be viewed at 1 or 2 inches.
    static constexpr int32_t kCompressedMinimumSpan = 200;

    // The bar for the owner from dialog resourceId (62); mode 1 allows the horizontal view button.
    QBTNDLG(LogWindow& owner, int resourceId, int mode);
    // Shows the bar with its enable states and captions, placed over the main window's top.
    void Create();
    // Stores the bar's screen position into the well settings.
    void SavePosition();
    // Places the bar again after the main window moved or changed size.
    void Reposition();
    // Sets the caption of the custom-track button ("Show C/T" or "Hide C/T").
    void SetCustomTrackCaption(const char* caption);
    // Re-derives enable states and captions after a change made elsewhere: scaleMode, or when 0
    // the horizontal view's mode while it shows and the log's otherwise.
    void UpdateCaptions(int scaleMode);
    // The scheme that was current before the custom tracks were shown.
    int32_t PreviousScheme() const { return previousScheme_; }

protected:
    void SetupWindow() override;

private:
    void DisableUnavailableButtons();
    // The bar's place and size for a main window as it stands.
    struct Place {
        int32_t left, top, width, height;
    };
    Place PlaceInWindow() const;
    int32_t ClientWidth() const;
    int32_t DepthTrackMinimum() const;
    void MoveTo(const Place& place);

    void ApplyScaleRule(int mode);
    int ModeInForce() const;
    void SetSurveyCaption(bool shown);
    void SetZoomCaption();
    bool HorizontalViewOpen() const;
    bool OwnerVisible() const;
    void FocusOwner();
    // A foot being completed in drilling mode, an editor or a drag: most buttons do nothing.
    bool Blocked() const;

    void FiveInchClicked();
    void CompressedClicked(int mode);
    // Closes the open horizontal view and opens it again at its scale mode `mode`; the log's
    // own scale stays.
    void ReopenHorizontalView(int mode);
    void HorizontalClicked();
    void SurveyClicked();
    void ZoomClicked();
    void CustomTracksClicked();
    void PicturesClicked();
    void ShowCustomTracks();
    void HideCustomTracks();

    LogWindow& owner_;
    bool horizontalAllowed_;
    int32_t rowHeight_;
    int32_t previousScheme_ = 0;
};
