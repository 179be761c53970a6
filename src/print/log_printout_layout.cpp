// The log printout's preparation of a strip-log run: the printed geometry and its compression,
// the fonts, feet per inch and rows per page, the printed range and the page count.
#include <algorithm>
#include <limits>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "curves/elog/Curves.h"
#include "platform/ui/MessageHost.h"
#include "print/LogPrintout.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintDepths.h"

namespace {

// A laid-out log narrower than this did not lay out at all.
constexpr int32_t kNarrowestLog = 10;

// Rounds toward zero to an even number: 7 gives 6, and -7 gives -6.
int32_t MadeEven(int32_t n)
{
    return n - n % 2;
}

// The printed header's length in inches, before the half-scale and custom-track adjustments;
// later matches win.
float HeaderInches(uint16_t profile, bool secondHeaderStyle)
{
    float inches = 8.5f;
    if (OneOf(profile, {11, 17, 78, 88, 136}))
        inches = 8.125f;
    if (profile == 2)
        inches = 7.5f;
    if (OneOf(profile, {15, 68}))
        inches = 10.5f;
    // Overrides the profile's own length: profile 15 goes from 10.5 to 11, while profiles 21 and
    // 140 keep 8.5.
    if (secondHeaderStyle && !OneOf(profile, {21, 140}))
        inches = 11.0f;
    return inches;
}

} // namespace

// Works in a fixed order. The units are settled first because the layout, pens and fonts are sized
// from them, and the depth range is settled before feet, from which CountPages and
// ReadRecordWindow work.
void LogPrintout::PrepareStripLog(int32_t pageWidth, int32_t pageHeight)
{
    LogWindow& w = owner_;
    // Halves the window's own units in place, so they must hold their full-size values on entry.
    if (w.halfScalePrint) {
        w.narrowFormat = false;
        w.printRowHeight /= 2;
        w.printWidthUnit /= 2;
        if (request.Coarse())
            request.ScaleTo(2);
    }
    const bool failed = !LayOutForPage(pageWidth);
    // Comes after the fit to the page and before the fonts, which take their widths from this
    // unit: 10 becomes 7, then 6.
    if (w.narrowFormat)
        w.printWidthUnit = MadeEven(Trunc(w.printWidthUnit * 0.75));
    if (w.curves)
        (void)w.curves->SetupPens(w.printRowHeight, 1);
    w.MakePrintFonts();

    // Keeps the divisor of the half-scale page length above zero.
    const int32_t r = std::max(w.printRowHeight, 1);
    feetPerInch = 20;
    if (request.scaleMode == 3)
        feetPerInch = 100;
    if (request.scaleMode == 4)
        feetPerInch = 50;
    if (w.halfScalePrint) {
        feetPerInch = 40;
        pageLength = pageHeight > 0 ? static_cast<float>(pageHeight) / static_cast<float>(r * 2 * 10)
                                    : pageLength;
    }
    // Tested last, so 12 feet per inch wins over the scale mode and half scale.
    if (w.printDataAsText) {
        feetPerInch = 12;
        if (request.Coarse())
            request.ScaleTo(2);
    }
    // With a page length of 10.5, scale mode 4 gives 525 feet, evened to 524, and 104 rows of 5
    // feet.
    const int32_t feetOnPage = MadeEven(Trunc(feetPerInch * static_cast<double>(pageLength)));
    rowsPerPage = request.scaleMode == 3   ? feetOnPage / 10
                  : request.scaleMode == 4 ? feetOnPage / 5
                                           : feetOnPage / 2;

    startDepth = std::max(startDepth, w.startDepth + 2);
    if (request.Coarse()) {
        startDepth = std::max(startDepth, w.startDepth + 10);
        // Moves the start down to a multiple of 10, such as 1013 to 1020, but stops at the current
        // depth even if that is no multiple.
        while (startDepth % 10 != 0 && startDepth < w.currentDepth)
            ++startDepth;
        endDepth = PrintDepthUpToTen(endDepth);
    }
    feet = endDepth - startDepth;

    CountPages(failed);
    // A run the paper cannot take sends the printer nothing, not even a blank page.
    if (failed || !ReadRecordWindow()) {
        pagesLeft = 0;
        AbandonJob();
    }
}

// Lays the log out at full width and, if it is too wide, once more with a smaller unit. Returns
// false when neither attempt fits.
bool LogPrintout::LayOutForPage(int32_t pageWidth)
{
    LogWindow& w = owner_;
    const int32_t r = w.printRowHeight;
    int32_t laidOut = w.SetPrintLayout(r, static_cast<float>(w.printWidthUnit), 0);
    w.printPage.laidOutWidth = static_cast<float>(laidOut);
    // Taken before the unit shrinks, so compression cannot go below three quarters of the original
    // width.
    const int32_t smallestUnit = Trunc(0.75 * w.printWidthUnit);
    bool fits = true;
    if (laidOut < kNarrowestLog) {
        ui::MessageBox("Width calculation error", "Print Error");
        laidOut = kNarrowestLog;
        fits = false;
    }
    // Capped at 1 so a narrow log is not stretched. A page of 2000 and a log of 2500 give 0.8,
    // which turns a unit of 10 into 8; a ratio of 0.5 would stop at 7.
    const float compression = std::min(static_cast<float>(pageWidth) / static_cast<float>(laidOut), 1.0f);
    w.printPage.compression = compression;
    if (!fits || laidOut <= pageWidth)
        return fits;

    w.printWidthUnit =
        std::max(MadeEven(Trunc(w.printWidthUnit * static_cast<double>(compression))), smallestUnit);
    laidOut = w.SetPrintLayout(r, static_cast<float>(w.printWidthUnit), 0);
    if (laidOut <= pageWidth)
        return true;
    ui::MessageBox("Print out is too wide to fit on this paperTry removing one or more grids, or "
                   "use a wider paper",
                   "Print Compression Warning");
    return false;
}

void LogPrintout::CountPages(bool failed)
{
    LogWindow& w = owner_;
    float headerInches = HeaderInches(w.siteProfile, w.secondHeaderStyle);
    if (w.halfScalePrint)
        headerInches /= 2;
    // Added after the halving, so it stays full size: 8.5 becomes 4.25, then 5.
    if (w.Options().customTracksOn)
        headerInches += 0.75f;
    const int32_t dstPages = w.printDstPages ? dstReportCount : 0;
    // For example, 1000 feet at 20 per inch, an 8.5 inch header and one extra report make 64
    // inches. On 10 inch pages that is 7 pages with a fill of 6. An exact multiple still gets one
    // page more.
    totalLength = static_cast<float>(feet) / static_cast<float>(feetPerInch) +
                  (options->fullHeader != 0 ? headerInches : 0.0f) + 5.5f * static_cast<float>(dstPages);
    // A page far shorter than the log cannot count beyond what a page counter holds.
    const double pages = std::clamp(static_cast<double>(totalLength) / pageLength + 1.0, 1.0,
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
    pagesLeft = failed ? 0 : static_cast<int32_t>(pages);
    wholePagesLength = static_cast<float>(pagesLeft) * pageLength;
    fill = wholePagesLength - totalLength;
}
