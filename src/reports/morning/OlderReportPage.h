#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct REPORT;
namespace gfx {
class Canvas;
}

// The printed page of one older-form morning report: text only, on a grid of the page unit u
// (a tenth of an inch of the printer).
namespace older_report_page {

struct Page {
    const REPORT* report = nullptr;
    std::string company;
    std::string well;
    std::string county;
    std::string state;
    std::string lagText;
    // Present when the well has bit records: the bit line, empty when the report names no bit.
    std::optional<std::string> bitLine;
    bool hotwire = false;
    bool combinedButanes = false;
    // Chromatographs shown in percent of the test gas, by the factors of total gas to NC4.
    bool percent = false;
    std::array<float, 7> gasFactors{1, 1, 1, 1, 1, 1, 1};
    int32_t u = 30;
};

void PaintPage(gfx::Canvas& dc, const Page& page);

} // namespace older_report_page
