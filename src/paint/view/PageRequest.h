#pragma once

#include <array>
#include <cstdint>

#include "platform/gfx/Geometry.h"

namespace paint {

// Who a page is drawn for. Each draws some things its own way: the printer its pens and black
// texts, the image its heading block and its marks whatever the switches say.
enum class PageTarget { Screen, Printer, Image };

// What one page is drawn as, by value: the caller fills it in and the renderer reads it and
// nothing of the caller's own state, so the window, the printout and the image ask alike and
// none lends the renderer its scale or its top.
struct PageRequest {
    static constexpr std::size_t kTrackSwitchCount = 40;

    PageTarget target = PageTarget::Screen;
    int scaleMode = 1;                    // 1, 2 the five-inch scales; 3 one inch, 4 two inches
    int32_t topDepth = 0;                 // the depth asked for at the top of the rows
    int32_t topMarginAboveTd = 60;        // the five-inch top stays this far above the well's TD
    // The display the layout is made for, the window's client area as last sized (0 off
    // screen), and where the rows stop (0: at the canvas's bottom).
    gfx::Size screenSize{};
    gfx::Size clientSize{};
    int32_t rowsBottomY = 0;
    // Black and white: an image's heading box keeps its background white, and paper takes black
    // texts and pens.
    bool monochrome = false;
    // The display scheme's track switches, indexed by switch number.
    std::array<int32_t, kTrackSwitchCount> trackSwitches{};
    // How the curves are drawn: the rate and gas line styles (1 point to point, 0 blocked) and
    // the rate in feet per hour rather than minutes per foot.
    int32_t rateLineStyle = 0;
    int32_t gasLineStyle = 0;
    bool rateFeetPerHour = false;
    bool image300Dpi = false;             // an image's rows scaled to 300 dpi for printing
    // The rows of the print job before the one drawn: row 0 starts the job's curves afresh and
    // the parity makes a printed row odd or even. The printout counts them on its request.
    int32_t printRow = 0;
    // The viewer's own choices.
    bool lithologyLegend = true;          // the lithology key in the heading
    bool offsetRate = false;              // the offset well's rate beside the log
    bool zoomView = false;                // the miniature of the whole well beside the log
    bool lithologyInEnteredOrder = false; // the kinds of a row in the order they were entered
    int32_t pileWidthFactor = 1;          // stacked piles' blocks, widened by a zoomed-in view
    bool remoteMonitorLine = false;       // the heading says the remote monitor runs
    bool fourCurveTracks = false;         // site profile 25's variant with four e-log tracks

    bool Printing() const { return target == PageTarget::Printer; }
    bool ForImage() const { return target == PageTarget::Image; }
    bool Coarse() const { return scaleMode == 3 || scaleMode == 4; }
    bool SwitchOn(int number) const { return trackSwitches[static_cast<std::size_t>(number)] != 0; }
    // The same request drawn at another scale.
    PageRequest& ScaleTo(int mode)
    {
        scaleMode = mode;
        return *this;
    }
};

} // namespace paint
