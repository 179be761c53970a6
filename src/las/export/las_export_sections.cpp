// The version and well sections of the standard LAS file, the data rows' number formats, and
// the text-mode line ends of everything written.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/RemoveLineBreaks.h"
#include "las/export/FixedDecimals.h"
#include "las/export/StandardLas.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace las_export {
namespace {

// The data row's format in the ten pieces it was always written with; the cells are cut out of
// it so that a cell without a value can stand in its column's place.
constexpr const char* kRowFormat =
    " %-5d  %-7.2f  %-7.2f   %-7.2f  %-7.2f  %-7.2f  %-7.2f  %-7.2f  %-7.2f  %-7.2f "
    "%-3d  %-3d  %-3d  %-3d  %-3d  %-3d "
    "%-3d  %-3d  %-3d  %-3d  %-3d  %-3d "
    "%-3d  %-3d  %-3d  %-3d  %-3d  %-3d "
    "%-3d  %-3d  %-3d  %-3d  %-3d  %-3d  %-3d  %-3d  %-3d  %-3d %-3d "
    "%-8.2f %-8.2f %-8.2f %-7.2f %-6.2f %-6.2f %-6.2f %-6d %-3.2f  "
    "%-3d  %-3d  %-3d  %-3d  %-3d  %-6.1f  %-5.2f  %-5d %-5.1f "
    "%-7.2f  %-5.1f  %-5.1f  %-5.1f  %-5.1f  %-7.3f  %-7.2f  %-7.2f  %-7.2f %-7.2f   %-5d  %-5d  "
    "%-5.2f  %-2d  %-4.2f "
    " %-6d %-5.2f  %-5.2f %-5.2f  "
    " %-6.1f  %-6.1f %-6.1f  %-6.1f %-6.1f  \n";

// The longest number a cell may hold; every column's width is less.
constexpr std::size_t kMostCellBytes = 64;
// Cells and the text before them are first laid down as blocks of this size, in one store each.
constexpr std::size_t kCellBlock = 16;
// Room for a row of 81 cells of the longest numbers and the text between them.
constexpr std::size_t kMostRowBytes = 16384;
static_assert(kLasColumns * (kMostCellBytes + 2 * kCellBlock) +
                  std::char_traits<char>::length(kRowFormat) <
              kMostRowBytes);

// The longest text between two conversions of the format.
constexpr std::size_t LongestLiteralText(std::string_view format)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            longest = std::max(longest, ++run);
            continue;
        }
        run = 0;
        while (i < format.size() && format[i] != 'd' && format[i] != 'f')
            ++i;
    }
    return longest;
}
static_assert(LongestLiteralText(kRowFormat) <= kCellBlock);

// The widest field of the format's conversions ("%-8.2f": 8).
constexpr std::size_t WidestField(std::string_view format)
{
    std::size_t widest = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        std::size_t width = 0;
        for (i += 2; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
            width = 10 * width + static_cast<std::size_t>(format[i] - '0');
        widest = std::max(widest, width);
    }
    return widest;
}
static_assert(WidestField(kRowFormat) <= kCellBlock);

struct RowCellFormat {
    // The literal text before the cell, blank-padded to a block.
    std::array<char, kCellBlock> before{};
    std::size_t beforeSize = 0;
    std::size_t width = 0;                // "%-7.2f": left-justified in 7 characters
    int precision = 0;                    // "%-7.2f": 2 decimals
    bool whole = false;                   // a "d" conversion
};

constexpr char kBlankBlock[kCellBlock + 1] = "                ";

struct RowFormat {
    std::vector<RowCellFormat> cells;
    std::string after;                    // the literal text after the last cell
};

RowFormat CutRowFormat()
{
    RowFormat format;
    const std::string text = kRowFormat;
    std::size_t at = 0;
    while (true) {
        const std::size_t percent = text.find('%', at);
        if (percent == std::string::npos)
            break;
        RowCellFormat cell;
        cell.before.fill(' ');
        cell.beforeSize = text.copy(cell.before.data(), percent - at, at);
        std::size_t end = percent + 1;
        while (text[end] != 'd' && text[end] != 'f')
            ++end;
        cell.whole = text[end] == 'd';
        // Every conversion is "%-W.Pf" or "%-Wd".
        const std::string conversion = text.substr(percent + 2, end - percent - 2);
        const std::size_t point = conversion.find('.');
        cell.width = std::stoul(conversion.substr(0, point));
        if (point != std::string::npos)
            cell.precision = std::stoi(conversion.substr(point + 1));
        format.cells.push_back(std::move(cell));
        at = end + 1;
    }
    format.after = text.substr(at);
    return format;
}

const RowFormat& DataRowFormat()
{
    static const RowFormat format = CutRowFormat();
    return format;
}

} // namespace

void AppendLasRow(std::string& out, const LasRow& row)
{
    const RowFormat& format = DataRowFormat();
    // The row is made in place and appended once: a string append per cell would cost more
    // than the numbers themselves.
    std::array<char, kMostRowBytes> line;
    char* at = line.data();
    for (std::size_t c = 0; c < format.cells.size(); ++c) {
        const RowCellFormat& cell = format.cells[c];
        const LasCell& value = row[c];
        std::memcpy(at, cell.before.data(), kCellBlock);
        at += cell.beforeSize;
        char* const cellStart = at;
        // Blanks first: the number overwrites them and what stays pads it to the width.
        std::memcpy(at, kBlankBlock, kCellBlock);
        char* made = nullptr;
        if (!value.null && cell.whole) {
            const std::to_chars_result whole =
                std::to_chars(at, at + kMostCellBytes, static_cast<int>(value.value));
            made = whole.ec == std::errc{} ? whole.ptr : nullptr;
        } else if (!value.null) {
            made = WriteFixedDecimals(at, at + kMostCellBytes, value.value, cell.precision);
        }
        // A cell without a value, or a number too wide for any column of a well, is NULL.
        at = made ? made : std::copy(kLasNullText.begin(), kLasNullText.end(), at);
        at = std::max(at, cellStart + cell.width);
    }
    at = std::copy(format.after.begin(), format.after.end(), at);
    out.append(line.data(), static_cast<std::size_t>(at - line.data()));
}

namespace {

std::string WithoutLineBreaks(std::string_view text)
{
    std::string joined(text);
    RemoveLineBreaks(joined);
    return joined;
}

} // namespace

std::string LasVersionAndWellHeading()
{
    return "~Version\n"
           "VERS.      2.0   :CWLS LOG ASCII STANDARD - VERSION 2.0\n"
           "WRAP.  NO        : One line per depth step\n"
           "~Well\n"
           "#MNEM.UNIT        DATA                    DESCRIPTION OF MNEMONIC\n"
           "#_________       ____________                 ______________\n";
}

LasWellValues WellValuesOf(const WELLHEADER& header, const std::string& serviceCompany)
{
    LasWellValues well;
    well.company = WithoutLineBreaks(FixedText(header.company));
    well.wellName = WithoutLineBreaks(FixedText(header.wellName));
    well.field = WithoutLineBreaks(FixedText(header.field));
    well.location = WithoutLineBreaks(FixedText(header.location));
    well.location2 = WithoutLineBreaks(FixedText(header.location2));
    // The K.B. as typed, upper-cased; a foot mark at its end goes.
    well.kbElevation = sys::UpperAscii(WithoutLineBreaks(FixedText(header.kellyBushing)));
    if (well.kbElevation.find('\'') != std::string::npos)
        well.kbElevation.pop_back();
    well.county = WithoutLineBreaks(FixedText(header.county));
    well.state = WithoutLineBreaks(FixedText(header.state));
    well.serviceCompany = serviceCompany;
    well.date = WithoutLineBreaks(FixedText(header.startDate));
    well.apiNumber = WithoutLineBreaks(FixedText(header.apiNumber));
    return well;
}

std::string LasWellSections(const LasWellValues& v)
{
    std::string text = LasVersionAndWellHeading();
    const std::string start = FormatText("%d", v.firstRowDepth);
    const std::string stop = FormatText("%d", v.lastRowDepth);
    text += FormatText("STRT.FT   %-10s                                       :START DEPTH\n",
                       start.c_str());
    text += FormatText("STOP.FT   %-10s                                       :STOP DEPTH\n",
                       stop.c_str());
    text += FormatText("STEP.FT   %-4s                                             :STEP\n", "1.0");
    text += FormatText("NULL.     %-7.2f                                          :NULL VALUE\n",
                       kLasNullValue);
    text += FormatText("COMP.     %-45s     :COMPANY\n", v.company.c_str());
    text += FormatText("WELL.     %-45s     :WELL\n", v.wellName.c_str());
    text += FormatText("FLD.      %-45s     :FIELD\n", v.field.c_str());
    text += FormatText("LOC.      %-45s     :LOCATION\n", v.location.c_str());
    text += FormatText("LOC2.    %-45s      :LOCATION\n", v.location2.c_str());
    text += FormatText("EKB.FT    %-10s                                        :ELEVATION KELLY "
                       "BUSHING \n",
                       v.kbElevation.c_str());
    text += FormatText("CNTY.      %-30s                 :COUNTY\n", v.county.c_str());
    text += FormatText("STAT.      %-25s                                :STATE\n", v.state.c_str());
    text += FormatText("CTRY.      %-4s                                           :COUNTRY\n",
                       "USA");
    text += FormatText("SRVC.    %-45s      :SERVICE COMPANY\n", v.serviceCompany.c_str());
    text += FormatText("DATE.     %-20s                            :DATE\n", v.date.c_str());
    text += FormatText("API.     %-45s      :API NUMBER ID\n", v.apiNumber.c_str());
    return text;
}

void AppendWithCrLf(std::string& out, std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lineEnd = text.find('\n', at);
        if (lineEnd == std::string_view::npos) {
            out.append(text.substr(at));
            return;
        }
        out.append(text.substr(at, lineEnd - at));
        out += "\r\n";
        at = lineEnd + 1;
    }
}

} // namespace las_export
