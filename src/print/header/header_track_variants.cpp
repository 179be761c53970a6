// The two track-heading layouts of the printed header that differ from the common one: site
// profile 2's show letters left of the lithology track, and the layouts that caption the
// curves first and name the tracks in the caption font.
#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "print/header/HeaderTrackArea.h"
#include "print/header/PrintedHeader.h"

namespace track_area {

namespace {

// Holds two alternative bodies for TrackArea::Draw, which calls one of them after the frame is
// drawn and passes the first text row. Both derive their rows by moving y0 downwards, and borrow
// the shared helpers for curve captions, stacked letters, the flu mark and the gas legend. They
// set the canvas to centred text at the start and leave it so. Filled key boxes are bracketed by a
// black and then a white brush, and separators drawn here need the heavy pen selected first.
constexpr uint16_t kStackedLettersProfile = 17;
constexpr uint16_t kDepthHeadingProfile = 20;
constexpr uint16_t kNoFluLettersProfile = 115;
constexpr uint16_t kFluOnlyLettersProfile = 116;

} // namespace

void TrackArea::DrawProfileTwo(int32_t y0)
{
    const bool custom = w_.Options().customTracksOn;
    const bool shows = ShowsOn();
    const gfx::Font& label = header_.fonts.label;
    const gfx::Font& heading = header_.fonts.heading;
    const int32_t xl = e_.lith;
    const int32_t xf = e_.flu;
    const int32_t xc = e_.cut;
    Centre();
    // The shift is truncated by itself before it is added, so with S_ 24 it is 55 and not 55.2.
    if (custom)
        y0 += Trunc(2.3 * S_);
    if (shows) {
        Text(Trunc(xl - 2.3 * D_), y0, "Vis", label);
        Text(Trunc(xf + 0.8 * D_), y0, "%", label);
        const int32_t n = Trunc(y0 + 0.6 * S_);
        Text(Trunc(xl - 2.3 * D_), n, "Por", label);
        Text(Trunc(xf + 0.8 * D_), n, "Oil", label);
        Text(Trunc(xc + 0.2 * D_), n, "Cut", label);
        // Moving y0 here pushes the track names below the three rows of show captions. With S_ 24
        // and y0 100 the names land on 142; with shows off y0 stays and they move up to 114.
        y0 = Trunc(n + 0.6 * S_);
        Text(Trunc(xf + 0.8 * D_), y0, "Flu", label);
    }
    const double r = y0 + 0.6 * S_;
    const int32_t row = Trunc(r);
    const bool hdca = e_.hdca > 0;
    if (shows && hdca) {
        dc_.SetFont(label);
        // The letters run down from the track's centre. "HARD" starts on the row of the track
        // names, while "%CACO3" starts 0.6 of a line lower.
        const int32_t x = e_.hdca + e_.hdcaCount * e_.showCell / 2;
        if (w_.wellSettings.hardnessLabel != 0)
            DrawLetters("HARD", x, row);
        else
            DrawLetters("%CACO3", x, Trunc(row + 0.6 * S_));
    }
    if (shows) {
        if (e_.por > 0 && e_.porCount > 0)
            Text(Trunc(xl - 2.2 * D_), row, "Tr /", label);
        if (xf > 0 && e_.fluCount > 0)
            Text(Trunc(xf + 0.5 * D_), row, "Tr /", label);
        if (xc > 0)
            Text(Trunc(xc + 0.15 * D_), row, "Tr /", label);
    }

    if (RateOn()) {
        const gfx::Color entry = dc_.SetTextColor(RateColour());
        // The "Drilling Info" words are drawn inside the colour change, so they take the rate
        // colour here, unlike in the common layout.
        if (!w_.altLayout)
            DrawDrillingInfo(row);
        Text(RateCentre(), row, "Drilling Rate", header_.fonts.caption);
        dc_.SetTextColor(entry);
    }
    if (On(LogPainter::kSwitchLithology)) {
        // The name is centred between the lithology edge and whichever track follows: the hdca
        // track if there is one, else gas in the alternate layout, else flu. Edges of 300 and 500
        // give 400.
        const int32_t right = hdca ? e_.hdca : w_.altLayout ? e_.gas : xf;
        Text((xl + right) / 2, row, "Lithology", heading);
    }
    if (On(LogPainter::kSwitchDescriptions))
        Text((e_.desc + e_.gas) / 2, row, "Descriptions/Remarks", heading);
    if (On(LogPainter::kSwitchGas))
        DrawGasLegend(heading, e_.gas + 10 * D_, Trunc(row - 3.5 * U_));
    DrawH2s(row);

    const int32_t v = Trunc(row + 1.9 * S_);
    if (RateOn()) {
        const gfx::Color entry = dc_.SetTextColor(RateColour());
        Text(RateCentre(), v, w_.Request().rateFeetPerHour ? "FT/HR" : "MIN/FT", header_.fonts.unit);
        dc_.SetTextColor(entry);
    }
    if (shows) {
        dc_.SetBrush(gfx::Brush::Solid(gfx::kBlack));
        const gfx::Font& unitFont = header_.fonts.unit;
        Text(xl - D_, Trunc(v - 1.3 * U_), "p", unitFont);
        // The p, f and g boxes share a right edge on the lithology track, and each lower one is
        // wider. With D_ 20 and S_ 24 they are 15, 30 and 45 wide, and start at v, v + 9 and v +
        // 18.
        dc_.Rectangle({Trunc(xl - 0.75 * D_), v, xl, Trunc(v + 0.4 * S_)});
        Text(Trunc(xf + 0.1 * D_), v, "p f g", label);
        Text(Trunc(xc + 0.1 * D_), v, "p f g", label);
        const int32_t kf = Trunc(v + 0.4 * S_);
        Text(Trunc(xl - 1.5 * D_), Trunc(kf - 1.1 * U_), "f", unitFont);
        dc_.Rectangle({Trunc(xl - 1.5 * D_), kf, xl, Trunc(kf + 0.4 * S_)});
        const int32_t kg = Trunc(kf + 0.4 * S_);
        Text(Trunc(xl - 2.1 * D_), Trunc(kg - 1.2 * U_), "g", unitFont);
        dc_.Rectangle({Trunc(xl - 2.25 * D_), kg, xl, Trunc(kg + 0.3 * S_)});
        // The mark's box ends at the cut track's edge, not at a fixed three units, so it fills the
        // space up to that track.
        DrawFluMark(kg, D_, Trunc(0.7 * U_), Trunc(0.8 * U_), xc, Trunc(kg + 0.3 * S_));
        dc_.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    }

    bottom_ = top_ + (custom ? 17 : 12) * U_;
    if (shows) {
        // The legend above leaves the fine pen behind, so the heavy pen is chosen again. These
        // three separators depend on the shows switch, not on the switches of the tracks they
        // bound.
        dc_.SetPen(header_.pens.heavy);
        const int32_t below = top_ + 1;
        Upright(e_.rateRight, below, bottom_);
        Upright(Trunc(e_.desc + 0.1 * U_), below, bottom_);
        Upright(e_.gas, below, bottom_);
    }
}

void TrackArea::DrawCaptionsFirst(int32_t y0)
{
    const uint16_t profile = w_.siteProfile;
    const bool custom = w_.Options().customTracksOn;
    const bool percent = PercentShows();
    const gfx::Font& caption = header_.fonts.caption;
    const gfx::Font& label = header_.fonts.label;
    Centre();
    if (RateOn()) {
        const int32_t lift = custom ? 2 * U_ : 0;
        // Captions are placed from y0 before the custom shift below, and have a smaller lift of
        // two units of their own. They start two column units from the page's origin, not at the
        // rate track's edge, and the final false keeps the XRF caption out.
        DrawCurveCaptions({y0 + U_ + lift, y0 + 3 * U_ + lift, y0 + U_ + lift,
                           y0 + 9 * U_ + lift, 2 * D_, 2 * D_, 2 * D_, "WOB", false});
    }
    if (custom)
        y0 += 7 * U_;

    // The lambdas capture y0 by reference, so they see its value at the time of the call. A change
    // to y0 placed before or after a call therefore moves what that call draws.
    const auto rateName = [&](int32_t y) {
        if (!RateOn())
            return;
        const gfx::Color entry = dc_.SetTextColor(RateColour());
        Text(RateCentre(), y, "Drilling Rate", caption);
        dc_.SetTextColor(entry);
    };
    const auto lithologyName = [&] {
        if (On(LogPainter::kSwitchLithology))
            Text(e_.lith + 5 * D_, y0 + 3 * S_, "Lithology", caption);
    };
    if (profile == kStackedLettersProfile) {
        // Profile 17 moves down a line before the names are drawn, so its lithology name and show
        // letters move with it. Custom tracks already had their shift of seven units and skip this
        // one.
        if (!custom)
            y0 += S_;
        rateName(custom ? Trunc(y0 + 0.5 * S_) : y0 + 2 * S_);
        lithologyName();
    } else {
        if (profile == kDepthHeadingProfile) {
            // With an hdca track the "Depth" heading is placed from the lithology edge; without
            // one it goes over the cut track, in the larger heading style.
            if (e_.hdca > 0 && e_.hdcaCount > 0)
                Text(Trunc(e_.lith + 14.5 * D_), y0 + 3 * S_, "Depth", caption);
            else
                Text(e_.cut + 5 * D_, y0 + 3 * S_, "Depth", header_.fonts.heading);
        }
        rateName(y0 + 2 * S_);
        lithologyName();
    }

    // The other profiles of this layout get no show letters or flu mark, just the names, legend
    // and rate unit.
    if (profile == kStackedLettersProfile || profile == kDepthHeadingProfile) {
        const int32_t u = e_.showCell;
        const auto row = [&](int index) {
            int32_t y = y0;
            // Truncating at each step keeps these rows in line with DrawLetters, which steps the
            // same way. With S_ 24 and y0 100, row(4) is 156, while a single multiplication would
            // give 157.
            for (int i = 0; i < index; ++i)
                y = Trunc(y + 0.6 * S_);
            return y;
        };
        // The direct TextOut calls and DrawLetters below choose no font, so this selection has to
        // hold until the "Cut" and "PFG" captions are drawn.
        dc_.SetFont(label);
        if (e_.flu > 0 && e_.fluCount > 0) {
            const int32_t x = e_.flu + e_.fluCount * u / 2;
            dc_.TextOut(x, row(0), "%");
            if (profile != kFluOnlyLettersProfile)
                dc_.TextOut(x, row(1), "Oil");
            if (!percent && profile != kNoFluLettersProfile)
                dc_.TextOut(x, row(2), "Flu");
            dc_.TextOut(x, row(3), "Tr /");
            if (!percent && profile != kNoFluLettersProfile)
                dc_.TextOut(x, row(4), "pfg");
        }
        if (e_.hdca > 0)
            DrawLetters("%CAC03", e_.hdca + e_.hdcaCount * u / 2, y0);
        if (ShowsOn() && e_.fluCount > 0) {
            dc_.SetBrush(gfx::Brush::Solid(gfx::kBlack));
            // The mark hangs more than a full line below the "pfg" row, so it clears that text:
            // with S_ 24 the drop is 26, or 28 with custom tracks.
            const int32_t m = row(4) + (custom ? Trunc(1.2 * S_) : Trunc(1.1 * S_));
            DrawFluMark(m, u, U_ - 6, U_ - 6, e_.flu + 3 * u, Trunc(m + 0.4 * S_));
            dc_.SetBrush(gfx::Brush::Solid(gfx::kWhite));
        }
        if (profile == kStackedLettersProfile) {
            dc_.SetPen(header_.pens.heavy);
            if (custom) {
                // The line stands just right of the flu mark, which is three cells wide, and so
                // does not touch its box.
                Upright(Trunc(e_.flu + 3.2 * u), Trunc(y0 - 8.2 * U_), Trunc(y0 + 8.6 * U_));
            } else {
                Upright(Trunc(e_.flu + 3.1 * u), Trunc(y0 - 3.5 * U_), Trunc(y0 + 8.5 * U_));
                Upright(Trunc(e_.desc - 0.5 * U_), Trunc(y0 - 3.5 * U_), Trunc(y0 + 8.5 * U_));
            }
        }
        if (profile == kDepthHeadingProfile && e_.cut > 0 && e_.cutCount > 0) {
            const int32_t x = e_.cut + e_.cutCount * u / 2;
            dc_.TextOut(x, y0 + 2 * S_, "Cut");
            dc_.TextOut(x, y0 + 3 * S_, "PFG");
        }
    }

    if (On(LogPainter::kSwitchDescriptions))
        Text(e_.desc + e_.descCount * D_ / 2, y0 + 2 * S_, "Descriptions/Remarks", caption);
    if (On(LogPainter::kSwitchGas))
        DrawGasLegend(header_.fonts.heading, e_.gas + 9 * D_, y0 - 3 * U_);
    // This shift has to follow the names, letters and legend, which are placed from the earlier
    // y0; just the rate unit uses the new one.
    y0 += S_;
    if (RateOn()) {
        const gfx::Color entry = dc_.SetTextColor(RateColour());
        if (w_.Request().rateFeetPerHour)
            Text(RateCentre(), y0 + 2 * S_, "FT/HR", caption);
        else
            Text(RateCentre(), y0, "MIN/FT", caption);
        dc_.SetTextColor(entry);
    }
}

} // namespace track_area
