// The gamma file's line of the drilling status panel, and its warning when the curves run ahead
// of the log.
#include "app/acquisition/GammaFileLines.h"

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/elog/Curves.h"
#include "wellfile/records/FormatText.h"

namespace {

// Slack in feet before curves deeper than the log count as running ahead of it.
constexpr int32_t kGammaLeadAllowedFt = 50;

} // namespace

// Empty when no curves are loaded or they hold no data; the null test comes first, so HasData is
// asked only of an existing object.
std::optional<GammaFile> LoadedGammaFile(const LogWindow& w)
{
    if (!w.curves || !w.curves->HasData())
        return std::nullopt;
    return GammaFile{WellStore::FileNameOfPath(w.curvePath, false), w.curves->FirstDepth(),
                     w.curves->LastDepth()};
}

// Font, alignment and colour are whatever the canvas already has, so the caller sets them first.
void DrawGammaFileLine(gfx::Canvas& dc, const GammaFile& gamma, int32_t x, int32_t y)
{
    dc.TextOut(x, y, FormatText("GAMMA FILE= %s  FROM %d  TO %d  ", gamma.name.c_str(),
                                gamma.firstDepth, gamma.lastDepth));
}

void DrawGammaFileLines(gfx::Canvas& dc, const LogWindow& w, const paint::LogGeometry& geometry,
                        const GammaFile& gamma)
{
    const int32_t x = Trunc(1.4 * geometry.CharWidth());
    const int32_t top = geometry.LogTopY();
    const double R = geometry.RowHeight();
    // With the log at 5000 ft, curves down to 5050 raise no warning and 5051 does. Only then is
    // the text colour changed, and so put back.
    const bool ahead = gamma.lastDepth > w.currentDepth + kGammaLeadAllowedFt;
    const gfx::Color textColour = ahead ? dc.SetTextColor(gfx::kRed) : gfx::Color{};
    DrawGammaFileLine(dc, gamma, x, Trunc(top - 3.5 * R));
    if (!ahead)
        return;
    dc.TextOut(x, Trunc(top - 5.5 * R), "Gamma Deeper Than Log Depth");
    dc.SetTextColor(textColour);
}
