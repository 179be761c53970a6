#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "transfer/FollowedLog.h"
#include "transfer/LogPictures.h"
#include "transfer/SendFileParts.h"
#include "transfer/WellCurves.h"

class LogWindow;

// The window's answer to what transfer asks of the log it keeps in step with the well's files:
// the view and caption, the e-log curves' file, the cuttings pictures, and the files Send File
// asks of the LAS export and the header.
class WindowTransferLog final : public FollowedLog,
                                public WellCurves,
                                public LogPictures,
                                public SendFileParts {
public:
    explicit WindowTransferLog(LogWindow& window) : window_(window) {}
    WindowTransferLog(const WindowTransferLog&) = delete;
    WindowTransferLog& operator=(const WindowTransferLog&) = delete;

    // FollowedLog
    QWidget* DialogParent() const override;
    LogMetrics Metrics() const override;
    bool MouseDragOnLog() const override;
    bool LasImportRunning() const override;
    void RescanLiveWells() override;
    bool DrawingImage() const override;
    bool BeforeFirstPaint() const override;
    bool Painting() const override;
    bool ShowsWellEnd() const override;
    void ScrollToWellEnd() override;
    void SetLastUpdateText(const std::string& text) override;
    void ShowCaption(const std::string& caption) override;
    int32_t ExtRecordsGrownAtDepth() const override;
    bool GrowExtRecords(std::size_t records, int32_t depth) override;
    void ReadExtRecordsAgain(int32_t count) override;
    void ReloadMemos() override;
    void RedrawReadRows() override;
    // WellCurves
    std::string CurveFilePath() const override;
    void SetCurveFilePath(const std::string& path) override;
    bool CurvesLoaded() const override;
    int LoadCurveFile(const std::string& path) override;
    void SwitchOnGammaRay() override;
    // LogPictures
    std::string PictureFolder() const override;
    void SetPictureFolder(const std::string& folder) override;
    bool PicturesListed() const override;
    void ListPictures() override;
    // SendFileParts
    void WriteLasFile() override;
    void KeepHeaderStampOption(uint8_t option) override;
    void StampHeaderDepthAndDate() override;

private:
    LogWindow& window_;
};
