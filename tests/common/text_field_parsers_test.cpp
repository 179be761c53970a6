// The LAS importers' text-field readers: the first run of digits, and one field of a data line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/TextFieldParsers.h"

namespace {

struct FirstNumberCase {
    const char* text;
    double value;
};

TEST(ParseFirstNumber, TakesTheFirstRunOfDigitsWithoutSignOrDecimals)
{
    for (const FirstNumberCase c : {FirstNumberCase{"KB -12.5 ft", 12}, {"EKB 1234", 1234},
                                    {"0042x7", 42}, {"no digits", 0}, {"", 0}, {"ft 7", 7}})
        EXPECT_EQ(ParseFirstNumber(c.text), c.value) << c.text;
}

struct ColumnCase {
    const char* line;
    int n;
    double maximum;
    double minimum;
    double value;
};

TEST(ParseColumnValue, ReadsTheNthFieldWithinItsLimits)
{
    const ColumnCase cases[] = {
        {"1000.5, 45.2,,12", 3, 0, 0, 12},
        {"1000.5, 45.2,,12", 1, 0, 0, 1000.5},
        {"1000.5, 45.2,,12", 2, 0, 0, 45.2},
        {"1000.5, 45.2,,12", 2, 10, 0, 0},          // above the maximum
        {"1000.5, 45.2,,12", 2, 50, 0, 45.2},
        {"5 -3 7", 2, 0, 0, 0},                     // below the minimum
        {"5 -3 7", 2, 0, -10, -3},
        {"  \t 5\t\t6 ,7", 2, 0, 0, 6},             // blanks and tabs lead; tabs separate
        {"5 6 7", 3, 0, 0, 7},
        {"5 6 7", 4, 0, 0, 0},                      // past the last field
        {"5 abc 7", 2, 0, 0, 0},                    // not a number
        {"5 12abc", 2, 0, 0, 12},                   // as much of a number as the field has
        {"5 +2.5e1", 2, 0, 0, 25},
        {"5 nan 7", 2, 0, -1e9, 0},
        {"5 inf 7", 2, 0, 0, 0},
        {"1000 -999.25", 2, 0, 0, 0},               // the LAS null value
        {"", 1, 0, 0, 0},
    };
    for (const ColumnCase& c : cases)
        EXPECT_DOUBLE_EQ(ParseColumnValue(c.line, c.n, c.maximum, c.minimum), c.value)
            << "\"" << c.line << "\" field " << c.n;
}

} // namespace
