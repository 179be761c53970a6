// The LAS rows' number writer against printf itself: the same bytes for the values a well holds,
// for exact halves, for values a hair from a half, and for numbers too large for the quick way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "las/export/FixedDecimals.h"

namespace {

std::string Written(double value, int decimals)
{
    char buffer[400];
    char* end = las_export::WriteFixedDecimals(buffer, buffer + sizeof buffer, value, decimals);
    return end ? std::string(buffer, end) : "(none)";
}

std::string Printed(double value, int decimals)
{
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer, static_cast<std::size_t>(n));
}

TEST(FixedDecimals, WritesWhatPrintfWrites)
{
    std::vector<double> values = {0,      -0.0,    0.125,   0.375,  2.5,     3.5,   -2.5,
                                  1.005,  1.015,   1.025,   0.0049, -0.001,  -999.25, 999.995,
                                  1e8 + 0.005, 999999999.5, 1e9,    1e15,    -1e15,  1e20,
                                  4.35,   0.285,   1058.9,  304000, 123456.785};
    // The floats of a record file, as the export widens them.
    for (const float f : {1.005f, 2.675f, 9.5f, 0.1f, 55.7f, 150.9f, 1068.5f, 32.4f, 5.24f})
        values.push_back(f);
    // Values of every size a well gives, and every thousandth and its halves near zero.
    std::mt19937_64 random(101);
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, static_cast<double>(i % 12) - 3);
        values.push_back(std::uniform_real_distribution<double>(-magnitude, magnitude)(random));
        values.push_back(static_cast<float>(values.back()));
    }
    for (int k = -3000; k <= 3000; ++k) {
        values.push_back(k / 1000.0);
        values.push_back(k / 1000.0 + 0.0005);
        values.push_back(k / 200.0);
    }
    for (const double value : values)
        for (int decimals = 0; decimals <= 3; ++decimals)
            ASSERT_EQ(Written(value, decimals), Printed(value, decimals))
                << value << " with " << decimals << " decimals";
}

TEST(FixedDecimals, ANumberThatDoesNotFitIsNotWritten)
{
    char buffer[8];
    EXPECT_EQ(las_export::WriteFixedDecimals(buffer, buffer + sizeof buffer, 1e20, 2), nullptr);
    EXPECT_NE(las_export::WriteFixedDecimals(buffer, buffer + sizeof buffer, 12.5, 2), nullptr);
}

} // namespace
