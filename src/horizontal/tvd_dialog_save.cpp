// SAVE of the survey dialog: the hard and soft checks of an entered station, and its store into
// the record of its MD.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/LogWindow.h"
#include "horizontal/SurveyFields.h"
#include "horizontal/TvdDlg.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr float kHighestInclination = 120.0f;
// Entries this far from the station above (TVD) or the last saved one (vertical section) are
// probably mistyped: the logger confirms them.
constexpr float kTvdStep = 100.0f;
constexpr float kVerticalSectionStep = 500.0f;
constexpr const char* kNoTvd =
    "No TVD entered: the station is not saved.\nEnter its TVD and SAVE again.";
// The horizontal view draws its sections from every station's vertical section; one left out
// would turn off the regional dip and the vertical scaling of the whole view.
constexpr const char* kNoVerticalSection =
    "No vertical section entered: the station is not saved.\nEnter its vertical section (0 "
    "where the hole is vertical) and SAVE again.";
constexpr const char* kZeroVerticalSectionLeaning =
    "A vertical section of 0 is for a vertical hole: the station is not saved.\nEnter its "
    "vertical section and SAVE again.";

// What a station's boxes may hold at all, checked before anything else: a value outside them is
// refused by its box's name and range, never offered to be saved anyway.
bool StationNumbersHold(ui::Dialog& dialog, int32_t currentDepth)
{
    constexpr double deepest = LogWindow::kDeepestRecordDepth;
    const NumberBox boxes[] = {
        {TvdDlg::kMd, "MD", 0, static_cast<double>(std::max(currentDepth, 0)), false},
        {TvdDlg::kInclination, "INCL", 0, kHighestInclination, false, true},
        {TvdDlg::kAzimuth, "AZM", 0, 360, false, true},
        {TvdDlg::kTvd, "TVD", 0, deepest, false, true},
        {TvdDlg::kVerticalSection, "VERT SECT", -deepest, deepest, false, true},
        {TvdDlg::kDogLeg, "DOG LEG SEVERITY", 0, 180, false, true},
    };
    for (const NumberBox& box : boxes) {
        if (!NumberBoxHolds(dialog, box))
            return false;
    }
    return true;
}

} // namespace

void TvdDlg::CmSave()
{
    LogWindow& w = owner_;
    if (!StationNumbersHold(*this, w.currentDepth))
        return;
    Entry entry;
    entry.md = EditValue(kMd);
    const int32_t md = Whole(entry.md);
    entry.tvd = EditValue(kTvd);
    if (mode_ == 1 && entry.tvd > 0 && lastSavedTvd_ > 0 && !CheckTvdRange(md, entry.tvd))
        return;
    if (mode_ == 1 && (static_cast<float>(md) < entry.tvd || md < w.startDepth)) {
        ui::MessageBox(md < w.startDepth ? "Invalid Entry, MD  Less Than Start of File"
                                         : "Invalid Entry, TVD > MD",
                       "Tvd Error");
        return;
    }
    entry.azimuth = EditValue(kAzimuth);
    entry.inclination = EditValue(kInclination);
    entry.verticalSection = EditValue(kVerticalSection);
    if (entry.tvd > 0 && entry.verticalSection > 0 && lastSavedVerticalSection_ != 0 &&
        !CheckVsRange(entry.verticalSection, lastSavedVerticalSection_))
        return;
    entry.dogLeg = EditValue(kDogLeg);
    // Without a TVD there is no station: the entry stays for the logger to complete.
    if (entry.tvd == 0) {
        ui::MessageBox(kNoTvd, "TVD Data Error");
        return;
    }
    if (mode_ == 1 && !TypedNumberOnly(GetText(kVerticalSection))) {
        ui::MessageBox(kNoVerticalSection, "TVD Data Error");
        SetFocus(kVerticalSection);
        return;
    }

    if (mode_ == 1) {
        // A station that did not reach the file is neither listed nor taken as a reference.
        if (!StoreSurveyInRecord(md, entry))
            return;
        ListStation(entry.md, StationLine(entry));
        selected_ = 0;
        lastSavedTvd_ = entry.tvd;
        previousTvd_ = entry.tvd;
        lastSavedVerticalSection_ = entry.verticalSection;
        if (md > w.depthFacts.maxSurveyDepth)
            w.depthFacts.maxSurveyDepth = md;
    }
    ClearEntry();
}

bool TvdDlg::CheckTvdRange(int32_t md, float tvd)
{
    const LogWindow& w = owner_;
    if (tvd > static_cast<float>(w.currentDepth) || tvd > static_cast<float>(md)) {
        ui::MessageBox(FormatText("New TVD Value, %.2f  (prevTVD= %.2f) is out of range",
                                  static_cast<double>(tvd), static_cast<double>(previousTvd_)),
                       "TVD Input Error", ui::MB_OK);
        return false;
    }
    if (previousTvd_ > 0 && std::fabs(tvd - previousTvd_) > kTvdStep) {
        const int answer = ui::MessageBox(
            FormatText("New TVD Value ( %.2f) (prevTVD= %.2f) appears to be out ofrange.\n Click "
                       "OK to save anyway, click cancel to change",
                       static_cast<double>(tvd), static_cast<double>(previousTvd_)),
            "TVD INPUT Error", ui::MB_OKCANCEL);
        return answer != ui::IDCANCEL;
    }
    return true;
}

bool TvdDlg::CheckVsRange(float verticalSection, float lastVerticalSection)
{
    if (std::fabs(verticalSection - lastVerticalSection) <= kVerticalSectionStep)
        return true;
    const int answer = ui::MessageBox(
        FormatText("Vert Sect Value ( %.2f ) appears to be out of expected range\n Click OK to "
                   "save anyway, click cancel to change",
                   static_cast<double>(verticalSection)),
        "TVD INPUT ERROR", ui::MB_OKCANCEL);
    return answer != ui::IDCANCEL;
}

bool TvdDlg::StoreSurveyInRecord(int32_t md, const Entry& entry)
{
    LogWindow& w = owner_;
    // Record 0 carries the file's own data, never a station.
    const int64_t index = (static_cast<int64_t>(md) - w.startDepth) / 2;
    if (index <= 0) {
        ui::MessageBox("ERROR", "Invalid record number");
        return false;
    }
    std::array<RECORD, 3> records{};
    if (w.ReadDepthRecords(records, w.dvwPath, static_cast<int32_t>(index), 2) < 1) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return false;
    }
    // Zero azimuth, inclination and dog-leg entries keep what the record holds.
    RECORD& record = records[0];
    record.surveyTvd = entry.tvd;
    record.surveyMd = entry.md;
    if (entry.azimuth != 0)
        record.surveyAzimuth = entry.azimuth;
    if (entry.inclination != 0)
        record.surveyInclination = entry.inclination;
    record.verticalSection = entry.verticalSection;
    if (entry.dogLeg != 0)
        record.dogLegSeverity = entry.dogLeg;
    // Judged on the station as it would be stored, with the inclination the record keeps.
    if (LacksVerticalSection(record)) {
        ui::MessageBox(kZeroVerticalSectionLeaning, "TVD Data Error");
        SetFocus(kVerticalSection);
        return false;
    }
    if (w.WriteDepthRecords(std::span<const RECORD>(records).first(1), w.dvwPath,
                            static_cast<int32_t>(index), 1) < 1) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return false;
    }
    return true;
}
