// The column reader of the text imports, one table of lines and the number each column gives.
#include <gtest/gtest.h>

#include <string>

#include "las/LasHost.h"

namespace {

struct ColumnValueCase {
    std::string line;
    int column;
    float lower;
    float expected;
};

TEST(ReadColumnValue, ReadsTheNumberOfItsColumn)
{
    const std::string longDepth = std::string(110, '0') + "950"; // longer than 103 characters
    const ColumnValueCase cases[] = {
        {"1000 950", 0, 0, 1000.0f},
        {" \t 1000\t \t950  top", 1, 0, 950.0f},
        {"1000 950 top", 2, 0, 0.0f},            // a field of text
        {"-50 100", 0, 0, 0.0f},                 // column 0 must start with a digit
        {"+50 100", 0, 0, 0.0f},
        {".5 100", 0, 0, 0.0f},
        {"top 100", 0, 0, 0.0f},
        {"12abc 1", 0, 0, 12.0f},                // as much of the field as forms a number
        {"5000 -5", 1, 0, 0.0f},                 // below the lower bound
        {"5000 -5", 1, -10, -5.0f},
        {"-5 7", 0, 10, 0.0f},
        {"20 7", 0, 100, 20.0f},                 // the bound is not applied to column 0
        {"5000 +2.5e1", 1, 0, 25.0f},
        {"5000 1.5E-1", 1, 0, 0.15f},
        {"5000 3,5", 1, 0, 3.0f},                // commas do not part fields
        {"5000 1e300", 1, 0, 0.0f},              // beyond a float
        {"5000 nan", 1, 0, 0.0f},
        {"5000", 1, 0, 0.0f},                    // no such column
        {"", 0, 0, 0.0f},
        {"1 " + longDepth, 1, 0, 950.0f},
        {longDepth + " 7", 1, 0, 7.0f},
    };
    for (const ColumnValueCase& c : cases)
        EXPECT_FLOAT_EQ(LasHost::ReadColumnValue(c.line, c.column, 30000, c.lower), c.expected)
            << '"' << c.line << "\" column " << c.column;
}

} // namespace
