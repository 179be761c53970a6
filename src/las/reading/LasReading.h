#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "las/reading/LASHEADER.h"

class Curves;

// The LAS reader is lenient: sections are found by the first characters of a line, header values
// by keyword prefix, data values by column position. It refuses a wrapped file and one whose
// depths are in metres. Lines end at any run of carriage returns and line feeds, so the reader
// never meets an empty line.

// Reads the header of the LAS file at path into the header and the BS line's value into
// bitSize. 1 when read; 0 when the file cannot be used, -1 when it is wrapped, both after a
// message box, and the header and bitSize then untouched.
int ReadLasHeader(LASHEADER& header, const std::string& path, float& bitSize);

// The text of the curve section of the LAS file at path (the lines after the first "~C" or
// "~LOG_Definition" line, up to the next section line), kept by the owner until its next read;
// nothing when the file cannot be read, or after a message box when it has no curve section or
// an empty one.
std::optional<std::string_view> ReadLasCurveSection(Curves& owner, const std::string& path);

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

// The lines of a LAS text, in order.
std::vector<std::string_view> LasLines(std::string_view text);
// A comment line begins with "#".
bool IsLasComment(std::string_view line);
// Whether the line begins with mark, in any case: "~" any section line, "~A" the data section.
bool IsLasSection(std::string_view line, std::string_view mark);

// The data lines: those after the first "~A" line, the comments right after it left out, up to
// the end or a further "~A" line. Empty when the text has no data section.
std::vector<std::string_view> LasDataLines(std::string_view text);
// The same, and none when the text has no data section at all.
std::optional<std::vector<std::string_view>> LasDataSection(std::string_view text);

// The data lines last first, each followed by "\n\r", in out; 1, or 0 when the text has no data
// line. The text is left as it is.
int ReverseLasDataLines(std::string_view text, std::string& out);

// A file lists its depths deepest-first when its start lies below its stop or its step is
// negative; its importers then read the reversed lines and start at the smaller depth.
bool ListedDeepestFirst(const LASHEADER& header);
