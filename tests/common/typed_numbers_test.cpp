// The program's one reader of typed numbers: what each kind of text reads as.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/TypedNumbers.h"

namespace {

// Expected results of three readers for one text: `integer` from TypedInteger, `number` from
// TypedNumber, `truncated` from TypedTruncatedNumber. They part at "1e400": the integer reader
// stops at the e and gives 1, while the other two give 0.
struct TypedCase {
    const char* text;
    int32_t integer;
    double number;
    int32_t truncated;
};

TEST(TypedNumbers, EachTextReadsAsItsLeadingNumber)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const TypedCase cases[] = {
        {"", 0, 0.0, 0},
        {"abc", 0, 0.0, 0},
        {"  42", 42, 42.0, 42},
        {"+7ft", 7, 7.0, 7},
        {"-12.75", -12, -12.75, -12},
        {"3.9", 3, 3.9, 3},
        {"99999999999", kMax, 99999999999.0, kMax},
        {"-99999999999", kMin, -99999999999.0, kMin},
        {"1e400", 1, 0.0, 0},
        {"nan", 0, 0.0, 0},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypedInteger(c.text), c.integer);
        EXPECT_DOUBLE_EQ(TypedNumber(c.text), c.number);
        EXPECT_EQ(TypedTruncatedNumber(c.text), c.truncated);
    }
    // 1e300 fits a double but not a float, and is held at the largest float instead of becoming
    // infinity.
    EXPECT_EQ(TypedFloat("1e300"), std::numeric_limits<float>::max());
}

} // namespace
