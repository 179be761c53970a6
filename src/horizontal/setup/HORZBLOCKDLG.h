#pragma once

#include <cstdint>
#include <span>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/HORZSTATE.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
class QWidget;

// The section editor (dialog 63): the user sets the TVD window, dip and fault offset of each
// stretch of the lateral, new sections starting at a survey station. It works on the caller's
// table and count directly; only the caller's "Done" stores them.
class HORZBLOCKDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 63;
    static constexpr int kStartMd = 101;
    static constexpr int kEndMd = 102;
    static constexpr int kStartTvd = 103;
    static constexpr int kEndTvd = 104;
    static constexpr int kDip = 105;
    static constexpr int kMinTvd = 106;
    static constexpr int kMaxTvd = 107;
    static constexpr int kSave = 108;
    static constexpr int kNew = 109;
    static constexpr int kDelete = 110;
    static constexpr int kNext = 111;
    static constexpr int kPrevious = 112;
    static constexpr int kSectionIndex = 113;
    static constexpr int kSurveys = 114;
    static constexpr int kFaultOffsetLabel = 115;
    static constexpr int kFaultOffset = 116;
    static constexpr int kTotalFaultOffset = 117;
    static constexpr int kTotalFaultOffsetLabel = 118;

    // records: the well's depth records from the file start (depth, INCL and TVD are read);
    // count: the caller's number of sections, kept equal to the editor's.
    HORZBLOCKDLG(LogWindow& owner, QWidget* parent,
                 std::span<HORZSECTION, HORZSTATE::kSections> sections,
                 std::span<const RECORD> records, int32_t& count, int resourceId);

    // Moves the first section's Start MD onto the nearer survey station when it lies between two.
    void SnapFirstSection();
    void ShowSection();
    // From the first station at or below md: its depth, and the least and greatest station TVD
    // from there to the end of the records. False (all 0) when no station lies there.
    bool TvdRangeFrom(float md, float& leastTvd, float& greatestTvd, int32_t& stationDepth) const;

    void CmSave();
    void CmNew();
    void CmDelete();
    void CmNext();
    void CmPrevious();
    void LbnSelectSurvey();

    int current = 0;
    int32_t endDepth = 0; // the depth of the well's last record

protected:
    void SetupWindow() override;

private:
    void ShowFaultOffset(const HORZSECTION& section);
    // The survey lines listed deepest first, as "MD :%d TVD :%.2f INCL %.2f".
    void FillSurveyList();

    LogWindow& owner_;
    std::span<HORZSECTION, HORZSTATE::kSections> sections_;
    std::span<const RECORD> records_;
    int32_t& count_;
};
