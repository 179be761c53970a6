/*
 * Checks the lookup from profile number to layout class against a hand-written table, including
 * the numbers past its end. Listed profiles must give their class, and the rest up to 154 must
 * give class 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "paint/layout/LayoutClass.h"

namespace {

// The class table as written: the numbers of classes 0 and 2 to 8; every other number from 1 to
// 154 is class 1.
const std::map<int, std::set<int>> kListedClasses = {
    {0, {0, 4, 6, 8, 11, 14, 20, 25, 31, 32, 47, 52, 58, 60, 61, 64, 74, 86, 114, 115, 116}},
    {2, {35, 37, 140}},
    {3, {136}},
    {4, {2, 91, 92}},
    {5, {88}},
    {6, {17, 78}},
    {7, {21}},
    {8, {16}},
};

TEST(LayoutClassTest, EveryProfileOfTheTableHasItsClass)
{
    int standard = 0;
    for (int profile = 0; profile <= 154; ++profile) {
        int expected = 1;
        for (const auto& [layoutClass, profiles] : kListedClasses)
            if (profiles.contains(profile))
                expected = layoutClass;
        standard += expected == 1;
        EXPECT_EQ(LayoutClassOf(uint16_t(profile)), expected) << "profile " << profile;
    }
    // The table lists 33 of the 155 numbers, which leaves 122. A profile dropped from the list or
    // added to it by mistake changes this count.
    EXPECT_EQ(standard, 122);
}

TEST(LayoutClassTest, NumbersBeyondTheTableHaveNoLayout)
{
    // 155 is the first number past the table. These share the result 0 with the profiles listed
    // under class 0.
    for (int profile : {155, 156, 1000, 65535})
        EXPECT_EQ(LayoutClassOf(uint16_t(profile)), 0) << "profile " << profile;
}

} // namespace
