// The survey dialog's resource, its list of the stations already in the file, and the choice of
// a listed station for correction.
#include "horizontal/TvdDlg.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "calc/TvdInterpolation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/repair/DepthFileFacts.h"

namespace {

// Each edit box shares its x position with the label above it, so moving a column means changing
// two rows. The boxes' text limits and the button handlers are attached by id in the constructor.
constexpr ui::ControlResource kTvdControls[] = {
    {110, ui::ControlKind::Static,
     "Input general survey data, The data will be used for both TVD and Horizontal views", 6, 5,
     318, 9},
    {TvdDlg::kPrompt, ui::ControlKind::Static, "Enter Values", 6, 17, 120, 9},
    {106, ui::ControlKind::Static, "MD", 6, 30, 48, 9},
    {120, ui::ControlKind::Static, "INCL", 58, 30, 48, 9},
    {121, ui::ControlKind::Static, "AZM", 110, 30, 48, 9},
    {107, ui::ControlKind::Static, "TVD", 162, 30, 48, 9},
    {124, ui::ControlKind::Static, "VERT SECT", 214, 30, 48, 9},
    {112, ui::ControlKind::Static, "DOG LEG SEVERITY", 266, 30, 62, 9},
    {TvdDlg::kMd, ui::ControlKind::Edit, "", 6, 40, 48, 12},
    {TvdDlg::kInclination, ui::ControlKind::Edit, "", 58, 40, 48, 12},
    {TvdDlg::kAzimuth, ui::ControlKind::Edit, "", 110, 40, 48, 12},
    {TvdDlg::kTvd, ui::ControlKind::Edit, "", 162, 40, 48, 12},
    {TvdDlg::kVerticalSection, ui::ControlKind::Edit, "", 214, 40, 48, 12},
    {TvdDlg::kDogLeg, ui::ControlKind::Edit, "", 266, 40, 48, 12},
    {TvdDlg::kSave, ui::ControlKind::PushButton, "SAVE", 6, 58, 48, 14},
    {TvdDlg::kDelete, ui::ControlKind::PushButton, "Delete", 58, 58, 48, 14},
    {TvdDlg::kDeleteAll, ui::ControlKind::PushButton, "Delete All", 110, 58, 48, 14},
    {-1, ui::ControlKind::Static, "Last Entries", 6, 78, 120, 9},
    {TvdDlg::kEntries, ui::ControlKind::ListBox, "", 6, 88, 322, 92, ui::VScroll},
    {ui::IDOK, ui::ControlKind::DefPushButton, "DONE", 280, 184, 48, 14},
};

constexpr ui::DialogResource kTvdDialog = {"SURVEY DATA INPUTS", "MS Sans Serif", 8, 334, 204,
                                           kTvdControls};

// The controls a list line's six values go back into, in the order of the line.
constexpr int kLineFields[] = {TvdDlg::kMd,  TvdDlg::kInclination,     TvdDlg::kAzimuth,
                               TvdDlg::kTvd, TvdDlg::kVerticalSection, TvdDlg::kDogLeg};

// The values of a list line: the text after each '=' up to the next blank.
std::vector<std::string> LineValues(const std::string& line)
{
    // The result is positional: entry k belongs to control k of kLineFields. For "MD=8000.00
    // Incl=1.50  AZM=90.00  TVD= 85.50 ..." the first four values are "8000.00", "1.50", "90.00"
    // and "85.50".
    std::vector<std::string> values;
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
        // "%6.2f" pads short values with blanks, which belong to the value.
        const std::size_t begin = line.find_first_not_of(' ', at + 1);
        if (begin == std::string::npos) {
            // An '=' with nothing but blanks after it still yields an empty value, so the
            // positions of the values before it hold.
            values.emplace_back();
            break;
        }
        // The last value of a line has no blank after it. find then gives npos, the length becomes
        // larger than the rest of the line, and substr stops at the line's end.
        values.push_back(line.substr(begin, line.find(' ', begin) - begin));
    }
    return values;
}

} // namespace

TvdDlg::TvdDlg(LogWindow& owner, std::span<const RECORD> records, int mode)
    : ui::Dialog(DialogParent(owner.surface), kTvdDialog),
      owner_(owner), records_(records), mode_(mode)
{
    for (int id : kLineFields)
        new DVEdit(*this, id, kTextLimit);
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    // Leaving the MD box is enough to enable SAVE; whether the entry can be stored is decided in
    // CmSave.
    On(kMd, ui::Notify::KillFocus, [this] { EnableSave(); });
    On(kDelete, ui::Notify::Clicked, [this] { CmDelete(); });
    On(kDeleteAll, ui::Notify::Clicked, [this] { CmDeleteAll(); });
    On(kEntries, ui::Notify::SelChange, [this] { EvListSelChange(); });
}

void TvdDlg::SetupWindow()
{
    // The first 10 ft of the file hold no station.
    constexpr std::size_t kSkippedRecords = 5;
    const LogWindow& w = owner_;
    // Finding the shallowest station first bounds the backward walk below. With no station, or
    // fewer records than are skipped, first is not below the size and the list stays empty.
    std::size_t first = kSkippedRecords;
    while (first < records_.size() && records_[first].surveyTvd == 0)
        ++first;

    // Deepest station first; the deepest gives the TVD the next entry is checked against.
    bool deepest = true;
    for (std::size_t i = records_.size(); i > first;) {
        const RECORD& record = records_[--i];
        if (record.surveyTvd == 0)
            continue;
        const float tvd = record.surveyTvd;
        if (deepest)
            previousTvd_ = tvd;
        deepest = false;
        // This keeps the largest TVD inside the logged range, which need not be the deepest
        // station's. While lastSavedTvd_ is 0, CmSave leaves out CheckTvdRange altogether.
        if (tvd > static_cast<float>(w.startDepth + kShallowFeet) &&
            tvd < static_cast<float>(w.currentDepth) && tvd > lastSavedTvd_)
            lastSavedTvd_ = tvd;
        const float verticalSection = record.verticalSection;
        // The reference for CheckVsRange starts as the largest vertical section in the file, not
        // the deepest station's. CmSave replaces it with the value of each station it stores.
        lastSavedVerticalSection_ = std::max(lastSavedVerticalSection_, verticalSection);
        lines_.push_back(StationLine({.md = StationMd(record),
                                      .tvd = tvd,
                                      .azimuth = record.surveyAzimuth,
                                      .inclination = record.surveyInclination,
                                      .verticalSection = record.verticalSection,
                                      .dogLeg = record.dogLegSeverity}));
    }
    ShowLines();
    SetText(kMd, "");
    SetText(kTvd, "");
}

void TvdDlg::EnableSave()
{
    Enable(kSave, true);
}

void TvdDlg::EvListSelChange()
{
    // Mode 1 is also the one in which CmSave writes to the file; in other modes choosing a line
    // has no effect.
    if (mode_ != 1)
        return;
    const int chosen = GetSelIndex(kEntries);
    if (chosen < 0 || chosen >= static_cast<int>(lines_.size()))
        return;
    // RemoveSelectedLine uses this index when a deleted station's line cannot be found by its MD.
    selected_ = chosen;
    const std::vector<std::string> values = LineValues(lines_[static_cast<std::size_t>(chosen)]);
    // The boxes receive the text of the line, so they hold values rounded to two decimals: a
    // stored inclination of 12.346 comes back as 12.35, and saving again stores that.
    for (std::size_t k = 0; k < std::size(kLineFields); ++k)
        SetText(kLineFields[k], k < values.size() ? values[k] : std::string());
    // The station above the chosen one is the reference of its TVD check.
    const std::size_t above = static_cast<std::size_t>(chosen) + 1;
    // The index follows the order in which StationLine writes the values: MD, inclination,
    // azimuth, TVD.
    constexpr std::size_t kTvdValue = 3;
    // The shallowest station has no line after it, so its reference stays 0 and CheckTvdRange
    // skips the step comparison. With three lines and index 2 chosen, above is 3, which equals the
    // size.
    previousTvd_ = 0;
    if (above < lines_.size()) {
        const std::vector<std::string> aboveValues = LineValues(lines_[above]);
        if (aboveValues.size() > kTvdValue)
            previousTvd_ = static_cast<float>(TypedNumber(aboveValues[kTvdValue]));
    }
    Enable(kDelete, true);
    Enable(kSave, true);
}

void TvdDlg::ShowLines()
{
    // The list box is refilled from lines_ in order, so that row k shows lines_[k].
    // EvListSelChange relies on this when it uses the row as an index, so a change to lines_ has
    // to be followed by this call.
    ClearList(kEntries);
    for (const std::string& line : lines_)
        AddString(kEntries, line);
}

void TvdDlg::ListStation(float stationMd, const std::string& line)
{
    // The line of a station stored before in the same record goes: the file holds one station
    // there. Every other station stays listed, deepest first.
    const int32_t record = StationRecordOf(stationMd);
    // Lines are compared by record rather than by MD, because two different MDs can fall into one
    // 2 ft record and the later save overwrites the earlier station.
    std::erase_if(lines_, [this, record](const std::string& listed) {
        const std::vector<std::string> values = LineValues(listed);
        return !values.empty() &&
               StationRecordOf(static_cast<float>(TypedNumber(values.front()))) == record;
    });
    const auto shallower = [stationMd](const std::string& listed) {
        const std::vector<std::string> values = LineValues(listed);
        return !values.empty() && static_cast<float>(TypedNumber(values.front())) < stationMd;
    };
    // The new line goes before the first shallower one: 7500 entered into 9000, 8000, 7000 lands
    // before 7000. When none is shallower, find_if gives the end and the line becomes the last.
    lines_.insert(std::find_if(lines_.begin(), lines_.end(), shallower), line);
    ShowLines();
}

int32_t TvdDlg::StationRecordOf(float stationMd) const
{
    // This has to stay the same calculation as the index in StoreSurveyInRecord, or the list and
    // the file would disagree on which station was replaced. With a start depth of 1000, MDs 5000
    // and 5001 both give record 2000.
    return (Whole(stationMd) - owner_.startDepth) / 2;
}

void TvdDlg::RemoveSelectedLine()
{
    // selected_ is only a remembered row, so it is checked against the present list before it is
    // used to erase.
    if (selected_ >= 0 && static_cast<std::size_t>(selected_) < lines_.size())
        lines_.erase(lines_.begin() + selected_);
    ShowLines();
}

void TvdDlg::RemoveLineOf(float stationMd)
{
    // The MD is formatted as StationLine formats it and compared as text. A stored 8000.123 is
    // listed as 8000.12, so comparing the numbers themselves would miss it.
    const std::string md = FormatText("%.2f", static_cast<double>(stationMd));
    const auto shown = std::find_if(lines_.begin(), lines_.end(), [&md](const std::string& line) {
        const std::vector<std::string> values = LineValues(line);
        return !values.empty() && values.front() == md;
    });
    if (shown == lines_.end()) {
        RemoveSelectedLine();
        return;
    }
    lines_.erase(shown);
    ShowLines();
}

float TvdDlg::EditValue(int id) const
{
    return static_cast<float>(TypedNumber(GetText(id)));
}

std::string TvdDlg::StationLine(const Entry& station)
{
    // LineValues reads these lines back, so each value needs its '=' before it and a blank after
    // it, and the order must match kLineFields and kTvdValue. A label containing another '=' would
    // shift the values.
    return FormatText("MD=%.2f  Incl=%3.2f  AZM=%3.2f  TVD=%6.2f  VSec=%6.2f  DLS=%3.2f",
                      static_cast<double>(station.md), static_cast<double>(station.inclination),
                      static_cast<double>(station.azimuth), static_cast<double>(station.tvd),
                      static_cast<double>(station.verticalSection),
                      static_cast<double>(station.dogLeg));
}

void TvdDlg::ClearEntry()
{
    for (int id : kLineFields)
        SetText(id, "");
    // With the focus in the MD box, leaving it for the next field enables SAVE again through
    // EnableSave.
    SetFocus(kMd);
}
