// The horizontal view printed on the log printer: drawn page by page in bands, the left margin
// strip before the first band when the print starts past the view's first depth.
#include <algorithm>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "print/PRINTOPTIONS.h"

namespace {

constexpr const char* kStretchFailed = "Stretch Operation 1 failed";

// The factor that keeps the printed band about as tall whatever the screen's height (the image
// is as tall as the window the screen allows).
double VerticalPrintFactor(int32_t screenHeight)
{
    if (screenHeight <= 900)
        return 0.125;
    if (screenHeight <= 1000)
        return 0.1;
    if (screenHeight <= 1200)
        return 0.09;
    constexpr double kTallScreen = 1440;
    if (screenHeight <= kTallScreen)
        return 0.08;
    return 0.08 * kTallScreen / screenHeight;
}

} // namespace

int HorzDlg::PrintViewBand(gfx::Canvas& dc, PRINTOPTIONS& options, double r, int page)
{
    LogWindow& w = owner;
    w.horizontalPrintScaleMode = ScaleMode();
    const int32_t top = static_cast<int32_t>(r * 2);
    const double h = r * 0.1 * (w.halfScalePrint ? 0.5 : 1.0);
    const double v = w.printRowHeight * VerticalPrintFactor(w.screenHeight);
    const double pageWidth = r * 10 * static_cast<double>(options.pageWidth);
    const double feetPerPage = pageWidth / h / scale;
    const int32_t bandHeight = static_cast<int32_t>(imageHeight * v) - top;

    if (options.startDepth > options.endDepth) {
        ui::MessageBox("INVALID RANGE", "ERROR");
        SetFocus();
        return 0;
    }
    options.startDepth = std::max(options.startDepth, firstMd);
    int32_t endX = imageWidth;
    if (options.endDepth < lastMd)
        endX = (options.endDepth - firstMd) * scale + leftMargin;

    int32_t x0 = 0;
    if (page == 1) {
        printedStrip_ = false;
        printPagesLeft_ = static_cast<int32_t>(endX / pageWidth * h + 1);
        if (w.largePrintPage) {
            --printPagesLeft_;
        } else {
            const int32_t wholeWidth = static_cast<int32_t>(pageWidth);
            printPagesLeft_ += (wholeWidth > 0 && endX % wholeWidth != 0) + headerShown +
                               (r > 30) + (scale < 5);
        }
        printStartX_ =
            options.startDepth == firstMd ? 0 : (options.startDepth - firstMd) * scale;
        if (headerShown && options.startDepth > firstMd) {
            const gfx::Rect target{0, top, static_cast<int32_t>(leftMargin * h),
                                   top + bandHeight};
            if (marginImage.IsNull() ||
                !dc.StretchLineDrawing(target, marginImage, {0, 0, leftMargin, imageHeight})) {
                ui::MessageBox(kStretchFailed, "");
                SetFocus();
                return 0;
            }
            printStartX_ += leftMargin;
            printedStrip_ = true;
            x0 = static_cast<int32_t>(leftMargin * h);
        }
    }

    const int32_t bandWidth = std::min(static_cast<int32_t>(feetPerPage * scale),
                                       endX - printStartX_);
    // The band is drawn for the page alone: the view holds no more than the window's part.
    gfx::Bitmap band;
    const int32_t bandLeft =
        bandWidth > 0 && windowRangeDrawn_ ? DrawViewRangeAround(band, printStartX_, bandWidth) : -1;
    const gfx::Rect source{printStartX_ - bandLeft, 0, printStartX_ - bandLeft + bandWidth,
                           imageHeight};
    const gfx::Rect target{x0, top, x0 + static_cast<int32_t>(bandWidth * h), top + bandHeight};
    if (bandLeft < 0 || !dc.StretchLineDrawing(target, band, source)) {
        ui::MessageBox(kStretchFailed, "");
        SetFocus();
        return 0;
    }
    printStartX_ += static_cast<int32_t>(feetPerPage * scale);
    if (page == 1 && printedStrip_)
        printStartX_ -= leftMargin;
    if (imageWidth > printStartX_)
        return printPagesLeft_--;
    return 0;
}
