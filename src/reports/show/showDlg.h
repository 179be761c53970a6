#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/SHOWREPORT.h"

class ReportHost;
namespace gfx {
class Canvas;
}

// The show report dialog (dialog 6) over the well's ".sho": new shows filled from the depth
// records around their interval, edited, saved sorted by top depth, deleted, paged with the
// cuttings pictures of each show below the controls, and printed.
class showDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 6;
    static constexpr int kCloseButton = ui::IDOK;
    static constexpr int kCompanyEdit = 101;
    static constexpr int kWellEdit = 102;
    static constexpr int kNumberEdit = 103;
    static constexpr int kIntervalEdit = 104;
    static constexpr int kFormationEdit = 105;
    static constexpr int kLithologyEdit = 106;
    static constexpr int kDescriptionEdit1 = 107;  // to 110
    static constexpr int kRopAboveEdit = 111;
    static constexpr int kRopDuringEdit = 112;
    static constexpr int kRopAfterEdit = 113;
    static constexpr int kPorosityEdit = 129;
    static constexpr int kFluorescenceEdit = 130;
    static constexpr int kCutEdit = 131;
    static constexpr int kCommentEdit1 = 132;
    static constexpr int kCommentEdit2 = 133;
    static constexpr int kCommentEdit3 = 137;
    static constexpr int kPreviousButton = 134;
    static constexpr int kNextButton = 135;
    static constexpr int kPrintButton = 136;
    static constexpr int kSaveAsTextButton = 138;
    static constexpr int kNewButton = 139;
    static constexpr int kSaveButton = 140;
    static constexpr int kPrinterSetupButton = 145;
    static constexpr int kDeleteButton = 149;
    static constexpr int kBrowseButton = 154;
    static constexpr int kPictureFileLabel = 155;
    static constexpr int kPictureFileEdit = 160;
    // The gas edits of the rows above, during and after: total, C1, C2, C3, IC4, NC4, IC5, NC5.
    static constexpr std::array<std::array<int, 8>, 3> kGasEdits = {{
        {114, 115, 116, 117, 118, 141, 146, 150},
        {119, 120, 121, 122, 123, 143, 147, 151},
        {124, 125, 126, 127, 128, 144, 148, 152},
    }};
    // The headings above the gas edits' columns.
    static constexpr std::array<int, 8> kGasHeadings = {161, 162, 163, 164, 165, 166, 167, 168};
    // The band of the client area that the picture strip takes on the screen.
    static constexpr int32_t kPictureBand = 350;

    // showNumber: the show to open on, from 1; 0 the newest.
    showDlg(ReportHost& host, int32_t showNumber);

    int32_t Count() const { return count_; }
    int32_t CurrentIndex() const { return current_; }
    const std::vector<SHOWREPORT>& Shows() const { return shows_; }

    // Fills the ROP and gas texts of a new show from the depth records around top to bottom.
    void FillFromDepthRecords(SHOWREPORT& record, int32_t top, int32_t bottom);
    // Up to four cuttings pictures of show `index`'s interval, shallowest first: under the
    // controls on the screen, at the foot of the page when printing.
    void DrawPictureStrip(gfx::Canvas& dc, int32_t index, bool printing);
    // The printed page of the show on show, in the unit of the dialog's printer.
    void PaintShowPage(gfx::Canvas& dc);

    void NewShow();
    void SaveShow();
    void DeleteShow();
    void PreviousShow();
    void NextShow();
    void PrintShow();
    void PrinterSetup();

protected:
    void SetupWindow() override;
    bool CanClose() override;
    bool WindowEvent(QEvent& event) override;

private:
    SHOWREPORT& Current();
    void LoadArray();
    void ShowCurrent();
    // The show number and every gas box the user changed hold a number in range, or a gas box is
    // empty; otherwise the first that does not is named and refused. Boxes left as shown keep
    // their stored text.
    bool FieldsHoldNumbers();
    void StoreControls();
    void SetComputedTotals(SHOWREPORT& show) const;
    bool PercentGases() const;
    void Journal(const char* format);

    ReportHost& host_;
    int32_t wanted_;
    // The shows and one zeroed spare behind them.
    std::vector<SHOWREPORT> shows_;
    int32_t count_ = 0;
    int32_t current_ = 0;
    bool newCancelled_ = false;
    std::array<float, 6> gasFactors_{1, 1, 1, 1, 1, 1};
    int32_t printUnit_ = 30;
};
