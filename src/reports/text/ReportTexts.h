#pragma once

#include <cstddef>
#include <string>

#include "wellfile/records/FixedText.h"

struct DSTREPORT;
struct REPORT;
struct REPORTEX;
struct SHOWREPORT;
struct WELLHEADER;

// The texts of the latest reports as "&Save Reports As Text" writes them, each line as it goes
// to the file before text mode turns "\n" into CR LF. hotWire labels the total gas "H.W." in
// place of "TOT".
std::string MorningReportText(const REPORT& report, const WELLHEADER& header, bool hotWire);
// The newer 1600-byte report in the same lines: its gases are written as whole numbers.
std::string MorningReportText(const REPORTEX& report, const WELLHEADER& header, bool hotWire);
std::string ShowReportText(const SHOWREPORT& show, bool hotWire);
std::string DstReportText(const DSTREPORT& dst);

namespace report_text {

// A record's text field as printf's "%s" takes it (with .c_str()).
template <std::size_t N>
std::string S(const char (&field)[N])
{
    return std::string(FixedText(field));
}

} // namespace report_text
