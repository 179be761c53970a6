// NaN values of received texts: only a value that is exactly "nan" becomes 0.
#include <gtest/gtest.h>

#include <string>

#include "wits/text/NanValues.h"

namespace {

struct NanCase {
    const char* received;
    const char* parsed;
};

class NanValues : public ::testing::TestWithParam<NanCase> {};

TEST_P(NanValues, OnlyNanValuesBecomeZero)
{
    std::string text = GetParam().received;
    // The text is changed in place and may shrink: "0110NAN" has 7 characters and becomes "01100"
    // with 5.
    const std::size_t length = ZeroNanValues(text.data(), text.size());
    // Reading through c_str() stops at the first null, so this also checks that the shortened text
    // is terminated.
    EXPECT_EQ(std::string(text.c_str()), GetParam().parsed);
    EXPECT_EQ(length, std::string(GetParam().parsed).size());
}

// The near misses must stay unchanged: NAN inside a longer word, after a space, or behind only two
// digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, NanValues,
    ::testing::Values(NanCase{"&&\r\n0110NAN\r\n1501SAND\r\n!!\r", "&&\r\n01100\r\n1501SAND\r\n!!\r"},
                      NanCase{"0110nan\r\n0121NaN\r\n", "01100\r\n01210\r\n"},
                      NanCase{"1501NANCY\r\n1502BANANA\r\n", "1501NANCY\r\n1502BANANA\r\n"},
                      NanCase{"0110 NAN\r\n", "0110 NAN\r\n"},
                      NanCase{"0110NAN", "01100"},
                      NanCase{"01NAN\r\n", "01NAN\r\n"}));

} // namespace
