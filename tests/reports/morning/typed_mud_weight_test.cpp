// The mud weight a report's text gives its depth record, as the morning and short reports read it.
#include <gtest/gtest.h>

#include <optional>

#include "reports/morning/ReportSaving.h"

namespace {

TEST(TypedMudWeight, TheLeadingNumberUpToTwentyPoundsPerGallon)
{
    struct Case {
        const char* text;
        std::optional<float> weight;
    };
    const Case cases[] = {
        {"10.2", 10.2f},      {"10.2 ppg", 10.2f},  {"9", 9.0f},   {".5", 0.5f},
        {"0", 0.0f},          {"20", 20.0f},        {"20.1", 0.0f}, {"25 ppg", 0.0f},
        {"99999999999999999999999", 0.0f},          {"", std::nullopt},
        {"-1", std::nullopt}, {"ppg 10", std::nullopt},            {"heavy", std::nullopt},
        {" 10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<float> weight = report_saving::TypedMudWeight(c.text);
        ASSERT_EQ(weight.has_value(), c.weight.has_value());
        if (weight)
            EXPECT_FLOAT_EQ(*weight, *c.weight);
    }
}

} // namespace
