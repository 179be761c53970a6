// The path pass of the render: the grids and labels along measured depth, each station projected
// into its section and joined to the one before, the row table the mouse read-out uses, and the
// trace of the drawn path that later layers follow.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The inclination survey entry writes for a station projected to the bit.
constexpr float kProjectedToBit = -999.25f;
const gfx::Color kPathBlue = gfx::Rgb(0, 0, 255);

bool ProjectedToBit(const RECORD& r)
{
    return r.surveyInclination == kProjectedToBit;
}

// How far up and down a trace column looks for the path at each scale.
int32_t TraceHalfHeight(int32_t scale)
{
    if (scale == 1)
        return 100;
    return scale == 2 ? 40 : 5;
}

} // namespace

gfx::Canvas& HorzDlg::ImageDc()
{
    if (!imageDc_) {
        if (cleanCopyOwed && (drawTarget_ == nullptr || drawTarget_ == &workingImage))
            (void)TakeCleanCopy();
        const bool window = drawTarget_ == nullptr || drawTarget_ == &workingImage;
        imageDc_ = std::make_unique<gfx::Canvas>(window ? workingImage : *drawTarget_);
        imageDc_->ShiftOrigin({window ? imageLeft : drawLeft_, 0});
    }
    return *imageDc_;
}

void HorzDlg::CloseImageDc()
{
    imageDc_.reset();
}

void HorzDlg::KeepPathRows(std::span<const RECORD> rows)
{
    LogWindow& w = owner;
    const gfx::Color trackColour = w.colourTable[colour_item::kWellTrack].colour;
    const gfx::Pen thinTrackPen{gfx::PenStyle::Solid, 1, trackColour};
    const gfx::Pen trackPen = w.colourPens[colour_item::kWellTrack];
    const gfx::Pen dashedBlue{gfx::PenStyle::Dash, 1, kPathBlue};
    const std::size_t tableRows = static_cast<std::size_t>(rowCount) + 10;
    path = {};
    path.rows.assign(tableRows, HORZVIEWROW{});
    path.dy.assign(tableRows, 0.0f);
    path.dx.assign(tableRows, 0.0f);
    path.slope.assign(tableRows, 0.0f);
    path.points.reserve(static_cast<std::size_t>(stationCount) + 10);
    pathRowMarks_.clear();
    pathStrokes.Clear(imageWidth, imageHeight);
    KeepVsLabels(rows);

    const int32_t labelInterval = scale == 5 ? 200 : 500;
    const std::size_t count = std::min(rows.size(), path.rows.size());
    if (count > 0) {
        path.dy[0] = 1.0f;
        path.dx[0] = 1.0f;
    }
    pathRowMarks_.reserve(count);
    lastDepthLabelRow_ = lastScaleLabelRow_ = lastBitLabelRow_ = count;
    const float lowest = static_cast<float>(w.startDepth);
    const float deepest = static_cast<float>(w.currentDepth);
    int32_t section = 0;
    std::size_t lastStationRow = 0;
    // Whether the rows go deeper all along is seen as the walk passes them, the rows it leaves
    // after it.
    bool wentShallower = false;
    std::size_t walked = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const RECORD& r = rows[i];
        walked = i;
        if (i > 0 && r.depth < rows[i - 1].depth)
            wentShallower = true;
        const int32_t x = MdX(static_cast<float>(r.depth));
        const bool station = r.surveyTvd > lowest && r.surveyTvd < deepest;
        HORZVIEWROW& row = path.rows[i];
        row.depth = r.depth;
        row.tvd = station ? r.surveyTvd : 0;
        row.meanRate = r.drillRateTwoFoot;
        row.totalGas = r.totalGas;
        row.azimuth = r.surveyAzimuth;
        if (r.surveyInclination > 0)
            row.inclination = r.surveyInclination;
        row.verticalSection = station ? r.verticalSection : 0;
        row.dogLeg = r.dogLegSeverity;
        row.x = x;
        std::copy(std::begin(r.lithology), std::end(r.lithology), std::begin(row.lithology));

        PathRowMark& mark = pathRowMarks_.emplace_back();
        mark.section = section;
        mark.firstStroke = static_cast<uint32_t>(pathStrokes.Count());
        const bool labelDepth = r.depth % labelInterval == 0;
        mark.scaleLabels = i > 0 && (labelDepth || (settings.useVerticalGasScales != 0 &&
                                                    r.gasScaleCode != rows[i - 1].gasScaleCode));
        mark.depthLabels = labelDepth;

        if (!station) {
            if (i > 0) {
                path.slope[i] = path.slope[i - 1];
                row.azimuth = path.rows[i - 1].azimuth;
                row.inclination = path.rows[i - 1].inclination;
            }
        } else {
            const gfx::Point point{x, SectionY(section, r.surveyTvd)};
            if (!path.points.empty()) {
                const gfx::Point before = path.points.back();
                path.dy[i] = static_cast<float>(point.y - before.y);
                path.dx[i] = static_cast<float>(point.x - before.x);
                path.slope[i] = path.dx[i] != 0 ? path.dy[i] / path.dx[i]
                                                : (i > 0 ? path.slope[i - 1] : 0);
                for (std::size_t k = lastStationRow + 1; k < i; ++k)
                    path.slope[k] = path.slope[i];
                const gfx::Pen& legPen = ProjectedToBit(r) ? thinTrackPen : trackPen;
                const bool enteredSection =
                    section > 0 &&
                    static_cast<float>(r.depth) == viewSections[section - 1].endMd;
                if (enteredSection) {
                    // The path reaches the new section at the old one's scale, then steps to
                    // the new scale along a dashed line.
                    const gfx::Point oldScale{point.x, SectionY(section - 1, r.surveyTvd)};
                    pathStrokes.KeepLine(legPen, before, oldScale);
                    pathStrokes.KeepLine(dashedBlue, oldScale, point);
                } else {
                    pathStrokes.KeepLine(legPen, before, point);
                }
            }
            path.points.push_back(point);
            lastStationRow = i;
            mark.station = true;
            if (i > 0) {
                pathStrokes.KeepEllipse(trackPen, gfx::Brush::Solid(trackColour),
                                        {point.x, point.y - 2, point.x + 5, point.y + 4});
                path.endMarker = {point.x - 5, point.y - 5, point.x + 15, point.y + 5};
            }
        }
        mark.endStroke = static_cast<uint32_t>(pathStrokes.Count());
        mark.bitLabel = ProjectedToBit(r) && !path.points.empty();
        if (mark.bitLabel)
            mark.bitLabelAt = path.points.back();

        if (mark.depthLabels)
            lastDepthLabelRow_ = i;
        if (mark.scaleLabels)
            lastScaleLabelRow_ = i;
        if (mark.bitLabel)
            lastBitLabelRow_ = i;

        if (i + 1 >= count || rows[i + 1].depth == lastMd)
            break;
        if (section < viewSectionCount - 1 &&
            static_cast<float>(rows[i + 1].depth) >= viewSections[section].endMd)
            ++section;
    }
    rowsInDepthOrder_ =
        !wentShallower && std::is_sorted(rows.begin() + static_cast<std::ptrdiff_t>(walked),
                                          rows.end(), [](const RECORD& a, const RECORD& b) {
                                              return a.depth < b.depth;
                                          });
}

std::pair<std::size_t, std::size_t> HorzDlg::PathRowsReaching() const
{
    // Far more than anything a row draws reaches past its x: the scale labels, the depth labels
    // and the station dot.
    constexpr int32_t kFar = 1000;
    const auto [first, end] = DrawnColumns();
    const std::size_t count = pathRowMarks_.size();
    const auto xOf = [this](std::size_t i) { return path.rows[i].x; };
    // The first row near the range: the rows are in depth order, their x never falls.
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (xOf(mid) < first - kFar)
            low = mid + 1;
        else
            high = mid;
    }
    // The walk starts on the labelled row before it, which lies too far left to show: its labels
    // set afresh the text state the rows after it draw with, as the whole walk leaves it there.
    std::size_t from = low;
    while (from > 0 && !(pathRowMarks_[from - 1].depthLabels && pathRowMarks_[from - 1].scaleLabels))
        --from;
    from = from > 0 ? from - 1 : 0;
    // It ends on the first station far right of the range, whose leg may cross it.
    std::size_t to = from;
    while (to < count && !(xOf(to) >= end + kFar && pathRowMarks_[to].station))
        ++to;
    return {from, std::min(to + 1, count)};
}

// The lithology strip drawn after the walk paints its blank rows with the brush the last station
// dot left selected: a walk over part of the rows selects what the whole walk would have.
void HorzDlg::SelectAsAfterPathWalk(gfx::Canvas& dc, std::size_t from, std::size_t end)
{
    const std::size_t count = pathRowMarks_.size();
    if (from > 0 || end < count)
        pathStrokes.SelectAsAfterAll(dc);
    if (end >= count)
        return;
    // Rows this far right of the range write none of their labels, only their text state.
    const std::size_t depthLabels = lastDepthLabelRow_ < count ? lastDepthLabelRow_ : 0;
    if (lastDepthLabelRow_ < count && lastDepthLabelRow_ >= end)
        DrawTvdLabels(path.rows[depthLabels].x, pathRowMarks_[depthLabels].section);
    const bool bitLabel = lastBitLabelRow_ < count && lastBitLabelRow_ >= end;
    if ((lastScaleLabelRow_ < count && lastScaleLabelRow_ >= end) || bitLabel)
        dc.SetTextColor(gfx::kBlack);
    if (bitLabel && (lastDepthLabelRow_ >= count || lastBitLabelRow_ >= lastDepthLabelRow_))
        dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
}

int32_t HorzDlg::DrawScalesAndWellPath(std::span<const RECORD> rows)
{
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetFont(boldFont);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetBkMode(gfx::BkMode::Transparent);

    rateTrackLabels.clear();
    DrawGasGrid(rows);
    DrawRateGrid(rows);
    DrawSectionGrid();
    DrawVsLabels();

    const auto [from, to] = PathRowsReaching();
    for (std::size_t i = from; i < to; ++i) {
        const PathRowMark& mark = pathRowMarks_[i];
        const int32_t x = path.rows[i].x;
        if (mark.scaleLabels)
            DrawScaleLabels(rows[i], rows[i - 1], x);
        if (mark.depthLabels)
            DrawTvdLabels(x, mark.section);
        for (std::size_t k = mark.firstStroke; k < mark.endStroke; ++k)
            pathStrokes.Draw(dc, k);
        if (mark.bitLabel) {
            dc.SetTextColor(gfx::kBlack);
            // The depth labels leave their own alignment selected: the label hangs from y - 20.
            dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
            dc.TextOut(mark.bitLabelAt.x + 10, mark.bitLabelAt.y - 20, "P T B");
        }
    }
    SelectAsAfterPathWalk(dc, from, to);

    DrawLithologyStrip(rows);
    dc.Restore();
    return static_cast<int32_t>(path.points.size());
}

// The path is followed in its own strokes, not in the image: the image may hold only the
// window's part of the view, and no grid or curve of the track's colour leads the trace astray.
// The trace is followed only as far as its readers ask; what it follows is taken now, so that a
// column followed later comes out as it would have now.
void HorzDlg::TraceWellPath()
{
    CloseImageDc();
    const gfx::Color trackColour = owner.colourTable[colour_item::kWellTrack].colour;
    std::vector<int32_t> sectionEnds;
    for (int32_t s = 0; s < std::max(viewSectionCount, 1); ++s)
        sectionEnds.push_back(viewSections[s].endX);
    const int32_t height = imageHeight;
    const int32_t bottom = client.bottom;
    const int32_t normalHalf = TraceHalfHeight(scale);
    const PathTrace::Cursor from{path.points.empty() ? gfx::Point{} : path.points.front(), 0, 0};
    const auto step = [strokes = &pathStrokes, trackColour, sectionEnds, height, bottom,
                       normalHalf](PathTrace::Cursor& c) {
        gfx::Point& at = c.at;
        const int32_t endX = sectionEnds[static_cast<std::size_t>(c.section)];
        const int32_t half = std::abs(at.x - endX) <= 2 ? height : normalHalf;
        int32_t found = 0;
        for (int32_t k = -half; k < half; ++k) {
            const int32_t y = at.y + k;
            if (y > 0 && y < height && strokes->Pixel(at.x, y) == trackColour) {
                found = y;
                break;
            }
        }
        if (found != 0)
            at.y = found;
        int32_t y = found;
        if (y == 0 || y > bottom)
            y = c.previousY;
        const gfx::Point point{at.x, y};
        c.previousY = y;
        if (at.x == endX + 2 && c.section < static_cast<int32_t>(sectionEnds.size()) - 1)
            ++c.section;
        ++at.x;
        return point;
    };
    const auto columns = static_cast<std::size_t>(std::max(imageWidth, 0));
    path.trace.Start(columns + 10, columns, from, step);
}
