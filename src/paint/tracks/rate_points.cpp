// The rate curve's points in minutes per foot: one or two per row on the record's scale, with
// the highlight rate's x beside each.
#include <algorithm>
#include <cmath>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// Pixels per minute per foot of each scale code. Codes 2 and 3 have seven labels to the track,
// so their unit is a pixel narrower on screen and six sevenths of the unit on paper.
float PixelsPerMinute(int code, int32_t u, bool printing)
{
    const float narrow = printing ? static_cast<float>(6 * u / 7) : static_cast<float>(u - 1);
    const auto unit = static_cast<float>(u);
    switch (code) {
    case 2: return 4 * narrow;
    case 3: return 2 * narrow;
    case 4: return unit;
    case 5: return 0.5f * unit;
    case 6: return 2.5f * unit;
    case 7: return 10 * unit;
    case 8: return 20 * unit;
    default: return 5 * unit;
    }
}

// Maps rates of one call to x on the current track, scale and direction.
class RateMapper {
public:
    RateMapper(LogPainter& p, int32_t unit) : p_(p), unit_(unit)
    {
        const RateTrackSpan track = RateTrackOf(p);
        left_ = track.left;
        width_ = track.right - track.left;
        reversed_ = p.View().Settings().reverseRop != 0;
        logScale_ = p.Options().rateLogScale;
        origin_ = reversed_ && !logScale_ ? track.right : track.left;
        correct_ = !logScale_ && !p.Printing();
    }

    // A code past 8 reads as 1, and so does the code 0, which has no scale of its own.
    int CodeOf(const RECORD& record) const
    {
        const uint16_t code = p_.RowRateScaleCode(record);
        return code >= 1 && code <= 8 ? code : 1;
    }

    // The logarithmic scale's span in min/ft.
    void SetLogRange(double low, double high)
    {
        logLow_ = low;
        logHigh_ = high;
    }

    int32_t X(float rate, int code) const
    {
        if (logScale_) {
            // Three decades from 0.1 to 100 min/ft; no rate sits on the left edge.
            const double r = rate > 0 ? rate : logLow_;
            return PixelFromPosition(left_ + width_ * std::log(r / logLow_) /
                                                 std::log(logHigh_ / logLow_));
        }
        const float offset = rate * PixelsPerMinute(code, unit_, p_.Printing());
        return PixelFromPosition(reversed_ ? origin_ - offset : origin_ + offset);
    }

    // The screen's narrower codes 2 and 3 draw each point back toward the origin by its rate.
    bool Corrected(int code) const { return correct_ && (code == 2 || code == 3); }
    // Pixels toward the origin: the whole rate, or for a row point one pixel less.
    int32_t TowardOrigin(float rate, bool rowPoint) const
    {
        const int32_t shift = PixelFromPosition(rate) - (rowPoint ? 1 : 0);
        return reversed_ ? -shift : shift;
    }

    int32_t Middle() const { return left_ + width_ / 2; }

private:
    LogPainter& p_;
    int32_t unit_;
    int32_t left_ = 0;
    int32_t width_ = 0;
    int32_t origin_ = 0;
    bool reversed_ = false;
    bool logScale_ = false;
    bool correct_ = false;
    double logLow_ = 0.1;
    double logHigh_ = 100;
};

// Writes the points of one call in order, each with its highlight point; a full array takes no
// more.
class RatePointWriter {
public:
    RatePointWriter(LogPainter& p, const RateMapper& map, std::span<gfx::Point> points,
                    std::span<gfx::Point> highlight)
        : map_(map), points_(points), highlight_(highlight),
          highlightRate_(p.View().Settings().rateHighlightBelow)
    {
    }

    int32_t Count() const { return count_; }
    bool Full() const { return static_cast<std::size_t>(count_) >= points_.size(); }

    // The point of a rate; `shift` says how the narrow codes' correction applies to it: not at
    // all, by the whole rate (one-foot points), or one pixel less on the curve (row points).
    enum class Shift { None, Whole, RowPoint };
    void Add(float rate, const RECORD& scaleRecord, int32_t y, Shift shift)
    {
        const int code = map_.CodeOf(scaleRecord);
        int32_t x = map_.X(rate, code);
        int32_t hx = map_.X(highlightRate_, code);
        if (shift != Shift::None && count_ >= 1 && map_.Corrected(code)) {
            x -= map_.TowardOrigin(rate, shift == Shift::RowPoint);
            hx -= map_.TowardOrigin(rate, false);
        }
        Put(x, hx, y);
    }

    // The well's first row has nothing above it: its curve starts mid-track.
    void AddMiddle(int32_t y) { Put(map_.Middle(), map_.Middle(), y); }

    void Finish()
    {
        if (count_ >= 2 && highlight_.size() >= 2)
            highlight_[0].x = highlight_[1].x;
    }

private:
    void Put(int32_t x, int32_t hx, int32_t y)
    {
        if (Full())
            return;
        const auto i = static_cast<std::size_t>(count_++);
        points_[i] = {x, y};
        if (i < highlight_.size())
            highlight_[i] = {hx, y};
    }

    const RateMapper& map_;
    std::span<gfx::Point> points_;
    std::span<gfx::Point> highlight_;
    float highlightRate_;
    int32_t count_ = 0;
};

using Shift = RatePointWriter::Shift;

int32_t OddRateExtra(int32_t h) { return h % 2 != 0 ? 1 : 0; }

// Scale mode 1: both one-foot rates of every record, after the second foot of the record above.
void AddOneFootRatePoints(RatePointWriter& out, const LogPainter& w, const RECORD* record,
                          int32_t count, int32_t y, int32_t h)
{
    if (record->depth == w.View().StartDepth())
        out.AddMiddle(y);
    else
        out.Add(record[-1].drillRateDeepFoot, record[-1], y, Shift::Whole);
    y += h / 2;
    for (; out.Count() <= count && !out.Full(); ++record) {
        out.Add(record->drillRateShallowFoot, *record, y, Shift::Whole);
        y += h / 2;
        out.Add(record->drillRateDeepFoot, *record, y, Shift::Whole);
        y += h / 2 + OddRateExtra(h);
    }
}

// Scale mode 3 with five-foot rates: two five-foot means to each ten-foot row.
void AddFiveFootRatePoints(RatePointWriter& out, LogPainter& p, const RECORD* record, int32_t count,
                           int32_t y, int32_t h)
{
    int32_t groupSize = 0;
    if (record->depth == p.View().StartDepth()) {
        out.AddMiddle(y);
    } else {
        const RECORD* earlier = record - 3;
        out.Add(p.AverageRateOverGroup(earlier, groupSize), *earlier, y, Shift::None);
    }
    y += h / 2;
    for (int32_t half = 0; out.Count() <= count && !out.Full(); ++half) {
        out.Add(p.AverageRateOverGroup(record, groupSize), *record, y, Shift::None);
        y += h / 2 + (half % 2 != 0 ? OddRateExtra(h) : 0);
        record += groupSize;
    }
}

// Scale modes 2 to 4: one point per row, after the point of the row above.
void AddRowRatePoints(RatePointWriter& out, LogPainter& p, const RECORD* record, int32_t count,
                      int32_t y, int32_t h)
{
    const int mode = p.Request().scaleMode;
    int32_t groupSize = 1;
    if (record->depth == p.View().StartDepth()) {
        out.AddMiddle(y);
    } else if (mode == 2) {
        out.Add(record[-1].drillRateTwoFoot, record[-1], y, Shift::RowPoint);
    } else {
        const RECORD* group = record - (mode == 3 ? 5 : 2);
        out.Add(p.AverageRateOverGroup(group, groupSize), *group, y, Shift::RowPoint);
    }
    y += h;
    for (int32_t row = 1; row <= count && !out.Full(); ++row, y += h) {
        if (mode == 2) {
            out.Add(record->drillRateTwoFoot, *record, y, Shift::RowPoint);
            ++record;
            continue;
        }
        out.Add(p.AverageRateOverGroup(record, groupSize), *record, y, Shift::RowPoint);
        record += groupSize;
    }
}

// Site profile 74's printed per-foot curve spans 3 to 300 min/ft on the logarithmic scale.
constexpr uint16_t kPrintedRateRange300Profile = 74;

} // namespace

int32_t LogPainter::ComputeFootRatePointsPrint(const RECORD* first, std::span<gfx::Point> points,
                                               std::span<gfx::Point> highlight, int32_t unit,
                                               int32_t count, int32_t h, int32_t y0)
{
    RateMapper map(*this, unit);
    if (View().SiteProfile() == kPrintedRateRange300Profile)
        map.SetLogRange(3, 300);
    RatePointWriter out(*this, map, points, highlight);
    const bool oneInch = Request().scaleMode == 3;
    const int32_t step = oneInch ? h / 10 : h / 5;
    const int32_t oddExtra = oneInch ? OddRateExtra(h) : 0;
    const RECORD* record = first;
    int32_t y = y0;
    if (record->depth == View().StartDepth())
        out.AddMiddle(y);
    else
        out.Add(record[-1].drillRateDeepFoot, record[-1], y, Shift::None);
    y += step;
    for (; out.Count() <= count && !out.Full(); ++record) {
        out.Add(record->drillRateShallowFoot, *record, y, Shift::None);
        y += step;
        out.Add(record->drillRateDeepFoot, *record, y, Shift::None);
        y += step + oddExtra;
    }
    out.Finish();
    return out.Count();
}

int32_t LogPainter::ComputeRatePoints(const RECORD* first, std::span<gfx::Point> points,
                                      std::span<gfx::Point> highlight, int32_t unit,
                                      int32_t count, int32_t h, int32_t y0, int offsetWell)
{
    if (Request().rateFeetPerHour)
        return BuildFeetPerHourPoints(first, points, unit, count, y0, h);
    const RateMapper map(*this, unit);
    RatePointWriter out(*this, map, points, highlight);
    const bool fiveFoot = FiveFootRateRows();
    if (Request().scaleMode == 1)
        AddOneFootRatePoints(out, *this, first, count, y0, h);
    else if (fiveFoot)
        AddFiveFootRatePoints(out, *this, first, count, y0, h);
    else
        AddRowRatePoints(out, *this, first, count, y0, h);
    out.Finish();
    // A live row goes on from where the row above it ended.
    const bool liveRow = View().DrillingMode() && !Printing() && !offsetWell && !zoomRender;
    if (liveRow && !fiveFoot && out.Count() > 0)
        points[0].x = rateCurveEndX;
    return out.Count();
}
