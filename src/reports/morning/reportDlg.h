#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/companions/REPORT.h"
#include "reports/morning/OlderIntervalSummary.h"
#include "wellfile/companions/BITRECORD.h"

class ReportHost;
namespace gfx {
class Canvas;
}

// The older morning report dialog (dialog 5) over the well's 1,264-byte reports. While drilling
// it edits the ".rpt": makes one new report per opening from the records drilled since the last,
// saves, deletes and hands on a short report and the report part for the office. Otherwise it
// pages through the reports and prints them.
class reportDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 5;
    static constexpr int kCloseButton = ui::IDOK;
    static constexpr int kCompanyText = 101;
    static constexpr int kWellText = 102;
    static constexpr int kPrintButton = 103;
    static constexpr int kSaveAsTextButton = 104;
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
    static constexpr int kBackgroundC1Edit = 130;
    static constexpr int kSaveButton = 154;
    static constexpr int kPrinterSetupButton = 159;
    static constexpr int kGasTitles = 160;
    static constexpr int kDeleteButton = 163;
    static constexpr int kSaveShortReportButton = 164;
    static constexpr int kTwentyFourHourCheck = 165;
    static constexpr int kBitText = 166;
    static constexpr int kLagLabel = 173;
    static constexpr int kWtInEdit = 187;
    static constexpr int kBitNumberEdit = 211;
    static constexpr int kBitNumberLabel = 214;
    static constexpr int kDepthEdit = 1408;

    // wanted: the report to show, from 1; 0 or less the newest.
    reportDlg(ReportHost& host, int32_t wanted);

    int32_t Count() const { return count_; }
    int32_t CurrentIndex() const { return current_; }
    const std::vector<REPORT>& Reports() const { return reports_; }
    // The gas factor of column k (0 total gas, 1 C1 ... 5 NC4).
    float GasFactor(int k) const { return gasFactors_[static_cast<std::size_t>(k)]; }
    bool PercentMode() const;

    void NewReport();
    void SaveReport();
    void DeleteReport();
    void PreviousReport();
    void NextReport();
    void SaveShortReport();
    void PrintReport();
    void PrinterSetup();
    void SaveAsText();
    // Draws the report on show as the printed page.
    void PaintReportPage(gfx::Canvas& dc);

    // Hours a bit has drilled on bottom by the report depth, from the depth records.
    float BitHoursOnBottom(const BITRECORD& bit, int32_t reportDepth) const;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void Finished() override;

private:
    REPORT& Current();
    void ShowReport();
    // Every box the user may type a number into holds one its field can keep; otherwise the
    // first that does not is named and refused, and nothing is read.
    bool FieldsHoldNumbers();
    void ReadControls();
    void ShowLagText(const REPORT& report);
    void FixBitNumber(REPORT& report) const;
    // The bit record of the report's bit number, walked to no further than the last; nullptr
    // without bit records.
    BITRECORD* BitOfReport(const REPORT& report);
    // The bit text of the report; " " when its bit number names no bit.
    std::string BitText(REPORT& report);
    void CheckDepth();
    void ReadReportFile();
    bool WriteReportFile();
    void WriteReportPart();
    void ShowGasTitles();
    void Journal(const char* format, bool seconds);
    int32_t FileStartPlus50() const;
    // The report's depth: a whole number no shallower than 50 ft below the file's start.
    NumberBox DepthBox() const;
    int32_t LastBitNumber() const;
    // More than 20 reports go to the office as parts, unless the switch sends the whole file.
    bool SendsParts(bool wholeFileSwitch) const;

    ReportHost& host_;
    int32_t wanted_;
    std::vector<REPORT> reports_;
    int32_t count_ = 0;
    int32_t current_ = 0;
    int64_t byteLength_ = 0;
    bool listRead_ = false;
    std::vector<BITRECORD> bits_;
    int bitCount_ = 0;
    bool newReport_ = false;
    bool newMade_ = false;
    std::array<float, 7> gasFactors_{1, 1, 1, 1, 1, 1, 1};
    older_interval_summary::Results summary_;
    std::string lagShown_;
    // What the gas cells showed of the report in percent mode: a cell left as shown keeps its
    // stored value, which the two decimals may not carry.
    std::array<std::string, 24> gasShown_;
    std::string company_;
    std::string well_;
    std::string county_;
    std::string state_;
};
