// reports/shortreports: the short report dialog, the window's list and its blocks on the log.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "reports/QREPORT.h"

class ReportHost;

// The short report dialog (dialog 65, modal): pages through the well's short reports on its own
// copy of the ".qpt" file, edits one at a time, adds one after another and deletes, and writes
// the whole file on SAVE; then the main window reloads its list and the log shows the change. A
// well's first report starts from the latest morning report. SAVE also writes the report's mud
// weights into the depth record and copies newly marked blocks to the horizontal view's memos.
class QREPORTDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 65;
    static constexpr int kSaveButton = ui::IDOK;
    static constexpr int kCloseButton = ui::IDCANCEL;
    static constexpr int kMechanicalLine1Edit = 102;
    static constexpr int kMechanicalLine2Edit = 103;
    static constexpr int kDepthEdit = 104;
    static constexpr int kRpmEdit = 105;
    static constexpr int kWobEdit = 106;
    static constexpr int kPpEdit = 107;
    static constexpr int kSpmEdit = 108;
    static constexpr int kVisEdit = 109;
    static constexpr int kChlEdit = 110;
    static constexpr int kPhEdit = 111;
    static constexpr int kSolEdit = 112;
    static constexpr int kWtOutEdit = 113;
    static constexpr int kFilCkEdit = 114;
    static constexpr int kPvEdit = 115;
    static constexpr int kFilEdit = 116;
    static constexpr int kYpEdit = 117;
    static constexpr int kNewButton = 118;
    static constexpr int kPrevButton = 119;
    static constexpr int kNextButton = 120;
    static constexpr int kDeleteButton = 121;
    static constexpr int kNumberEdit = 122;
    static constexpr int kMudLine1Edit = 123;
    static constexpr int kMudLine2Edit = 124;
    static constexpr int kMechanicalSlotEdit = 125;
    static constexpr int kMudSlotEdit = 126;
    static constexpr int kMudTextColourButton = 127;
    static constexpr int kMechanicalTextColourButton = 128;
    static constexpr int kBothBlocksRadio = 129;
    static constexpr int kMechanicalOnlyRadio = 130;
    static constexpr int kMudOnlyRadio = 131;
    static constexpr int kMechanicalFrameCheck = 132;
    static constexpr int kMudFrameCheck = 133;
    static constexpr int kMechanicalTextColourShown = 134;
    static constexpr int kMudTextColourShown = 135;
    static constexpr int kMechanicalCoarseCheck = 136;
    static constexpr int kMudCoarseCheck = 137;
    static constexpr int kMotorRpmEdit = 138;
    static constexpr int kMechanicalHorizontalCheck = 139;
    static constexpr int kMechanicalBackgroundButton = 140;
    static constexpr int kMechanicalBackgroundShown = 141;
    static constexpr int kMudHorizontalCheck = 142;
    static constexpr int kMudLine3Edit = 143;
    static constexpr int kMudLine4Edit = 144;
    static constexpr int kMudLine3Label = 145;
    static constexpr int kMudLine4Label = 146;
    static constexpr int kMudBackgroundButton = 147;
    static constexpr int kMudBackgroundShown = 148;
    static constexpr int kWtInEdit = 149;

    // reportIndex: the report shown first; 0 or less the first one at or below the top of the
    // log.
    QREPORTDLG(ReportHost& host, int32_t reportIndex);

    // The dialog's copy of the file (with its spare records), its count and the report shown.
    const std::vector<QREPORT>& Reports() const { return reports_; }
    int32_t Count() const { return count_; }
    int32_t CurrentIndex() const { return current_; }

    void CmSave();
    void CmNew();
    void CmPrevious();
    void CmNext();
    void CmDelete();
    // Adds the shown report's blocks marked for the horizontal view as memos of the view.
    void CopyToHorizontalMemos(bool mechanical, bool mud);

protected:
    void SetupWindow() override;
    // SAVE is the dialog's OK button; it saves and the dialog stays open.
    bool CanClose() override;
    void Finished() override;

private:
    // The well's ".qpt" read into the dialog's copy. A file that is missing or holds no whole
    // report leaves one empty report in the copy.
    enum class Copy { Reports, NoReports, NoMemory };
    Copy LoadCopy();
    QREPORT& Current();
    void ShowReport();
    void ShowFromMorningReport();
    void ShowColours(const QREPORT& report);
    void ShowHorizontalMarks(const QREPORT& report);
    void StoreControls(QREPORT& report);
    void ChooseColour(int button);
    void DepthLeft();
    void EnableSave();
    void SetPagingEnabled(bool enabled);
    // Writes the mud weights of the report into its depth record.
    void StoreMudWeights(const QREPORT& report);
    void Journal(const char* format);

    ReportHost& host_;
    int32_t requestedIndex_;
    std::vector<QREPORT> reports_;
    int32_t count_ = 0;
    int32_t current_ = 0;
    int32_t shownBeforeNew_ = 0;
    bool noFileYet_ = false;
    bool newReport_ = false;
    int32_t shownMechanicalSlot_ = 0;
    int32_t shownMudSlot_ = 0;
    // The blocks of the report shown that were already copied to the horizontal view.
    std::array<bool, 2> alreadyOnHorizontal_{};
    float motorRpm_ = 0;
};
