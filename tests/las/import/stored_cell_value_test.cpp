// Whether a record field already holds what a LAS cell says, at the cell's precision, and the
// store that keeps such a field as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "las/import/MudlogImport.h"

namespace {

struct RepeatCase {
    double field;
    double cell;
    int decimals;
    bool repeats;
};

TEST(RepeatsStoredValue, AFieldWrittenAtTheCellsPrecisionGivesTheCell)
{
    const RepeatCase cases[] = {
        {7281.8804f, 7281.88, 2, true},      // the float the file was written from
        {7281.8751, 7281.88, 2, true},
        {7281.8849, 7281.88, 2, true},
        {7281.8749, 7281.88, 2, false},
        {7281.885, 7281.88, 2, false},
        {7281.9, 7281.88, 2, false},
        {0.125, 0.12, 2, true},              // a half-way float written as the export writes it
        {0.125, 0.13, 2, false},
        {0.375, 0.38, 2, true},
        {-4.4444, -4.44, 2, true},           // negative
        {-4.4444, 4.44, 2, false},
        {-0.001, 0.00, 2, true},             // "-0.00" is the same zero
        {0, 0, 2, true},                     // zero
        {0, 0.01, 2, false},
        {1e30, 1e30, 2, true},               // huge: settled by the digits
        {1.0000001e30, 1e30, 2, false},
        {3.4e38, 3.4e38, 0, true},
        {10.838, 10, 0, true},               // whole-number cells are written truncated
        {10.838, 11, 0, true},               // or rounded
        {10.838, 12, 0, false},
        {-10.8, -10, 0, true},
        {55.7, 55.0, 1, false},              // a decimal cell is no truncation
        {2.5, 2.5e0, -1, false},             // exponent form: no count of decimals
        {1.5, 1.5, 12, true},                // finer than a float: the float itself
        {1.5, 1.5000001, 12, false},
        {1e300, 1.5, 12, false},             // beyond a float, finer than one
        {1e300, 1e300, 12, false},
        {std::nan(""), 0, 2, false},         // a field that is no number repeats nothing
        {INFINITY, 0, 2, false},
    };
    for (const RepeatCase& c : cases)
        EXPECT_EQ(RepeatsStoredValue(c.field, c.cell, c.decimals), c.repeats)
            << c.field << " against " << c.cell << " at " << c.decimals << " decimals";
}

struct Fields {
    float plain;
    float gas;
    float rate;
};

TEST(StoreCellValue, KeepsAFieldThatRepeatsTheCellInTheFilesUnit)
{
    struct Case {
        const char* what;
        float held;
        LasCellReading cell;
        FieldInFileUnit unit;
        float stored;
        float expected;
    };
    const Case cases[] = {
        {"repeated", 2.1234f, {2.12, 2}, {}, 2.12f, 2.1234f},
        {"changed", 2.1234f, {2.13, 2}, {}, 2.13f, 2.13f},
        {"no precision", 2.12f, {2.12, -1}, {}, 2.13f, 2.13f},
        // A labelled gas keeps its mark when the file gives its magnitude.
        {"labelled", -200.1234f, {200.12, 2}, {.magnitude = true}, 200.12f, -200.1234f},
        {"labelled, changed", -200.1234f, {200.2, 2}, {.magnitude = true}, 200.2f, 200.2f},
        {"signed", -200.1234f, {200.12, 2}, {}, 200.12f, 200.12f},
        // Percent cells stored as units of 0.01 %.
        {"scaled", 1234.5f, {12.35, 2}, {.scale = 100}, 1235, 1234.5f},
        {"scaled, changed", 1234.5f, {12.36, 2}, {.scale = 100}, 1236, 1236},
        // Minutes per foot held, feet per hour in the file: 60 / 2.6667 = 22.50.
        {"per hour", 2.6667f, {22.5, 2}, {.perHour = true}, 2.6666667f, 2.6667f},
        {"per hour, changed", 2.6667f, {30, 2}, {.perHour = true}, 2, 2},
        {"per hour, none held", 0, {30, 2}, {.perHour = true}, 2, 2},
    };
    for (const Case& c : cases) {
        unsigned char record[12] = {};
        std::memcpy(record + 4, &c.held, sizeof c.held);
        const bool took = StoreCellValue(record, 4, c.stored, c.cell, c.unit);
        float now = 0;
        std::memcpy(&now, record + 4, sizeof now);
        EXPECT_EQ(now, c.expected) << c.what;
        EXPECT_EQ(took, c.expected != c.held) << c.what;
    }
}

} // namespace
