// The section editor's buttons: Save into the current section, New from a survey station,
// Next and Previous round the table, Delete.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/TypedNumbers.h"
#include "horizontal/setup/HORZBLOCKDLG.h"
#include "horizontal/setup/SetupConditions.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

// "Delete" offers "New" again below this many sections.
constexpr int32_t kSectionsBeforeNewAgain = HORZSTATE::kSections - 1;

std::string EditorDecimal(float value)
{
    return FormatText("%.2f", static_cast<double>(value));
}

// The station MD of a survey line "MD :9000 TVD :...": after the first ':' up to the first blank.
std::string SurveyLineStationMd(const std::string& line)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return {};
    const std::string rest = line.substr(colon + 1);
    return rest.substr(0, rest.find(' '));
}

// Dips are typed in degrees or feet per mile; a mile of vertical drop is no dip.
constexpr double kSteepestDip = 5280;

// The section's boxes, each refused as typed before the section changes; an empty box stands
// for 0, as the section's start is all a new one needs.
bool SectionNumbersHold(ui::Dialog& dialog)
{
    constexpr double deepest = LogWindow::kDeepestRecordDepth;
    const NumberBox boxes[] = {
        {HORZBLOCKDLG::kStartMd, "Start MD", 0, deepest, false},
        {HORZBLOCKDLG::kStartTvd, "Start TVD", 0, deepest, false, true},
        {HORZBLOCKDLG::kEndMd, "End MD", 0, deepest, false, true},
        {HORZBLOCKDLG::kEndTvd, "End TVD", 0, deepest, false, true},
        {HORZBLOCKDLG::kDip, "Dip", -kSteepestDip, kSteepestDip, false, true},
        {HORZBLOCKDLG::kFaultOffset, "Fault Offset", -deepest, deepest, false, true},
    };
    for (const NumberBox& box : boxes) {
        if (!NumberBoxHolds(dialog, box))
            return false;
    }
    return true;
}

} // namespace

void HORZBLOCKDLG::CmSave()
{
    const LogWindow& w = owner_;
    if (!SectionNumbersHold(*this))
        return;
    // A table without sections gets its first one from the first Save.
    if (count_ == 0)
        count_ = 1;
    HORZSECTION& section = sections_[static_cast<std::size_t>(current)];
    section.startMd = TypedFloat(GetText(kStartMd));
    if (current > 0) {
        HORZSECTION& previous = sections_[static_cast<std::size_t>(current) - 1];
        if (current == count_ - 1)
            previous.endMd = section.startMd;
        else
            previous.endMd = static_cast<float>(w.depthFacts.maxSurveyDepth);
    }
    section.startTvd = TypedFloat(GetText(kStartTvd));
    section.endMd = TypedFloat(GetText(kEndMd));
    section.endTvd = TypedFloat(GetText(kEndTvd));
    section.dip = TypedFloat(GetText(kDip));
    section.faultOffset = TypedFloat(GetText(kFaultOffset));
    for (int id : {kPrevious, kNext, kDelete})
        Enable(id, true);
    if (count_ >= HORZSTATE::kSections)
        Enable(kNew, false);
}

void HORZBLOCKDLG::CmNew()
{
    ui::MessageBox("Select the measured depth from the list\nto define the start of the block",
                   "INFO");
    Enable(kSurveys, true);
    Enable(kFaultOffset, true);
}

void HORZBLOCKDLG::LbnSelectSurvey()
{
    const int line = GetSelIndex(kSurveys);
    if (line < 0 || !IsEnabled(kSurveys) || count_ >= HORZSTATE::kSections)
        return;
    current = count_;
    ++count_;
    const std::string stationMd = SurveyLineStationMd(GetString(kSurveys, line));
    // Unselected, so that the same line can start the next new section too.
    SetSelIndex(kSurveys, -1);
    Enable(kSurveys, false);
    SetText(kStartMd, stationMd);
    Enable(kStartMd, true);
    SetText(kSectionIndex, FormatText("%d", current + 1));
    if (current > 0) {
        const HORZSECTION& previous = sections_[static_cast<std::size_t>(current) - 1];
        SetText(kDip, EditorDecimal(previous.dip));
        SetText(kTotalFaultOffset, EditorDecimal(previous.totalFaultOffset));
        SetText(kStartTvd, FormatText("%.0f", static_cast<double>(previous.startTvd)));
        SetText(kEndTvd, FormatText("%.0f", static_cast<double>(previous.endTvd)));
    }
    float leastTvd = 0;
    float greatestTvd = 0;
    int32_t stationDepth = 0;
    (void)TvdRangeFrom(TypedFloat(stationMd), leastTvd, greatestTvd, stationDepth);
    SetText(kMinTvd, EditorDecimal(leastTvd));
    SetText(kMaxTvd, EditorDecimal(greatestTvd));
}

void HORZBLOCKDLG::CmNext()
{
    ++current;
    if (current >= count_) {
        current = 0;
        ui::Beep();
    }
    Enable(kNew, current == count_ - 1 && count_ < HORZSTATE::kSections);
    Enable(kDelete, current > 0);
    ShowSection();
}

void HORZBLOCKDLG::CmPrevious()
{
    --current;
    if (current < 0) {
        current = std::max(count_ - 1, 0);
        ui::Beep();
    }
    Enable(kNew, current == count_ - 1 && count_ < HORZSTATE::kSections);
    Enable(kDelete, current > 0);
    ShowSection();
}

void HORZBLOCKDLG::CmDelete()
{
    if (current <= 0 || current >= count_)
        return;
    const auto at = static_cast<std::size_t>(current);
    sections_[at] = HORZSECTION{};
    if (current == count_ - 1) {
        sections_[at - 1].endMd = static_cast<float>(endDepth);
    } else {
        std::copy(sections_.begin() + current + 1, sections_.begin() + count_,
                  sections_.begin() + current);
    }
    --current;
    --count_;
    std::fill(sections_.begin() + count_, sections_.end(), HORZSECTION{});
    if (count_ < kSectionsBeforeNewAgain)
        Enable(kNew, true);
    ShowSection();
}
