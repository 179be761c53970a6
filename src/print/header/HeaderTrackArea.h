// The printed header's track-heading band: the framed band and the headings above each track,
// in one of the layouts the site profiles choose.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gfx/Color.h"
#include "platform/gfx/Pen.h"

class LogWindow;
struct PrintedHeader;
struct HeaderUnits;
namespace gfx {
class Canvas;
struct Font;
}

namespace track_area {

// The printed log's track edges and column counts the band heads.
struct TrackEdges {
    int32_t rateLeft = 0, rateRight = 0;              // Xd, Xr
    int32_t por = 0, porCount = 0;                    // Xp, np
    int32_t lith = 0, lithCount = 0;                  // Xl, nl
    int32_t hdca = 0, hdcaCount = 0;                  // Xh, nh
    int32_t flu = 0, fluCount = 0;                    // Xf, nf
    int32_t cut = 0, cutCount = 0;                    // Xc, nc
    int32_t desc = 0, descCount = 0;                  // Xe, ne
    int32_t gas = 0, gasCount = 0, gasCell = 0;       // Xg, ng, wg
    int32_t chrom = 0, chromCount = 0;                // Xk, nk
    int32_t gasRight = 0;                             // Xt
    int32_t logRight = 0;                             // R0
    int32_t showCell = 0;                             // u
};

// One curve's caption over the rate track: its sample line, scale ends and name.
struct CurveCaption {
    int32_t y = 0;                        // c: the sample line
    int32_t x1 = 0;
    const char* minimum = "";
    const char* name = nullptr;           // null: no name
    const char* maximum = "";
    gfx::Pen pen;
    gfx::Color textColour = 0;
    int lineItem = 0;                     // the colour item whose style and width draw the line
};

class TrackArea {
public:
    TrackArea(LogWindow& w, gfx::Canvas& dc, PrintedHeader& header);

    void Draw(int32_t top);

private:
    // The variants, each from the first heading row y0.
    void DrawCommon(int32_t y0);
    void DrawProfileTwo(int32_t y0);
    void DrawCaptionsFirst(int32_t y0);
    void DrawSurveyCaption(int32_t gKeyRow);

    // Drawing the layouts share.
    void DrawCaption(const CurveCaption& caption);
    // The WOB, real-time gamma, XRF gamma and rate scale captions, at the lines c gives.
    struct CaptionRows {
        int32_t wob, gamma, xrf, rateScale;
        int32_t wobX, gammaX, xrfX;
        const char* wobName;
        bool withXrf;                     // the XRF gamma caption is drawn too
    };
    void DrawCurveCaptions(const CaptionRows& rows);
    // Letters down a column, centred on x, from y with rows 0.6S apart.
    void DrawLetters(std::string_view letters, int32_t x, int32_t y);
    void DrawDrillingInfo(int32_t y);
    // The FLU column's mark: its baseline at m, the stroke unit and the box's right edge.
    void DrawFluMark(int32_t m, int32_t unit, int32_t strokeDrop, int32_t slopeDrop,
                     int32_t boxRight, int32_t boxBottom);
    void DrawGasLegend(const gfx::Font& font, int32_t x, int32_t y);
    void DrawH2s(int32_t y);
    void Text(int32_t x, int32_t y, std::string_view text, const gfx::Font& font);
    void Upright(int32_t x, int32_t y0, int32_t y1);
    void Centre();
    void Left();
    gfx::Color RateColour() const;
    int32_t RateCentre() const { return (e_.rateLeft + e_.rateRight) / 2; }
    bool On(int trackSwitch) const;
    bool ShowsOn() const;
    bool RateOn() const;
    bool PercentShows() const;

    LogWindow& w_;
    gfx::Canvas& dc_;
    PrintedHeader& header_;
    const HeaderUnits& u_;
    int32_t U_, W_, D_, S_, L_;
    TrackEdges e_;
    int32_t top_ = 0;                     // T: the band's top as handed over
    int32_t bottom_ = 0;                  // Bt
};

} // namespace track_area
