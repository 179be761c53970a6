// The LAS header reader: the refusals before the well section, the keywords taken after it, and
// the value of a header line.
#include <cstring>
#include <string>
#include <vector>

#include "las/reading/LasReading.h"
#include "support/las/LasFileFixture.h"
#include "wellfile/records/FixedText.h"

namespace {

// Completes the texts of several cases below. It brings its own data section, so text put in front
// of it counts as earlier header sections, and its start of 1000 is what the accepted cases are
// checked for.
constexpr const char* kWellSection =
    "~Well Information\r\n"
    " STRT.F   1000.0000 : START DEPTH\r\n"
    " STOP.F   2000.0000 : STOP DEPTH\r\n"
    "~A\r\n"
    "1000.0 45.2\r\n";

// Comparing the bytes covers the text lines, numbers and flags at once, without a list of members
// to keep up to date.
bool SameHeader(const LASHEADER& a, const LASHEADER& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// One text and what the reader must make of it. The result is -1 for a wrapped file, 0 for the
// other refusals and 1 for a header that was read. The name in what also becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct RefusalCase {
    const char* what;
    std::string text;
    int result;
    const char* message;                  // nullptr: no box
    const char* caption;                  // nullptr: the file's path
};

class HeaderRefusals : public LasFileTest, public ::testing::WithParamInterface<RefusalCase> {};

// Accepted texts run through here too, marked by a null message. They are the near misses of the
// wrap check and must give a filled header and no box.
TEST_P(HeaderRefusals, AreToldOnceAndLeaveTheHeaderAlone)
{
    const RefusalCase& c = GetParam();
    const std::string path = WriteLas(c.text);
    LASHEADER header;
    header.stopDepth = 77; // what the caller had stays when the read fails
    // Like the 77 above, a value that no case's text contains, so that a write before the refusal
    // would show.
    float bitSize = 3;
    const LASHEADER before = header;

    EXPECT_EQ(ReadLasHeader(header, path, bitSize), c.result);
    if (!c.message) {
        EXPECT_TRUE(messages.Boxes().empty());
        EXPECT_EQ(header.startDepth, 1000);
        return;
    }
    // The check must stop the test on failure, since the lines below read the first box.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, c.message);
    EXPECT_EQ(messages.Boxes()[0].caption, c.caption ? c.caption : path);
    EXPECT_TRUE(SameHeader(header, before));
    EXPECT_EQ(bitSize, 3);
}

// The wrap check looks only at a WRAP line before the well section: a YES on the VERS line or a
// WRAP line after ~W does not refuse the file. The byte order mark must be skipped, or the first
// section line would not be recognised. A data section ends the search, so a well section after it
// counts as missing. The stop of 99999999999.5 is more than a 32-bit whole number can hold.
INSTANTIATE_TEST_SUITE_P(
    LasHeader, HeaderRefusals,
    ::testing::Values(
        RefusalCase{"wrapped", std::string("~Version\r\n VERS. 2.0 :\r\n WRAP.   YES : lines\r\n") +
                                   kWellSection,
                    -1, "Can not import wrapped file", "Import Error"},
        RefusalCase{"wrapped_behind_a_byte_order_mark",
                    std::string("\xEF\xBB\xBF~VERSION\r\n VERS. 2.0 :\r\n WRAP. YES :\r\n") +
                        kWellSection,
                    -1, "Can not import wrapped file", "Import Error"},
        RefusalCase{"stop_beyond_whole_feet",
                    "~W\n STRT.F 1000 :\n STOP.F 99999999999.5 :\n~A\n1000 1\n", 0,
                    "Stop Value ( 99999999999.5 ) is out of range\nHave a new LAS file made to "
                    "correct the error",
                    "Import Error"},
        RefusalCase{"wrap_no", std::string("~V\n WRAP.  NO : one line\n") + kWellSection, 1,
                    nullptr, nullptr},
        RefusalCase{"yes_without_wrap", std::string("~V\n VERS. 2.0 : YES\n") + kWellSection, 1,
                    nullptr, nullptr},
        RefusalCase{"wrap_after_well_section",
                    std::string("~V\n VERS. 2.0\n~W\n WRAP. YES\n") + kWellSection + "", 1,
                    nullptr, nullptr},
        RefusalCase{"data_before_well_section", "~V\n VERS. 2.0\n~A\n1000 1\n~W\n STRT.F 1000\n",
                    0, "Invalid or missing header information", "TVD Error"},
        RefusalCase{"no_well_section", "~V\n VERS. 2.0\n WRAP. NO\n", 0,
                    "Invalid or missing header information", "TVD Error"},
        RefusalCase{"no_section_line", "STRT.F 1000\nSTOP.F 2000\n", 0, "Invalid Source",
                    nullptr},
        RefusalCase{"only_line_breaks", "\r\n\r\n\n", 0, "No data, import failed", nullptr},
        RefusalCase{"depths_in_metres", "~W\n STRT.M  300.0 : START\n STOP.M 600.0\n~A\n", 0,
                    "The depths of this LAS file are in M\nOnly a file with depths in feet can "
                    "be imported",
                    "Import Error"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.what); });

TEST_F(LasFileTest, AMissingFileIsToldWithItsPath)
{
    LASHEADER header;
    float bitSize = 0;
    // Nothing is written under this name, so the reader meets a path without a file.
    const std::string path = folder.File("gone.las");
    EXPECT_EQ(ReadLasHeader(header, path, bitSize), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "File not found, import failed");
    EXPECT_EQ(messages.Boxes()[0].caption, path);
}

TEST_F(LasFileTest, DepthsInFeetOrWithoutAUnitAreRead)
{
    // The unit stands right after the point, in either case, and may be missing; blanks before the
    // point do not matter. Metres are refused in the cases above.
    for (const char* start : {" STRT.FT 1000 :", " STRT.f 1000 :", " STRT. 1000 :",
                              " STRT  .F 1000 : MD"}) {
        // A new header for each spelling, so a start of 1000 cannot be left over from the one
        // before.
        LASHEADER header;
        float bitSize = 0;
        const std::string path = WriteLas(std::string("~W\n") + start + "\n~A\n");
        EXPECT_EQ(ReadLasHeader(header, path, bitSize), 1) << start;
        EXPECT_EQ(header.startDepth, 1000) << start;
    }
    EXPECT_TRUE(messages.Boxes().empty());
}

// Keywords come from any section after the well section line, by prefix, the first line
// winning; only the data section ends the search.
TEST_F(LasFileTest, TheKeywordsAreTakenFromEveryHeaderSection)
{
    // Longer than a text line of the header can hold, to show where it is cut.
    const std::string uwi = " UWI .    " + std::string(90, 'U') + " : UNIQUE WELL ID";
    // The text sets several traps: a second STRT, a LOC2 that also begins with LOC, numbers that
    // are negative or in exponent form, keywords in the parameter section, and an API line behind
    // the data section.
    const std::string path = WriteLas(
        "~Version information\r\n"
        " VERS.   2.0 : CWLS LOG ASCII STANDARD\r\n"
        " WRAP.   NO  : ONE LINE PER DEPTH STEP\r\n"
        "~Well information\r\n"
        "#MNEM.UNIT  DATA  : DESCRIPTION\r\n"
        " STRT.F   1234.9000 : START DEPTH\r\n"
        " STOP.F    -10.0000 : STOP DEPTH\r\n"
        " STEP.F     -0.5000 : STEP\r\n"
        " NULL.    -999.25   : NULL VALUE\r\n"
        " COMP.    ACME OIL  : COMPANY\r\n"
        " WELL.    A12       : WELL\r\n"
        " STRT.F   9999      : A SECOND START\r\n"
        " DATE.    12-MAR-2024 : LOG DATE\r\n"
        " LOC .    SEC 12    : LOCATION\r\n"
        " LOC2.    SEC 13    : LOCATION 2\r\n" +
        uwi +
        "\r\n"
        "~Parameter information\r\n"
        " BS  .IN   8.500 : BIT SIZE\r\n"
        " EKB .F  1.0E+03 : KELLY BUSHING\r\n"
        "~Curve information\r\n"
        " DEPT.F   : DEPTH\r\n"
        " GR  .GAPI : GAMMA\r\n"
        "~A\r\n"
        " API .    42-123 : AFTER THE DATA LINE\r\n");
    LASHEADER header;
    float bitSize = 0;
    ASSERT_EQ(ReadLasHeader(header, path, bitSize), 1);

    // The fraction is cut off and not rounded: 1234.9 gives 1234. The 9999 of the second STRT line
    // is ignored.
    EXPECT_EQ(header.startDepth, 1234);
    EXPECT_EQ(header.stopDepth, -10);
    EXPECT_FLOAT_EQ(header.depthStep, -0.5f);
    EXPECT_FLOAT_EQ(header.nullValue, -999.25f);
    EXPECT_FLOAT_EQ(header.kbElevation, 1000.0f);
    EXPECT_FLOAT_EQ(bitSize, 8.5f);
    // Text keywords keep the whole line, with its leading blank, mnemonic and description, and not
    // just the value.
    EXPECT_EQ(FixedText(header.textLines[LASHEADER::kCompany]),
              " COMP.    ACME OIL  : COMPANY");
    EXPECT_EQ(FixedText(header.textLines[LASHEADER::kWell]), " WELL.    A12       : WELL");
    EXPECT_EQ(FixedText(header.textLines[LASHEADER::kLocation]),
              " LOC .    SEC 12    : LOCATION");
    EXPECT_EQ(FixedText(header.textLines[LASHEADER::kDate]),
              " DATE.    12-MAR-2024 : LOG DATE");
    // 78 characters are kept: the 10 up to the value and 68 of the 90 letters. The description is
    // lost.
    EXPECT_EQ(FixedText(header.textLines[LASHEADER::kUniqueWellId]), uwi.substr(0, 78));
    // These keywords do not occur before ~A. The API line does exist, but only after it, so its
    // text line must stay empty.
    for (const auto line : {LASHEADER::kField, LASHEADER::kCounty, LASHEADER::kState,
                            LASHEADER::kServiceCompany, LASHEADER::kApiNumber})
        EXPECT_EQ(FixedText(header.textLines[line]), "") << line;
    // The reader leaves the unit flags at 0 for this text, although the curve section names units.
    EXPECT_EQ(header.ppmFlag + header.ropFeetPerHourFlag + header.percentFlag, 0);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(LasFileTest, MissingKeywordsKeepTheCallersValues)
{
    // Only the stop depth is given, without a closing colon. A missing start is no reason to
    // refuse the file: the header keeps its initial 0, and the step and bit size keep what was set
    // before the call.
    const std::string path = WriteLas("~W\n STOP.F 2000\n~A\n");
    LASHEADER header;
    header.depthStep = 2;
    float bitSize = 6.25f;
    ASSERT_EQ(ReadLasHeader(header, path, bitSize), 1);
    EXPECT_EQ(header.stopDepth, 2000);
    EXPECT_EQ(header.startDepth, 0);
    EXPECT_FLOAT_EQ(header.depthStep, 2);
    EXPECT_FLOAT_EQ(bitSize, 6.25f);
}

struct NumberCase {
    const char* line;
    const char* text;
    double value;
};

TEST(LasNumbers, AHeaderLineGivesTheNumberTokenAtItsFirstDigitOrSign)
{
    // The search runs over the whole line, so an empty value lets a number in the description
    // through: 1500 in the STRT line. A point starts a number only when a digit follows, which is
    // why .5 is found but the point after the mnemonic is not. For --5 the token is returned as it
    // stands, and only the conversion turns it into 0.
    const NumberCase cases[] = {
        {" STRT.F   1200.0000 : START DEPTH", "1200.0000", 1200},
        {" STEP.F  -0.5000 : STEP", "-0.5000", -0.5},
        {" NULL.   -999.25 : NULL VALUE", "-999.25", -999.25},
        {" EKB .F  1.0E+03 : KB", "1.0E+03", 1000},
        {" STRT.F  2.5e2:START", "2.5e2", 250},
        {" STEP.F  .5 : HALF A FOOT", ".5", 0.5},
        {" STRT.F       : START AT 1500 FT", "1500", 1500},
        {" COMP.  ACME  : COMPANY", "", 0},
        {" STOP.F  --5  : BROKEN", "--5", 0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ExtractLasNumber(c.line), c.text) << c.line;
        EXPECT_DOUBLE_EQ(LasTextNumber(ExtractLasNumber(c.line)), c.value) << c.line;
    }
}

TEST(LasNumbers, TypedTextBeginsWithTheNumberOrIsZero)
{
    EXPECT_DOUBLE_EQ(LasTextNumber("1500.7"), 1500.7);
    EXPECT_DOUBLE_EQ(LasTextNumber("  -12"), -12);
    EXPECT_DOUBLE_EQ(LasTextNumber(""), 0);
    EXPECT_DOUBLE_EQ(LasTextNumber("ft"), 0);
    // 1e300 fits a double but not a float, and the result is 0 instead of infinity.
    EXPECT_FLOAT_EQ(LasTextFloat("1e300"), 0);
    EXPECT_FLOAT_EQ(LasTextFloat("25.5"), 25.5f);
}

TEST(LasKeywords, MatchByPrefixAfterLeadingBlanksAndStopAtTheDataSection)
{
    // Stays in place until a line matches, which shows that neither a miss nor the data section
    // touches the output.
    std::string out = "unchanged";
    // Three results: -1 at the data section, which tells the caller to stop searching, 0 for a
    // line without the keyword and 1 for a match.
    EXPECT_EQ(MatchLasKeyword("  ~ASCII Log Data", "STRT", out), -1);
    EXPECT_EQ(MatchLasKeyword("~a", "STRT", out), -1);
    EXPECT_EQ(MatchLasKeyword(" STOP.F 100", "STRT", out), 0);
    // A commented line is no match, because the # comes first and the keyword must be the first
    // thing after the blanks.
    EXPECT_EQ(MatchLasKeyword("# STRT.F 100", "STRT", out), 0);
    EXPECT_EQ(out, "unchanged");
    // Case is ignored and the keyword need only be a prefix, so SRV matches srvc. The line is
    // copied unchanged, with its leading tab.
    EXPECT_EQ(MatchLasKeyword("\t srvc. LOGGERS", "SRV", out), 1);
    EXPECT_EQ(out, "\t srvc. LOGGERS");

    const std::string longLine = "COMP. " + std::string(300, 'x');
    EXPECT_EQ(MatchLasKeyword(longLine, "COMP", out), 1);
    // The line has 306 characters, of which the first 255 are kept.
    EXPECT_EQ(out, longLine.substr(0, 255));
}

} // namespace
