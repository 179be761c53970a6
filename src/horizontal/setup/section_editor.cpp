// The section editor's window: its resource, the survey list it offers new sections from, and
// what it shows of a section.
#include "horizontal/setup/HORZBLOCKDLG.h"

#include <algorithm>
#include <cmath>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "horizontal/setup/SetupConditions.h"
#include "calc/TvdInterpolation.h"
#include "wellfile/records/FormatText.h"

namespace {

using SectionEditorKind = ui::ControlKind;
using SectionEditorIds = HORZBLOCKDLG;

// Controls with id -1 are captions that the code never addresses. The Min TVD, Max TVD and Section
// Index fields are Static with an id of their own: the editor writes them and the user can't type
// there.
constexpr ui::ControlResource kSectionControls[] = {
    {-1, SectionEditorKind::Static, "Start MD", 6, 6, 50, 9},
    {SectionEditorIds::kStartMd, SectionEditorKind::Edit, "", 6, 16, 50, 12},
    {-1, SectionEditorKind::Static, "End MD", 62, 6, 50, 9},
    {SectionEditorIds::kEndMd, SectionEditorKind::Edit, "", 62, 16, 50, 12},
    {-1, SectionEditorKind::Static, "Start TVD", 6, 34, 50, 9},
    {SectionEditorIds::kStartTvd, SectionEditorKind::Edit, "", 6, 44, 50, 12},
    {-1, SectionEditorKind::Static, "End TVD", 62, 34, 50, 9},
    {SectionEditorIds::kEndTvd, SectionEditorKind::Edit, "", 62, 44, 50, 12},
    {-1, SectionEditorKind::Static, "Dip ", 118, 34, 50, 9},
    {SectionEditorIds::kDip, SectionEditorKind::Edit, "", 118, 44, 50, 12},
    {SectionEditorIds::kFaultOffsetLabel, SectionEditorKind::Static, "Fault Offset", 6, 62, 60, 9},
    {SectionEditorIds::kFaultOffset, SectionEditorKind::Edit, "", 6, 72, 50, 12},
    {SectionEditorIds::kTotalFaultOffsetLabel, SectionEditorKind::Static, "Total Fault Offset", 62,
     62, 70, 9},
    {SectionEditorIds::kTotalFaultOffset, SectionEditorKind::Edit, "", 62, 72, 50, 12},
    {-1, SectionEditorKind::Static, "Min TVD thru Interval", 6, 90, 80, 9},
    {SectionEditorIds::kMinTvd, SectionEditorKind::Static, "", 6, 100, 60, 9},
    {-1, SectionEditorKind::Static, "Max TVD Thru Interval", 90, 90, 80, 9},
    {SectionEditorIds::kMaxTvd, SectionEditorKind::Static, "", 90, 100, 60, 9},
    {-1, SectionEditorKind::Static, "Section Index", 174, 6, 50, 9},
    {SectionEditorIds::kSectionIndex, SectionEditorKind::Static, "", 174, 16, 30, 9},
    {SectionEditorIds::kSave, SectionEditorKind::PushButton, "Save", 6, 118, 40, 14},
    {SectionEditorIds::kNew, SectionEditorKind::PushButton, "New", 50, 118, 40, 14},
    {SectionEditorIds::kDelete, SectionEditorKind::PushButton, "Delete", 94, 118, 40, 14},
    {SectionEditorIds::kNext, SectionEditorKind::PushButton, "Next", 138, 118, 40, 14},
    {SectionEditorIds::kPrevious, SectionEditorKind::PushButton, "Previous", 182, 118, 40, 14},
    {-1, SectionEditorKind::Static, "Surveys", 232, 6, 120, 9},
    {SectionEditorIds::kSurveys, SectionEditorKind::ListBox, "", 232, 16, 150, 116, ui::VScroll},
    {ui::IDOK, SectionEditorKind::DefPushButton, "Done", 286, 140, 46, 14},
    {ui::IDCANCEL, SectionEditorKind::PushButton, "Cancel", 336, 140, 46, 14},
};

constexpr ui::DialogResource kSectionDialog = {
    "Drevano Horizontal Section Setup", "MS Sans Serif", 8, 388, 160, kSectionControls};

constexpr int kSectionEditLimit = 20;
// The resource's edit boxes, which the constructor turns into DVEdits. An edit added to the
// resource needs its id here as well to get the same limit.
constexpr int kSectionEdits[] = {
    SectionEditorIds::kStartMd,         SectionEditorIds::kEndMd, SectionEditorIds::kStartTvd,
    SectionEditorIds::kEndTvd,          SectionEditorIds::kDip,   SectionEditorIds::kFaultOffset,
    SectionEditorIds::kTotalFaultOffset};

// Rounds to whole feet, so 9000.6 shows as "9001". Save reads the box and not the old value, so
// the rounded number is what a saved section then holds.
std::string SectionFeet(float value)
{
    return FormatText("%.0f", static_cast<double>(value));
}

std::string SectionDecimal(float value)
{
    return FormatText("%.2f", static_cast<double>(value));
}

// A record counts as a survey station only when its TVD is above 0; the snapping, the survey list
// and the TVD range all rely on this test to pass over records in between.
bool IsSectionStation(const RECORD& record)
{
    const float tvd = record.surveyTvd;
    return tvd > 0;
}

} // namespace

// The table, the records and the count are held by span and reference, not copied, so the caller's
// must outlive the dialog. The resource id is ignored, since the window is always built from
// kSectionDialog.
HORZBLOCKDLG::HORZBLOCKDLG(LogWindow& w, QWidget* parent,
                           std::span<HORZSECTION, HORZSTATE::kSections> sections,
                           std::span<const RECORD> records, int32_t& count, int /*resourceId*/)
    : ui::Dialog(parent, kSectionDialog), owner_(w), sections_(sections), records_(records),
      count_(count)
{
    for (int id : kSectionEdits)
        new DVEdit(*this, id, kSectionEditLimit);
    // Only the section buttons and the survey list get a handler here; "Done" and "Cancel" get
    // none.
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    On(kNext, ui::Notify::Clicked, [this] { CmNext(); });
    On(kPrevious, ui::Notify::Clicked, [this] { CmPrevious(); });
    On(kNew, ui::Notify::Clicked, [this] { CmNew(); });
    On(kDelete, ui::Notify::Clicked, [this] { CmDelete(); });
    On(kSurveys, ui::Notify::SelChange, [this] { LbnSelectSurvey(); });
}

// Opens on the last section. The snapping comes before the boxes are filled, so that they show the
// snapped Start MD, and endDepth must be set before Delete can use it.
void HORZBLOCKDLG::SetupWindow()
{
    const bool extended = horizontal_setup::ExtendedFeatures(owner_);
    // Hidden under every profile, though choosing a survey still writes the previous section's
    // total into the box.
    Show(kTotalFaultOffset, false);
    Show(kTotalFaultOffsetLabel, false);
    if (!extended) {
        Show(kFaultOffset, false);
        Show(kFaultOffsetLabel, false);
    }
    // A lone section has no section before it to be offset from, so its fault offset is cleared in
    // the caller's table as soon as the editor opens. "New" enables the box again.
    if (count_ == 1) {
        sections_[0].faultOffset = 0;
        SetText(kFaultOffset, "");
        Enable(kFaultOffset, false);
    }
    // The list opens only through "New"; LbnSelectSurvey ignores a selection while it is disabled.
    Enable(kSurveys, false);
    SnapFirstSection();
    // Delete gives this depth as End MD to the section that becomes the last one.
    endDepth = records_.empty() ? 0 : records_.back().depth;
    FillSurveyList();
    // The table has no room for another section.
    Enable(kNew, count_ < HORZSTATE::kSections);

    // With 3 sections this is index 2, shown as "3". With none it is 0, the blank first row, which
    // the first Save turns into a section.
    current = std::max(count_ - 1, 0);
    const HORZSECTION& section = sections_[static_cast<std::size_t>(current)];
    SetText(kStartMd, SectionFeet(section.startMd));
    SetText(kEndMd, SectionFeet(section.endMd));
    // End MD is not typed: saving the last section writes its Start MD as the end of the section
    // before it.
    Enable(kEndMd, false);
    SetText(kStartTvd, SectionFeet(section.startTvd));
    SetText(kEndTvd, SectionFeet(section.endTvd));
    SetText(kDip, SectionDecimal(section.dip));
    if (extended && count_ > 1)
        SetText(kFaultOffset, SectionDecimal(section.faultOffset));
    SetText(kSectionIndex, FormatText("%d", current + 1));
}

// LbnSelectSurvey cuts the MD out of the chosen line, from the first ':' to the next blank, so a
// change to the line's format must keep that shape.
void HORZBLOCKDLG::FillSurveyList()
{
    // Stations at or above the first inclined record are vertical hole: they start no section.
    int32_t firstInclinedDepth = 0;
    // If no record is inclined the depth stays 0, and every station deeper than 0 is listed.
    for (const RECORD& record : records_) {
        if (record.surveyInclination > 0) {
            firstInclinedDepth = record.depth;
            break;
        }
    }
    ClearList(kSurveys);
    // The walk up from the bottom stops at the first record that is not deeper than the limit,
    // which relies on records in order of depth. With inclination starting at 5100, a station at
    // 5100 is left out and one at 5200 is listed.
    for (auto it = records_.rbegin(); it != records_.rend() && it->depth > firstInclinedDepth;
         ++it) {
        // A station is listed, and a section started, at its MD as entered, not at its record's
        // depth on the 2-ft grid.
        if (IsSectionStation(*it))
            AddString(kSurveys, FormatText("MD :%s TVD :%.2f INCL %.2f",
                                           StationMdText(*it).c_str(),
                                           static_cast<double>(it->surveyTvd),
                                           static_cast<double>(it->surveyInclination)));
    }
}

// With stations at 9000 and 9094, a start of 9040 is 40 ft from the upper and 54 ft from the lower
// one and becomes 9000. The start stays as it is when it falls on a station, lies below the last
// record or lacks a station on either side.
void HORZBLOCKDLG::SnapFirstSection()
{
    HORZSECTION& first = sections_[0];
    const float startMd = first.startMd;
    // Record depths are whole numbers, so the search drops the fraction: 9040.7 looks for 9040.
    // The distances further down still use the full value.
    const auto wanted = static_cast<int32_t>(startMd);
    std::size_t at = 0;
    while (at < records_.size() && records_[at].depth < wanted)
        ++at;
    if (at == records_.size() || IsSectionStation(records_[at]))
        return;
    // Counts one past the station's index, so that 0 can mean "none above" without the unsigned
    // index passing below zero. A station at index 7 leaves 8 here, hence the "above - 1" when its
    // depth is read.
    std::size_t above = at;
    while (above > 0 && !IsSectionStation(records_[above - 1]))
        --above;
    std::size_t below = at + 1;
    while (below < records_.size() && !IsSectionStation(records_[below]))
        ++below;
    if (above == 0 || below == records_.size())
        return;
    const int32_t upper = records_[above - 1].depth;
    const int32_t lower = records_[below].depth;
    // The earlier station wins a tie.
    const float nearer = std::fabs(startMd - static_cast<float>(upper)) <=
                                 std::fabs(static_cast<float>(lower) - startMd)
                             ? static_cast<float>(upper)
                             : static_cast<float>(lower);
    first.startMd = nearer;
}

// LbnSelectSurvey shows the result as the Min and Max TVD of a new section.
bool HORZBLOCKDLG::TvdRangeFrom(float md, float& leastTvd, float& greatestTvd,
                                int32_t& stationDepth) const
{
    // Zeroed first because LbnSelectSurvey ignores the return value and shows whatever is here,
    // "0.00" when no station is found.
    leastTvd = 0;
    greatestTvd = 0;
    stationDepth = 0;
    std::size_t at = 0;
    // Compared as floats, so an md of 9000.5 passes over a record at 9000.
    while (at < records_.size() && static_cast<float>(records_[at].depth) < md)
        ++at;
    while (at < records_.size() && records_[at].surveyTvd == 0)
        ++at;
    if (at == records_.size())
        return false;
    stationDepth = records_[at].depth;
    leastTvd = records_[at].surveyTvd;
    greatestTvd = leastTvd;
    // The rest is empty when the station is the last record, and both limits are then its own TVD.
    // TVDs of 8010, 8025, 0 and 8018 give 8010 and 8025.
    for (const RECORD& record : records_.subspan(at + 1)) {
        // Without this a record that has no survey would pull the least TVD down to 0.
        if (!IsSectionStation(record))
            continue;
        const float tvd = record.surveyTvd;
        leastTvd = std::min(leastTvd, tvd);
        greatestTvd = std::max(greatestTvd, tvd);
    }
    return true;
}

void HORZBLOCKDLG::ShowFaultOffset(const HORZSECTION& section)
{
    if (horizontal_setup::ExtendedFeatures(owner_))
        SetText(kFaultOffset, SectionDecimal(section.faultOffset));
}

// Next, Previous and Delete call this after moving current, which must already be a valid index
// into the table.
void HORZBLOCKDLG::ShowSection()
{
    const HORZSECTION& section = sections_[static_cast<std::size_t>(current)];
    SetText(kStartMd, SectionFeet(section.startMd));
    // Only the last section's start can be retyped; Save then moves the end of the section before
    // it to match.
    Enable(kStartMd, current == count_ - 1);
    SetText(kEndMd, SectionFeet(section.endMd));
    Enable(kEndMd, false);
    SetText(kStartTvd, SectionFeet(section.startTvd));
    SetText(kEndTvd, SectionFeet(section.endTvd));
    SetText(kDip, SectionDecimal(section.dip));
    ShowFaultOffset(section);
    SetText(kSectionIndex, FormatText("%d", current + 1));
}
