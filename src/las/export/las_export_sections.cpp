// The version and well sections of the standard LAS file, the data rows' number formats, and
// the text-mode line ends of everything written.
#include <cstdio>
#include <string>
#include <vector>

#include "las/export/StandardLas.h"
#include "wellfile/records/FormatText.h"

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

struct RowCellFormat {
    std::string before;                   // the literal text before the cell
    std::string conversion;               // "%-7.2f"
    std::string nullConversion;           // "%-7s": the NULL text in the same width
    bool whole = false;                   // a "d" conversion
};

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
        cell.before = text.substr(at, percent - at);
        std::size_t end = percent + 1;
        while (text[end] != 'd' && text[end] != 'f')
            ++end;
        cell.conversion = text.substr(percent, end - percent + 1);
        cell.whole = text[end] == 'd';
        const std::size_t point = cell.conversion.find('.');
        const std::string width =
            cell.conversion.substr(1, (point == std::string::npos ? end - percent : point) - 1);
        cell.nullConversion = "%" + width + "s";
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
    char buffer[64];
    for (std::size_t c = 0; c < format.cells.size(); ++c) {
        const RowCellFormat& cell = format.cells[c];
        const LasCell& value = row[c];
        out += cell.before;
        int n = 0;
        if (value.null)
            n = std::snprintf(buffer, sizeof buffer, cell.nullConversion.c_str(),
                              kLasNullText.data());
        else if (cell.whole)
            n = std::snprintf(buffer, sizeof buffer, cell.conversion.c_str(),
                              static_cast<int>(value.value));
        else
            n = std::snprintf(buffer, sizeof buffer, cell.conversion.c_str(), value.value);
        // A number too wide for the buffer is no number of a well: it is written as NULL.
        if (n < 0 || n >= static_cast<int>(sizeof buffer))
            out += kLasNullText;
        else
            out.append(buffer, static_cast<std::size_t>(n));
    }
    out += format.after;
}

std::string LasWellSections(const LasWellValues& v)
{
    std::string text;
    text += "~Version\n";
    text += "VERS.      2.0   :CWLS LOG ASCII STANDARD - VERSION 2.0\n";
    text += "WRAP.  NO        : One line per depth step\n";
    text += "~Well\n";
    text += "#MNEM.UNIT        DATA                    DESCRIPTION OF MNEMONIC\n";
    text += "#_________       ____________                 ______________\n";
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
