#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"

struct RECORD;
struct REPORTEX;
struct WELLHEADER;
namespace gfx {
class Canvas;
}

// The printed daily drilling report of one morning report, drawn the same on paper and on the
// report dialog's preview, in a page unit u of device pixels (a tenth of an inch on paper, the
// log's row height on screen).
namespace daily_report_page {

// The bit drilling at the report's depth, with what it had drilled by then.
struct BitRun {
    int32_t number = 0;
    std::string brand;
    std::string type;
    int32_t depthIn = 0;
    int32_t footage = 0;
    float hours = 0;
};

struct Page {
    const REPORTEX* report = nullptr;
    const WELLHEADER* header = nullptr;
    std::optional<BitRun> bit;
    // Survey stations are listed from the depth records when printSurveys is on.
    std::span<const RECORD> surveys;
    bool printSurveys = false;
    int32_t previousReportDepth = 0;      // the list's shallowest depth
    bool printing = true;
    bool modelPrinter = false;            // letters in "Arial Bold" for the printers that need it
    uint16_t siteProfile = 0;
    bool wideScreen = false;              // preview on a screen at least 1025 pixels wide
    gfx::Size client;                     // preview: the dialog's client area, framed
    int32_t u = 30;
};

// The page unit of a printer of that resolution, and of a preview with the log's row height.
int32_t PrintUnit(int32_t dotsPerInch);
int32_t PreviewUnit(int32_t rowHeight, int32_t screenHeight);
// The left margin M.
int32_t LeftMargin(const Page& page);

// Writes text with its top left at (x, y) in the font; with underline a line at y + the text's
// height from x - u/2 to rightEnd (below 1: to the end of the text). An empty text is
// underlined at the height of "test".
void DrawFieldText(gfx::Canvas& dc, int32_t u, std::string_view text, const gfx::Font& font,
                   int32_t x, int32_t y, bool underline, int32_t rightEnd);
// A black line from xFrom to xTo at y, thicker on pages of a larger unit.
void DrawUnderline(gfx::Canvas& dc, int32_t u, int32_t xFrom, int32_t xTo, int32_t y);

void PaintPage(gfx::Canvas& dc, const Page& page);

} // namespace daily_report_page
