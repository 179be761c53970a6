// The curve section the import dialog lists, the data section the importers read, and the
// reversal of a file listed deepest-first.
#include <optional>
#include <string>
#include <vector>

#include "common/TextFieldParsers.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "support/las/LasFileFixture.h"
#include "wellfile/records/FormatText.h"

namespace {

// Each test writes its LAS text to a file and reads the curve section back through Read, checking
// both the optional result and the buffer the reader fills. Message boxes are part of the contract
// here: a file with no usable curve section is reported to the user, a file that cannot be opened
// is not.
class CurveSectionTest : public LasFileTest {
protected:
    std::optional<std::string_view> Read(std::string_view text)
    {
        return ReadLasCurveSection(section, WriteLas(text));
    }

    // A string_view owns no characters, so the buffer handed to the reader is a member that lives
    // on through the checks a test makes after Read returns.
    std::string section;
};

TEST_F(CurveSectionTest, IsTheLinesBetweenTheCurveSectionLineAndTheNextSection)
{
    // The leading blanks, the column padding and the CR LF pairs must all come back unchanged,
    // since the result is compared byte for byte.
    const char* curves = " DEPT.F    : DEPTH\r\n GR  .GAPI : GAMMA\r\n RD  .OHMM : DEEP RES\r\n";
    for (const char* heading : {"~Curve Information", "~c", "~LOG_Definition", "~log_definition"}) {
        const auto text =
            Read(std::string("~W\r\n STRT.F 1000\r\n") + heading + "\r\n" + curves + "~A\r\n");
        ASSERT_TRUE(text) << heading;
        EXPECT_EQ(*text, curves) << heading;
        EXPECT_EQ(section, curves);
    }
    // Any section line ends it, and the last section may run to the end of the text.
    EXPECT_EQ(Read("~C\nDEPT.F\nGR.GAPI\n~Parameter\nBS.IN 8.5\n~A\n").value_or(""),
              "DEPT.F\nGR.GAPI\n");
    // Two edges at once: lone carriage returns end the lines, and neither a further section nor a
    // final line break closes the last one.
    EXPECT_EQ(Read("~C\rDEPT.F\rGR.GAPI").value_or(""), "DEPT.F\rGR.GAPI");
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(CurveSectionTest, AFileWithoutOneIsTold)
{
    // Old text is planted so that the emptiness check below proves a failed search clears the
    // buffer instead of leaving the previous file's curves in it.
    section = "from the file before";
    // The curve section line must be exactly "~LOG_Definition", blanks and all.
    EXPECT_FALSE(Read("~W\nSTRT.F 1000\n~LOG_Definition \nDEPT.F\n~A\n"));
    EXPECT_TRUE(section.empty());
    // Here the heading is found but nothing follows it, first because another section starts at
    // once, then because the text ends. Both give the "No Data" box.
    EXPECT_FALSE(Read("~W\nSTRT.F 1000\n~Curve\n~A\n1000 1\n"));
    EXPECT_FALSE(Read("~W\nSTRT.F 1000\n~Curve\r\n"));

    // Boxes pile up over the three reads, so index 0 belongs to the missing heading and 1 and 2 to
    // the two empty sections.
    ASSERT_EQ(messages.Boxes().size(), 3u);
    EXPECT_EQ(messages.Boxes()[0].caption, "FILE ERROR");
    EXPECT_FALSE(messages.Boxes()[0].text.empty());
    for (std::size_t box : {1u, 2u}) {
        EXPECT_EQ(messages.Boxes()[box].text, "No Data");
        EXPECT_EQ(messages.Boxes()[box].caption, "FILE ERROR");
    }
}

TEST_F(CurveSectionTest, AFileThatCannotBeReadIsNotTold)
{
    // Unlike a file that opens but lacks the section, an unreadable one must leave the caller's
    // buffer as it was.
    section = "kept";
    EXPECT_FALSE(ReadLasCurveSection(section, folder.File("gone.las")));
    EXPECT_EQ(section, "kept");
    EXPECT_TRUE(messages.Boxes().empty());
}

// A file written in the newer layout names its curves in "~LOG_Definition" and its data section
// otherwise: the header and the curves are read, and the importers find no data lines.
TEST_F(CurveSectionTest, ANewerFilePassesTheHeaderAndCurveReadsWithoutData)
{
    const std::string path = WriteLas("~Version\n VERS. 3.0\n WRAP. NO\n~Well\n STRT.F 1000\n"
                                      " STOP.F 1010\n~LOG_Definition\n DEPT.F : DEPTH\n"
                                      " GR.GAPI : GAMMA\n~LOG_Data\n1000 45\n1010 50\n");
    LASHEADER header;
    float bitSize = 0;
    EXPECT_EQ(ReadLasHeader(header, path, bitSize), 1);
    EXPECT_TRUE(ReadLasCurveSection(section, path));
    const std::string text = *sys::ReadWholeFile(path);
    // Two rows stand under "~LOG_Data", yet that heading does not open a data section, so they are
    // not returned and the reversal below has nothing to work on.
    EXPECT_TRUE(LasDataLines(text).empty());
    std::string reversed;
    EXPECT_EQ(ReverseLasDataLines(text, reversed), 0);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST(LasDataSection, BeginsAfterTheDataLineAndItsComments)
{
    // Only the comments directly under the heading are skipped; one after the first row counts as
    // a line. The "~a" line closes the section, so "9999 1" is not a row.
    const std::string text = "~A DEPTH GR\r\n# depth gamma\r\n#\r\n1000.0 45\r\n"
                             "# a later comment is a line\r\n1001.0 47\r\n~a\r\n9999 1\r\n";
    const std::vector<std::string_view> expected = {"1000.0 45", "# a later comment is a line",
                                                    "1001.0 47"};
    EXPECT_EQ(LasDataLines(text), expected);
    EXPECT_TRUE(LasDataLines("~W\nSTRT.F 1000\n").empty());
}

TEST(LasDataSection, ALineEndsAtACarriageReturnALineFeedOrBoth)
{
    const std::vector<std::string_view> rows = {"1000 1", "1001 2", "1002 3", "1003 4", "1004 5"};
    for (const std::string text : {"~A\r\n1000 1\r\n1001 2\r\n1002 3\r\n1003 4\r\n1004 5\r\n",
                                   "~A\n1000 1\n1001 2\n1002 3\n1003 4\n1004 5",
                                   "~A\r1000 1\r1001 2\r1002 3\r1003 4\r1004 5\r",
                                   "~A\n\r1000 1\r\r\n1001 2\n1002 3\r1003 4\n\n1004 5"})
        EXPECT_EQ(LasDataLines(text), rows) << text;
}

TEST(LasDataSection, LinesOfBlanksAreNoRowsAndARowCutShortIsLeftOut)
{
    // The text opens with a UTF-8 byte order mark, and the three curves must be counted all the
    // same: the lone row "1000 1" is dropped below because its two values fall short of them.
    const std::string curves = "\xEF\xBB\xBF~C\r\nDEPT.F\r\nTG.\r\nC1.\r\n~A\r\n";
    const std::vector<std::string_view> whole = {"1000 1 2", "1001 3 4"};
    EXPECT_EQ(LasDataLines(curves + "1000 1 2\r\n   \t \r\n1001 3 4\r\n"), whole);
    // Cut off inside a row: fewer values than the row above it, or alone than the curves.
    EXPECT_EQ(LasDataLines(curves + "1000 1 2\r\n1001 3 4\r\n1002 5"), whole);
    EXPECT_EQ(LasDataLines(curves + "1000 1"), std::vector<std::string_view>{});
    // Rows that all lack a value the curve section lists are whole rows of that file.
    EXPECT_EQ(LasDataLines(curves + "1000 1\r\n1001 3\r\n").size(), 2u);
}

TEST(LasDataSection, RowsAreCheckedAgainstTheCurveSection)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t curves;
        // The first row with more values than there are curves. With two curves and two rows of
        // three values, "1000 1 2" is reported, not the later one.
        std::optional<std::string_view> widerRow;
        std::optional<std::string_view> cutOffRow;
    };
    const std::string curves = "~C\nDEPT.F\n# a comment is no curve\nTG.\nC1.\n~A\n";
    // With no curve section the count is 0 and the width check does not apply, so a row of four
    // values is not reported as too wide.
    const Case cases[] = {
        {"whole", curves + "1000 1 2\n1002 3 4\n", 3, std::nullopt, std::nullopt},
        {"a curve line missing", "~C\nDEPT.F\nTG.\n~A\n1000 1 2\n1002 3 4\n", 2, "1000 1 2",
         std::nullopt},
        {"cut off", curves + "1000 1 2\n1002 3", 3, std::nullopt, "1002 3"},
        {"no curve section", "~A\n1000 1 2 3\n", 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LasRowsCheck check = CheckLasDataRows(c.text);
        EXPECT_EQ(check.curves, c.curves);
        EXPECT_EQ(check.widerRow, c.widerRow);
        EXPECT_EQ(check.cutOffRow, c.cutOffRow);
    }
}

TEST(LasDataSection, FieldsAreSplitAtAnyRunOfBlanksTabsAndCommas)
{
    // The comma with its blank and the doubled comma each part two fields only once, so 12 is
    // column 3. Columns count from 1, and the absent column 4 reads 0.
    const std::string line = "1000.5, 45.2,,12";
    const double expected[] = {1000.5, 45.2, 12, 0};
    for (int column = 1; column <= 4; ++column)
        EXPECT_DOUBLE_EQ(ParseColumnValue(line, column, 0, -1000), expected[column - 1]) << column;
    // The file's null value lies below every channel's range and reads 0.
    EXPECT_DOUBLE_EQ(ParseColumnValue("\t1000 -999.25", 2, 500, 0), 0);
}

TEST(LasDataSection, ADeepestFirstFileIsReadReversed)
{
    std::string text = "~W\nSTRT.F 5000\nSTOP.F 4000\nSTEP.F -0.5\n~A\n# DEPT GR\n";
    // 2001 rows run from 5000.0 down to 4000.0, each carrying its step number, so a row out of
    // place shows up in either column.
    for (int step = 0; step <= 2000; ++step)
        text += FormatText("%.1f %d\r\n", 5000 - step * 0.5, step);
    const std::string original = text;

    std::string reversed;
    ASSERT_EQ(ReverseLasDataLines(text, reversed), 1);
    EXPECT_EQ(text, original);
    std::vector<std::string> lines;
    // The reversed text ends each row, the last included, with "\n\r", line feed first. The
    // assertion stops the test before a missing separator could be used as a position.
    for (std::size_t at = 0; at < reversed.size();) {
        const std::size_t end = reversed.find("\n\r", at);
        ASSERT_NE(end, std::string::npos);
        lines.emplace_back(reversed.substr(at, end - at));
        at = end + 2;
    }
    // The count also shows that neither the headings nor the comment under "~A" were carried over.
    // The first line is then "4000.0 2000".
    ASSERT_EQ(lines.size(), 2001u);
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k], FormatText("%.1f %d", 4000 + static_cast<double>(k) * 0.5,
                                       static_cast<int>(2000 - k)));
}

TEST(LasDataSection, NoDataLineLeavesNothingToReverse)
{
    // The old content must be gone by the end, though all three calls return 0: two have a data
    // heading without rows, the third has no data section.
    std::string reversed = "old";
    EXPECT_EQ(ReverseLasDataLines("~W\nSTRT.F 1000\n~A\r\n", reversed), 0);
    EXPECT_EQ(ReverseLasDataLines("~W\nSTRT.F 1000\n~A\n# only a comment\n", reversed), 0);
    EXPECT_EQ(ReverseLasDataLines("~W\nSTRT.F 1000\n", reversed), 0);
    EXPECT_TRUE(reversed.empty());
}

TEST(LasDataSection, DeepestFirstIsAStartBelowTheStopOrANegativeStep)
{
    struct Case {
        int32_t start;
        int32_t stop;
        float step;
        bool deepestFirst;
    };
    // Either sign is enough: 2000 to 1000 counts despite a step of 0.5, and 1000 to 2000 counts
    // because of -0.5. Equal depths with a step of 0 do not.
    const Case cases[] = {{1000, 2000, 0.5f, false}, {2000, 1000, 0.5f, true},
                          {1000, 2000, -0.5f, true}, {1000, 1000, 0, false}};
    for (const Case& c : cases) {
        LASHEADER header;
        header.startDepth = c.start;
        header.stopDepth = c.stop;
        header.depthStep = c.step;
        EXPECT_EQ(ListedDeepestFirst(header), c.deepestFirst) << c.start << " " << c.stop;
    }
}

} // namespace
