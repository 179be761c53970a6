#pragma once

#include <memory>

class HorzDlg;
class LogWindow;

// The main window's part that shows the horizontal view and the TVD log.
class HorizontalHost {
public:
    HorizontalHost();
    ~HorizontalHost();

    LogWindow& win();
    const LogWindow& win() const;

    std::unique_ptr<HorzDlg> horizontalView;
    bool horizontalSectionFound = false;  // the survey scan found a horizontal section

    // ---- Commands of the message table.
    void CmViewTvdLog();
    void CmTvdFileData();
    void CmSurveyInputs();
    void CmHorizontalOptions();
    void CmViewHorizontal();
    void CmImportHorizontalTarget();

    // ---- Services the well opening calls.
    // Scans the record file for survey stations.
    void ScanSurveys();
};
