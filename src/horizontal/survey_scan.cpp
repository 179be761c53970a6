// The survey summary of the open well: what its stations say, recomputed from the record file
// at every opening, after a LAS import and after the survey dialog.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// More than this many steep stations in the last 3000 ft make a horizontal section.
constexpr int kSteepStationsOfASection = 3;
constexpr float kSteepInclination = 10.0f;
constexpr int32_t kSectionReachFeet = 3000;
// A station more than this far above its depth is off the vertical.
constexpr double kDeviationFeet = 6.0;

} // namespace

int HorizontalHost::ScanSurveys()
{
    LogWindow& w = win();
    surveys.firstStationTvd = 0;
    surveys.firstStationDepth = 0;
    w.wellHasSurveys = false;
    horizontalSectionFound = false;
    surveys.deepestSurveyTvd = 0;
    surveys.deviatedWell = false;
    // Without the survey features (narrow site profiles and screens) the well shows no station:
    // no horizontal mode of the quick-view bar, no TVD log in the menu.
    if (!w.features.surveysAndHorizontal)
        return 1;

    // The current depth's own record is not scanned.
    const int32_t count = std::max(0, (w.currentDepth - w.startDepth) / 2);
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = std::max(0, w.ReadDepthRecords(records, w.dvwPath, 0, count));

    int steepStations = 0;
    const double deviatedBelow = static_cast<double>(w.startDepth) + kShallowFeet;
    for (const RECORD& record :
         std::span<const RECORD>(records).first(static_cast<std::size_t>(read))) {
        if (record.gammaFirst > 0 || record.gammaSecond > 0)
            w.depthFacts.realTimeGamma = true;
        const float tvd = record.surveyTvd;
        if (!(tvd > 0))
            continue;
        w.wellHasSurveys = true;
        if (surveys.firstStationTvd == 0 && tvd > static_cast<float>(w.startDepth)) {
            surveys.firstStationDepth = record.depth;
            surveys.firstStationTvd = Whole(tvd);
            surveys.firstStationOffset = Whole(static_cast<double>(record.depth) - tvd);
        }
        if (tvd > surveys.deepestSurveyTvd && tvd < static_cast<float>(w.currentDepth)) {
            surveys.deepestSurveyTvd = tvd;
            if (record.depth > w.depthFacts.maxSurveyDepth)
                w.depthFacts.maxSurveyDepth = record.depth;
        }
        if (record.surveyInclination >= kSteepInclination &&
            record.depth > w.currentDepth - kSectionReachFeet)
            ++steepStations;
        if (record.depth - kDeviationFeet > tvd && tvd > deviatedBelow)
            surveys.deviatedWell = true;
    }
    horizontalSectionFound = steepStations > kSteepStationsOfASection;
    return 1;
}

void HorizontalHost::ClearSurveySummary()
{
    LogWindow& w = win();
    surveys = {};
    horizontalSectionFound = false;
    w.wellHasSurveys = false;
    // The next well's repair and scan raise these from nothing: a well is never cut at the
    // deepest survey of the one before it.
    w.depthFacts.maxSurveyDepth = 0;
    w.depthFacts.realTimeGamma = false;
}
