// The number formats of the custom LAS file's cells, and how a cell is put into its column.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "las/catalogue/LasCatalogue.h"
#include "las/catalogue/LasCellFormats.h"
#include "wellfile/records/StoredNumber.h"

namespace las_catalogue {
namespace {

// Indexes 0 to 89; the gases and 83-87 are chosen in CellFormat.
constexpr const char* kCellFormats[] = {
    " %-5d  ",    "%-8.2f ",    "%-7.2f ",    "%-7.2f ",    "%7.2f ",     // 0-4
    "%-7.2f  ",   "%-7.2f  ",   "%-7.2f  ",   "%-7.2f  ",   "%-7.2f  ",   // 5-9
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     // 10-14
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     // 15-19
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     // 20-24
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     // 25-29
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-3d  ",     // 30-34
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-2d  ",     nullptr,      // 35-39
    nullptr,      nullptr,      nullptr,      nullptr,      nullptr,      // 40-44
    nullptr,      "%-5d ",      "%-7.2f    ", "%-3d  ",     "%-3d  ",     // 45-49
    "%-3d  ",     "%-3d  ",     "%-3d  ",     "%-7.2f  ",   "%-7.2f  ",   // 50-54
    "%-7.2f ",    "%-7.2f  ",   "%-7.2f  ",   "%-7.2f  ",   "%-7.2f  ",   // 55-59
    "%-7.2f  ",   "%-7.2f  ",   "%-7.3f  ",   "%-7.2f  ",   "%-7.2f  ",   // 60-64
    "%-7.2f  ",   "%-5d  ",     "%-5d  ",     "%-5d  ",     "%-5d  ",     // 65-69
    "%-5d  ",     "%-2d  ",     "%-7.2f  ",   "%-7.2f  ",   "%-5d  ",     // 70-74
    "%7.2f  ",    "%7.2f  ",    "%-7.2f  ",   "%-7.2f ",    "%-7.2f ",    // 75-79
    "%-7.2f ",    "%-7.2f ",    "%-7.2f ",    nullptr,      nullptr,      // 80-84
    nullptr,      nullptr,      nullptr,      "%7.2f  ",    "%7.2f  ",    // 85-89
};
// The array takes its size from its entries, so a dropped entry would shift every later curve to
// its neighbour's format. This check catches a wrong count, not a wrong order.
static_assert(std::size(kCellFormats) == 90);

// XRF and mass-spectrometer values, and the resistivities.
constexpr const char* kAnalysisFormat = "%7.2f  ";
// The longest text of a number that a cell may hold.
constexpr std::size_t kMostCellBytes = 64;

} // namespace

// Null means that the curve has no cell, and WriteLasCell then writes nothing. The ranges are
// tested before the table is read, because the table ends at 89 and holds null for the gases and
// for 83 to 87.
const char* CellFormat(int index, bool ratioCurves, bool ppm)
{
    if (index < 0 || index > kLastIndex || (index >= kFirstGroupIndex && index <= kLastGroupIndex))
        return nullptr;
    if (index >= kFirstXrfIndex)
        return kAnalysisFormat;
    if (index >= kFirstGasIndex && index <= kLastGasIndex)
        return ppm ? "%-10d " : "%-7.2f ";
    // The two formats differ only in the blanks after the number, one or two.
    if (index >= kFirstRatioIndex && index <= kLastRatioIndex)
        return ratioCurves ? "%-7.2f " : "%-7.2f  ";
    return kCellFormats[index];
}

// The format must hold exactly one conversion, ending in d or f. A null cell is laid out by hand
// from the same format, so that it takes the column's width and blanks.
void AppendLasCell(std::string& out, const char* format, las_export::LasCell cell)
{
    const char* percent = std::strchr(format, '%');
    const char* conversion = percent + 1;
    const bool left = *conversion == '-';
    if (left)
        ++conversion;
    std::size_t width = 0;
    // Stops at the precision's dot: "%-10d " gives 10 and "%7.2f  " gives 7.
    while (std::isdigit(static_cast<unsigned char>(*conversion)))
        width = 10 * width + static_cast<std::size_t>(*conversion++ - '0');
    // Steps over a precision such as ".2". Nothing else ends this loop, hence the need for a d or
    // f.
    while (*conversion != 'd' && *conversion != 'f')
        ++conversion;

    char text[kMostCellBytes];
    int made = -1;
    // Null and non-finite values leave made at -1 and so fall through to the null text.
    if (!cell.null && std::isfinite(cell.value)) {
        // A %d must not be handed a double, so the value goes through Whole first.
        made = *conversion == 'd'
                   ? std::snprintf(text, sizeof text, format, Whole(cell.value))
                   : std::snprintf(text, sizeof text, format, cell.value);
    }
    // snprintf returns the length it needed, not what fitted. 1e70 under "%7.2f  " needs 71 + 3 +
    // 2 = 76 bytes, so the null text is written instead of a cut number.
    if (made >= 0 && static_cast<std::size_t>(made) < sizeof text) {
        out.append(text, static_cast<std::size_t>(made));
        return;
    }
    // Text ahead of the conversion is kept, such as the leading blank of " %-5d  ".
    out.append(format, percent);
    // The sizes are unsigned, so a null text wider than the column must give 0 here and not a
    // wrapped difference.
    const std::size_t pad =
        width > las_export::kLasNullText.size() ? width - las_export::kLasNullText.size() : 0;
    if (!left)
        out.append(pad, ' ');
    out.append(las_export::kLasNullText);
    if (left)
        out.append(pad, ' ');
    // The blanks after the conversion letter separate this column from the next.
    out.append(conversion + 1);
}

} // namespace las_catalogue
