// The text of the lithology entry's help window.
#include <string>

#include "entry/session/EnterLithDlg.h"
#include "wellfile/records/FormatText.h"

namespace {

struct RockCode {
    const char* rock;
    const char* abbreviation;
    const char* accessory;
};

// The table is local to this file and feeds only the help text. Changing a row changes what the
// user reads, not which abbreviations the entry accepts, so the two have to be kept in step by
// hand. Rows appear in this order.
constexpr RockCode kRockCodes[] = {
    {"Limestone", "l", "4"},
    {"Chert", "ch", "5"},
    {"Dolomite", "d", "1"},
    {"Sand", "ss,sd", "2"},
    {"Silt", "sl,si", "6"},
    {"Shale", "sh", "8"},
    {"Anhydrite", "a", "3"},
    {"Coal", "co", "9"},
    {"Pyrite", "n/a", "7"},
    {"Salt", "sa", "n/a"},
    {"Ool'c lime", "ol", "n/a"},
    {"Ool'c Dol", "od", "n/a"},
    {"Gluac Lime", "gl", "n/a"},
    {"Glauc Dol", "gd", "n/a"},
    {"Bentonite", "be", "n/a"},
    {"Granite", "gr", "n/a"},
    {"Conglomerate", "cg", "n/a"},
    {"Glauc Sand", "gs", "n/a"},
    {"Fos'f Lime", "fl", "n/a"},
    {"Fos'f Dol", "fd", "n/a"},
    {"Carb Sh", "cs", "n/a"},
    {"Granite Wash", "gw", "n/a"},
    {"Quartz Wash", "qw", "n/a"},
    {"Carbonate Wash", "cw", "n/a"},
    {"Cement", "cm", "n/a"},
    {"Red Shale", "rsh", "n/a"},
    {"Org Shale", "osh", "n/a"},
    {"Green Shale", "gsh", "n/a"},
    {"Chalk", "ck", "n/a"},
    {"Volcanics", "vol", "n/a"},
    {"Cust LITH 1 to Cust LITH 6", "c1 to c6", "n/a"},
    {"Blank (no lith)", "bl", "n/a"},
};

// The examples depend on the accessory numbers in the table: 105 is 100 percent plus 5 for chert,
// and 108 is 100 plus 8 for shale. Renumbering an accessory means rewriting them.
constexpr const char* kEntryForm =
    "\r\nEnter each percent and lithology separated by commas, with no blank between the "
    "percent and the abbreviation: 80ls,20sh is correct, 80 ls,20sh is not. Add the accessory "
    "number to the percent: 105dolo is all dolomite, cherty; 108ls is all limestone, shaly.\r\n";

constexpr const char* kEntryKeys =
    "\r\nThe arrow keys move up and down the interval; nothing changes until you press Enter. "
    "Enter without a new reading copies the previous reading. Done saves the entries, Cancel "
    "leaves the file unchanged. A ~ before the abbreviation (50~ls,50~sh) shows fractures as a "
    "red diamond. 100bl erases the lithology. Custom shale colours default to light gray and are "
    "set in the log colours setup.\r\n";

} // namespace

// Puts one line per rock ahead of the two paragraphs. The widths pad short texts but do not cut
// long ones, so a name over 25 characters pushes the rest of its row to the right. Padding with
// blanks lines the columns up only in a fixed-pitch font.
std::string LithologyHelpText()
{
    std::string text;
    for (const RockCode& code : kRockCodes)
        text += FormatText("%-25s%-18s%s\r\n", code.rock, code.abbreviation, code.accessory);
    text += kEntryForm;
    text += kEntryKeys;
    return text;
}
