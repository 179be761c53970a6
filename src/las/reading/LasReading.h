#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "las/reading/LASHEADER.h"

// The LAS reader is lenient: sections are found by the first characters of a line, header values
// by keyword prefix, data values by column position. It refuses a wrapped file and one whose
// depths are in metres. Lines end at any run of carriage returns and line feeds, and a line of
// blanks is left out, so the reader never meets an empty line; a UTF-8 byte-order mark in front
// of the text is no part of its first line.

// Reads the header of the LAS file at path into the header and the BS line's value into
// bitSize. 1 when read; 0 when the file cannot be used (also a STRT or STOP beyond whole feet),
// -1 when it is wrapped, both after a message box, and the header and bitSize then untouched.
int ReadLasHeader(LASHEADER& header, const std::string& path, float& bitSize);

// The text of the curve section of the LAS file at path (the lines after the first "~C" or
// "~LOG_Definition" line, up to the next section line), kept in section until its next read;
// nothing when the file cannot be read, or after a message box when it has no curve section or
// an empty one.
std::optional<std::string_view> ReadLasCurveSection(std::string& section,
                                                    const std::string& path);

// The refusal of a header depth no import can take, naming the value as the file gives it
// ("Stop Value ( 99999999999 ) is out of range"), and the advice that follows every refusal of
// a header value.
std::string LasDepthOutOfRange(std::string_view name, std::string_view value);
inline constexpr std::string_view kRemakeLasFile = "\nHave a new LAS file made to correct the error";

// -1 when the line, after leading blanks, begins with "~A" (any case); 1 when it begins with the
// keyword (any case), its first 255 characters then copied to outLine; else 0.
int MatchLasKeyword(std::string_view line, std::string_view keyword, std::string& outLine);

// The value of a header line as text: the number token at the line's first digit or "-" (a "."
// just before it included), exponent and all; empty when the line holds no digit.
std::string ExtractLasNumber(std::string_view line);

// A number typed or read as text, as every LAS reader converts it: leading blanks skipped, an
// exponent taken; 0 when the text does not begin with a number.
double LasTextNumber(std::string_view text);
// The same as a 32-bit float; 0 beyond a float's range.
float LasTextFloat(std::string_view text);

// The lines of a LAS text, in order, lines of blanks left out and a leading byte-order mark
// dropped.
std::vector<std::string_view> LasLines(std::string_view text);
// Whether LasLines would find any line, answered without building them.
bool HasLasLines(std::string_view text);
// A comment line begins with "#".
bool IsLasComment(std::string_view line);
// Whether the line begins with mark, in any case: "~" any section line, "~A" the data section.
bool IsLasSection(std::string_view line, std::string_view mark);

// The line that opens the curve section: "~C..." or exactly "~LOG_Definition" (any case).
bool IsLasCurveSectionLine(std::string_view line);
// The values of a data line, fields split as the column readers split them.
std::size_t LasValueCount(std::string_view line);

// The data lines: those after the first "~A" line, the comments right after it left out, up to
// the end or a further "~A" line. A last row cut short (fewer values than the row above it, or
// alone fewer than the curve section lists: the file ended inside it) is left out. Empty when
// the text has no data section.
std::vector<std::string_view> LasDataLines(std::string_view text);
// The same, and none when the text has no data section at all.
std::optional<std::vector<std::string_view>> LasDataSection(std::string_view text);
// Takes out of data lines the rows that repeat the depth of the row above them (comments and
// rows that begin with no number stay) and answers how many it took out.
std::size_t DropRepeatedDepths(std::vector<std::string_view>& data);
// Every LAS import's rule for such rows: a depth has one reading, the first row of it in the
// file, so the rows repeating it are taken out of data (as DropRepeatedDepths takes them) and
// their count is told, naming the file at path. `reversed`: data holds the file's rows last
// first, as an import walks a file listed deepest-first.
void DropRepeatedDepthRows(const std::string& path, std::vector<std::string_view>& data,
                           bool reversed = false);

// How the data rows stand against the curve section, for an import to refuse or tell before
// it pairs columns with curves.
struct LasRowsCheck {
    std::size_t curves = 0;                       // curve lines listed; 0 without a section
    std::optional<std::string_view> widerRow;     // the first row holding more values than that
    std::size_t widerRowValues = 0;
    std::optional<std::string_view> cutOffRow;    // the last row, cut short and left out
};
LasRowsCheck CheckLasDataRows(std::string_view text);

// Reads the LAS file at path and checks its rows before an import pairs its columns: a row with
// more values than the curve section lists (a curve line is missing, so every column would land
// one curve off) refuses the file; a last row cut short is told, naming its depth, and left out.
// True when refused; both are shown with the file's path. A file that cannot be read passes.
bool RefuseLasDataRows(const std::string& path);

// The data lines last first, each followed by "\n\r", in out; 1, or 0 when the text has no data
// line. The text is left as it is.
int ReverseLasDataLines(std::string_view text, std::string& out);

// A file lists its depths deepest-first when its start lies below its stop or its step is
// negative; its importers then read the reversed lines and start at the smaller depth.
bool ListedDeepestFirst(const LASHEADER& header);
