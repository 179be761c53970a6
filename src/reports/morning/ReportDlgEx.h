#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/companions/REPORTEX.h"
#include "reports/morning/DailyReportPage.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLHEADER.h"
#include "wellfile/settings/WELLSETTINGS.h"

class ReportHost;
namespace gfx {
class Canvas;
}

// The morning report dialog (dialog 51). Editable (drilling or office edit) it runs modally on
// its copy of the well's ".rpt": shows one report at a time, makes one new report per opening
// from the records drilled since the last one, saves, deletes and hands a short report on.
// Otherwise it is a modeless preview that paints the printed daily drilling report.
class ReportDlgEx final : public ui::Dialog {
public:
    static constexpr int kResourceId = 51;
    static constexpr int kCloseButton = ui::IDOK;
    static constexpr int kDeleteButton = 101;
    static constexpr int kTwentyFourHourCheck = 102;
    static constexpr int kPrintButton = 103;
    static constexpr int kViewAsTextButton = 104;
    static constexpr int kDateEdit = 105;
    static constexpr int kNumberEdit = 106;
    static constexpr int kTimeEdit = 107;
    static constexpr int kNewButton = 108;
    static constexpr int kOperationsEdit = 109;
    static constexpr int kFootageEdit = 110;
    static constexpr int kAverageRopEdit = 111;
    static constexpr int kLagEdit = 112;
    static constexpr int kSurveyEdit = 113;
    static constexpr int kLithology1Edit = 115;
    static constexpr int kPreviousButton = 118;
    static constexpr int kNextButton = 119;
    static constexpr int kWtOutEdit = 120;
    static constexpr int kSpmEdit = 128;
    static constexpr int kBackgroundTotalEdit = 129;
    static constexpr int kFormationTotalEdit = 134;
    static constexpr int kCommentEdits[5] = {149, 150, 151, 227, 228};
    static constexpr int kSaveButton = 154;
    static constexpr int kPrinterSetupButton = 159;
    static constexpr int kSaveShortReportButton = 164;
    // The gels box shares its id with Save Short Report in the old resource; it moves here.
    static constexpr int kGelsEdit = 1164;
    static constexpr int kLagLabel = 173;
    static constexpr int kStartLoggingEdit = 182;
    static constexpr int kDayNumberEdit = 183;
    static constexpr int kDaysLoggingEdit = 185;
    static constexpr int kWtInEdit = 187;
    static constexpr int kHoursEdit = 189;
    static constexpr int kDownDaysEdit = 190;
    static constexpr int kSourceChecks[4] = {191, 192, 193, 194};
    static constexpr int kAverageGasEdit = 195;
    static constexpr int kAverageGasLabel = 1196;
    static constexpr int kBitNumberEdit = 211;
    static constexpr int kBitLineEdit = 212;
    static constexpr int kBitNumberLabel = 214;
    static constexpr int kSpudEdit = 220;
    static constexpr int kPrintTopsCheck = 290;
    static constexpr int kPrintSurveysCheck = 295;
    static constexpr int kDepthEdit = 1408;

    // reportNumber: from 1, or -1 for the last report.
    ReportDlgEx(ReportHost& host, bool editable, int32_t reportNumber);

    int32_t Count() const { return count_; }
    int32_t CurrentIndex() const { return current_; }
    const std::vector<REPORTEX>& Reports() const { return reports_; }
    bool Editable() const { return editable_; }
    // The page unit and left margin of the last painting.
    int32_t PageUnit() const { return pageUnit_; }

    void NewReport();
    void SaveReport();
    void DeleteReport();
    void PreviousReport();
    void NextReport();
    void SaveShortReport();
    void PrintReport();
    void PrinterSetup();
    // Paints the shown report's page; 0 when there is no printer.
    int PaintReportPage(gfx::Canvas& dc, bool printing);
    // The preview paints its page; 1.
    int PaintPreview();

    // Days since the header's spud and logging start dates, to the shown report's date.
    int32_t DaysSinceSpud() const;
    int32_t DaysSinceLoggingStart() const;
    // Hours a bit has drilled on bottom by the report depth, from the depth records.
    float BitHoursOnBottom(const BITRECORD& bit, float reportDepth) const;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void Finished() override;
    bool WindowEvent(QEvent& event) override;

private:
    REPORTEX& Current();
    void ShowReport();
    // The number boxes hold numbers their fields can keep; otherwise one is named and refused.
    bool FieldsHoldNumbers();
    void TakeControls();
    void ShowBitLine();
    void ShowStoredBitLine();
    void CheckDepth();
    void UpdateAverageRop();
    void StoreMudWeights(const REPORTEX& report);
    void ShowOrPaint();
    void Journal(const char* format);
    // The bit drilling at the shown report's depth, for the page.
    std::optional<daily_report_page::BitRun> PageBitRun();
    // The bit whose run holds the report's depth becomes the report's bit.
    void FindBitInUse(REPORTEX& report) const;
    // The bit record of the report's bit number; nullptr without one.
    BITRECORD* BitOfReport(const REPORTEX& report);
    int32_t FileStartPlus50() const;
    // The report's depth: a number no shallower than 50 ft below the file's start.
    NumberBox DepthBox() const;
    int32_t DaysSince(std::string_view headerDate) const;
    void CopyHeaderDates();

    ReportHost& host_;
    bool editable_;
    int32_t requestedNumber_;
    std::vector<REPORTEX> reports_;
    int32_t count_ = 0;
    int32_t current_ = 0;
    int64_t byteSize_ = 0;
    WELLHEADER header_{};
    WELLSETTINGS settings_{};
    std::vector<BITRECORD> bits_;
    int bitCount_ = 0;
    std::vector<RECORD> surveyRecords_;
    bool printSurveys_ = false;
    int32_t pageUnit_ = 0;
    bool newMade_ = false;
};
