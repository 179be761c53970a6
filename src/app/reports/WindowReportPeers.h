#pragma once

#include "reports/ReportCopies.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"

class LogWindow;

// The window's answers to what the reports ask of it and of the parts it still holds: the frame
// the dialogs stand over, the log and the horizontal view (ReportFrame), the backup and transfer
// copies of the report files (ReportCopies), and drilling mode (ReportDrilling).
class WindowReportPeers final : public ReportFrame, public ReportCopies, public ReportDrilling {
public:
    explicit WindowReportPeers(LogWindow& window) : window_(window) {}
    WindowReportPeers(const WindowReportPeers&) = delete;
    WindowReportPeers& operator=(const WindowReportPeers&) = delete;

    // ReportFrame
    QWidget* ReportParent() const override;
    gfx::Size ScreenSize() const override;
    int32_t LogTopDepth() const override;
    void ShowNoteRuler() override;
    bool HorizontalViewShown() const override;
    bool WellHasSurveys() const override;
    int32_t FirstSurveyStationTvd() const override;
    std::string DescribeLithology(std::string_view text, bool brief) const override;
    void ShortReportsPlaced(const ShortReportHits& hits) override;
    // ReportCopies
    void BackupFileIfGrown(std::string_view extension, int64_t minimumSize) override;
    void MergeReceivedReportParts() override;
    void DeleteMatchingFiles(std::string_view pattern) override;
    // ReportDrilling
    float RateFeetPerHour() const override;
    int32_t LagDepth() const override;
    std::optional<float> RigClockLag() const override;
    bool LagCountedInStrokes() const override;
    float LastFootMinutes() const override;
    const LAGTABLE* LagData() const override;
    const WITSSAMPLE* LiveSample() const override;

private:
    LogWindow& window_;
};
