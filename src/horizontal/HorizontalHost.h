#pragma once

#include <cstdint>
#include <memory>

class HorzDlg;
class LogWindow;
struct HTEXTEX;

// The main window's part that shows the horizontal view and the TVD log.
class HorizontalHost {
public:
    HorizontalHost();
    ~HorizontalHost();

    LogWindow& win();
    const LogWindow& win() const;

    std::unique_ptr<HorzDlg> horizontalView;
    bool horizontalSectionFound = false;  // the survey scan found a horizontal section
    // The scale mode the view opens at (3: 1 pixel a foot, 4: 2, 2: 5; 0 keeps the view's saved
    // scaling); the quick-view bar's scale buttons set it while the view is open.
    int horizontalViewScaleMode = 0;

    // ---- Commands of the message table.
    void CmViewTvdLog();
    void CmTvdFileData();
    void CmSurveyInputs();
    void CmHorizontalOptions();
    void CmViewHorizontal();
    void CmImportHorizontalTarget();

    // The template of new horizontal memos (colours, transparency, bold, font size, rectangle),
    // or null when the view keeps none.
    const HTEXTEX* DefaultHorizontalMemo() const;
    // The TVD at a measured depth from the survey stations of the depth records, interpolated
    // between stations; 0 below the deepest station or when none can be given.
    float TvdAtDepth(int32_t depth);

    // ---- Services the well opening calls.
    // Scans the record file for survey stations.
    void ScanSurveys();
};
