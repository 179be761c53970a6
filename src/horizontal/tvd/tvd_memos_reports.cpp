// The memos and short reports the TVD well takes over, each moved to its TVD.
#include <algorithm>
#include <new>
#include <vector>

#include "app/LogWindow.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kSpareMemoRecords = 5;
// Site profile whose descriptions are spaced by a tenth of their length, not a twentieth.
constexpr uint16_t kWideDescriptionProfile = 21;
constexpr int32_t kNoteSpacingFeet = 2;
// Short reports stop where the well is this steep, or this close above its deepest survey.
constexpr float kReportInclinationLimit = 85.0F;
constexpr int32_t kReportSurveyMarginFeet = 100;
constexpr int32_t kReportSpacingFeet = 50;

} // namespace

// Runs once per interval, before the caller moves bookmark_.mdStart down to mdEnd. lastMemoTvd_
// and memoSpacing_ carry over from call to call, so the spacing also holds across the seam.
// spareCount only enlarges the reservation.
void TvdLogBuild::CopyMemosToTvd(int32_t spareCount)
{
    const std::span<DVMEMO> memos = w_.MemosInUse();
    if (memos.size() < 2)
        return;
    const std::string path = tvdBase_ + ".mem";
    const bool existed = sys::Exists(path);

    std::vector<DVMEMO> copies;
    try {
        // The loop stops at memos.size() copies, so push_back never has to grow the vector and an
        // allocation failure can arise only inside this try.
        copies.reserve(memos.size() + static_cast<std::size_t>(std::max(spareCount, 0)) +
                       kSpareMemoRecords);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("DVMEMO ALLOCATION FAILED", "TVD MEMO info");
        return;
    }
    const int32_t divisor = w_.siteProfile == kWideDescriptionProfile ? 10 : 20;

    auto memo = std::find_if(memos.begin(), memos.end(), [this](const DVMEMO& m) {
        return m.depth >= bookmark_.mdStart;
    });
    // Relies on memos in depth order: the first one with no depth, or too far below mdEnd, ends
    // the walk. The limit moves as memoSpacing_ changes in the loop.
    for (; memo != memos.end() && memo->depth > 0 &&
           memo->depth <= bookmark_.mdEnd + memoSpacing_ && copies.size() < memos.size();
         ++memo) {
        // The TVD found is kept in the window's memo, so the next build need not look again.
        if (memo->tvd == 0)
            memo->tvd = w_.TvdAtDepth(memo->depth);
        const int32_t tvd = StoredWholeOr(memo->tvd, 0);
        // After a description at TVD 1000 with a spacing of 5, a memo at 1005 is left out and one
        // at 1006 is taken.
        if (tvd == 0 || !(memo->tvd > static_cast<float>(lastMemoTvd_ + memoSpacing_)))
            continue;
        DVMEMO copy = *memo;
        copy.depth = tvd;
        if (copy.isDescription) {
            lastMemoTvd_ = tvd;
            // A longer text claims more depth: 120 characters give 6 ft with the divisor 20 and 12
            // ft with 10.
            memoSpacing_ = static_cast<int32_t>(FixedText(copy.text).size()) / divisor;
        } else {
            // lastMemoTvd_ stays put here, so the spacing is still measured from the last
            // description.
            memoSpacing_ = kNoteSpacingFeet;
        }
        copy.onHorizontal = 0;
        copies.push_back(copy);
    }
    if (copies.empty())
        return;
    const std::span<const DVMEMO> written(copies);
    if (!sys::AppendToFile(path, std::as_bytes(written).data(), std::as_bytes(written).size()))
        ui::MessageBox(path, existed ? "open failed  1" : "open failed  2");
}

void TvdLogBuild::CopyShortReportsToTvd()
{
    const std::string source = w_.wellFolder + w_.wellBaseName + ".qpt";
    if (!sys::Exists(source))
        return;
    std::optional<std::vector<QREPORT>> reports;
    std::vector<QREPORT> output;
    try {
        reports = ReadAllRecords<QREPORT>(source);
        if (reports)
            output.assign(reports->size(), QREPORT{});
    } catch (const std::bad_alloc&) {
        ui::MessageBox("QREPORT ALLOCATION FAILED", "Report info");
        return;
    }
    if (!reports) {
        ui::MessageBox(source, "error");
        return;
    }

    // A deepest survey at TVD 8000 sets the limit at 7900. At 100 or less the limit is not above
    // 0, which even a blank slot 0 reaches, so no report is kept.
    const int32_t surveyLimit =
        StoredWholeOr(w_.surveys.deepestSurveyTvd, 0) - kReportSurveyMarginFeet;
    std::size_t kept = reports->size();
    for (std::size_t i = 0; i < reports->size(); ++i) {
        float inclination = 0;
        const int32_t g = w_.TvdAndInclAtDepth((*reports)[i].depth, inclination);
        // Output keeps the source's indexes, and a report not taken leaves its slot blank. The
        // spacing is measured from the slot just before, where a blank one counts as depth 0.
        if (i > 0 && output[i - 1].depth + kReportSpacingFeet < g && g > 0) {
            output[i] = (*reports)[i];
            output[i].depth = g;
        }
        // Tested after the slot is filled, so the report that meets a limit is itself cut off
        // along with those after it.
        if (inclination > kReportInclinationLimit || output[i].depth >= surveyLimit) {
            kept = i;
            break;
        }
    }
    const std::span<const QREPORT> written(output.data(), kept);
    if (!sys::ReplaceFile(tvdBase_ + ".qpt", std::as_bytes(written).data(),
                          std::as_bytes(written).size()))
        ui::MessageBox(source, "error");
}
