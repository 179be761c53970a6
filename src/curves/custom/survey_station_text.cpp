// The survey station text of the custom survey track, which the survey painters share.
#include "app/LogWindow.h"
#include "curves/CurveHost.h"
#include "paint/page/CoarseRows.h"
#include "wellfile/records/FormatText.h"

namespace {

// A station is reported when it lies this far above the depth the caller limits it to.
constexpr int32_t kStationLeadFt = 10;

} // namespace

std::string CurveHost::SurveyStationLine(const RECORD& record)
{
    if (record.surveyInclination > 0)
        return FormatText("%5d' %5.1f' %3.2f\xB0 %3.2f\xB0 %4.1f'", record.depth,
                          static_cast<double>(record.surveyTvd),
                          static_cast<double>(record.surveyInclination),
                          static_cast<double>(record.surveyAzimuth),
                          static_cast<double>(record.verticalSection));
    return FormatText("%5d'%5.1f'", record.depth, static_cast<double>(record.surveyTvd));
}

int CurveHost::FormatSurveyStation(const RECORD* group, std::string& text, int32_t limitDepth)
{
    const LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    if (group == nullptr)
        return 0;
    const int32_t count = geometry.Request().scaleMode == 4 ? RecordsInRow(4, group[-1]) : 5;
    if (group[0].depth <= w.surveyStartDepth)
        return 0;
    for (int32_t k = 0; k < count; ++k) {
        const RECORD& record = group[k];
        if (record.surveyTvd <= 0)
            continue;
        text = SurveyStationLine(record);
        return record.depth < limitDepth - kStationLeadFt ? 1 : 0;
    }
    return 0;
}
