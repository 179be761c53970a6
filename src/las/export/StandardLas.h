// las/export: the standard LAS 2.0 file of a depth interval of the open well.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RECORD;
struct WELLHEADER;

namespace las_export {

inline constexpr int kLasColumns = 81;
// What a LAS reader takes for "no value" in every column.
inline constexpr double kLasNullValue = -999.25;
inline constexpr std::string_view kLasNullText = "-999.25";

// One cell of a data row: a number, or no value at all.
struct LasCell {
    double value = 0;
    bool null = true;
};
using LasRow = std::array<LasCell, kLasColumns>;

// A one-foot drilling rate in min/ft as ft/h: 60 / rate, at most 900 ft/h; 0 for a rate that is
// not positive.
inline double RateToFeetPerHour(double minutesPerFoot)
{
    constexpr double kFastestFeetPerHour = 900;
    return minutesPerFoot > 0 ? std::min(60.0 / minutesPerFoot, kFastestFeetPerHour) : 0.0;
}

// The one-foot rate (min/ft) of a row, read where drilling mode keeps each foot: the row at a
// record's depth D is the record's own foot (+8); the row at D + 1, an odd foot, is held by the
// record below at D + 2 (+4), and has none while the well holds no such record.
std::optional<float> RowFootRate(const RECORD& record, const RECORD* below, int rowPart);

// Appends the row as one line of the data section, ending in "\n"; a cell without a value is
// the NULL value in its column's width, whatever the column's number format.
void AppendLasRow(std::string& out, const LasRow& row);

// What chooses the names of the curve section.
struct LasCurveChoices {
    bool prefixedNames = false;           // the operator's "DV_" mnemonics
    bool gammaName = false;               // "Gamma.GAPI" for the gamma curve
    bool ppm = false;
    bool percentUnit = false;             // gas unit "Percent"
    bool hardnessLabel = false;
    uint16_t siteProfile = 0;
    // The short codes of custom lithologies 1 to 6; empty where a lithology has none.
    std::array<std::string, 6> customLithologyCodes;
    // The custom track labels of custom data 1 to 5; empty where no track names one.
    std::array<std::string, 5> customDataNames;
};

// The 81 curve lines, each ending in "\n", in column order; a mnemonic used before gets a
// numeric suffix so that every curve of the file has its own name.
std::vector<std::string> LasCurveLines(const LasCurveChoices& choices);
// LAS readers key their curves by mnemonic: a line whose mnemonic an earlier line has (in any
// letter case) gets the first free suffix "_2", "_3", ... taken from the blanks before its colon.
void MakeMnemonicsUnique(std::vector<std::string>& lines);
// The curve line of a custom data column of that name: gas in PPM when it names H2S or PPM.
std::string CustomDataCurveLine(const std::string& upperCaseName);
// The line that heads the data section.
std::string LasHeadingLine(const LasCurveChoices& choices);

// The depths of the first and last data rows of a file.
struct LasRowSpan {
    int32_t first = 0;
    int32_t last = 0;
};

// The well section's values, as the well header and the rows give them.
struct LasWellValues {
    int32_t firstRowDepth = 0;
    int32_t lastRowDepth = 0;
    std::string company;
    std::string wellName;
    std::string field;
    std::string location;
    std::string location2;
    std::string kbElevation;              // as typed in the header
    std::string county;
    std::string state;
    std::string serviceCompany;
    std::string date;
    std::string apiNumber;
};

// The header's texts as both exports write them: without line breaks, the K.B. upper-cased
// and without a foot mark at its end; the row depths are left to the caller.
LasWellValues WellValuesOf(const WELLHEADER& header, const std::string& serviceCompany);

// The version section and the heading lines of the well section, as both exports begin.
std::string LasVersionAndWellHeading();
// The version and well sections.
std::string LasWellSections(const LasWellValues& values);

// The text as a file written in text mode holds it: every "\n" becomes "\r\n".
void AppendWithCrLf(std::string& out, std::string_view text);

} // namespace las_export
