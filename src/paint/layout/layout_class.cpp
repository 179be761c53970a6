/*
 * Turns a profile number into its layout class by one lookup in a table built at compile time from
 * short member lists.
 */
#include "paint/layout/LayoutClass.h"

#include <array>
#include <cstdint>

#include "wellfile/settings/ProfileSet.h"

namespace {

struct ClassMembers {
    uint8_t layoutClass;
    ProfileSet profiles;
};

// Every number not listed belongs to the standard class 1.
constexpr std::array kClassMembers = {
    ClassMembers{0, {{0}, {4}, {6}, {8}, {11}, {14}, {20}, {25}, {31}, {32}, {47}, {52}, {58}, {60},
                     {61}, {64}, {74}, {86}, {114}, {115}, {116}}},
    ClassMembers{2, {{35}, {37}, {140}}},
    ClassMembers{3, {{136}}},
    ClassMembers{4, {{2}, {91}, {92}}},
    ClassMembers{5, {{88}}},
    ClassMembers{6, {{17}, {78}}},
    ClassMembers{7, {{21}}},
    ClassMembers{8, {{16}}},
};

constexpr std::array<uint8_t, kProfileTableSize> BuildClassTable()
{
    std::array<uint8_t, kProfileTableSize> table{};
    for (uint16_t profile = 0; profile < kProfileTableSize; ++profile) {
        table[profile] = 1;
        // The loop does not stop at a match, so a number in two lists would take the later class.
        // Profile 35 gets 2.
        for (const ClassMembers& members : kClassMembers)
            if (members.profiles.Contains(profile))
                table[profile] = members.layoutClass;
    }
    return table;
}

constexpr std::array<uint8_t, kProfileTableSize> kClassTable = BuildClassTable();

} // namespace

int LayoutClassOf(uint16_t profile)
{
    // A number past the table gets class 0, as profiles 4 and 6 do, not the standard class 1.
    if (profile >= kProfileTableSize)
        return 0;
    return kClassTable[profile];
}
