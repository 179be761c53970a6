// The custom curve catalogue as the setup dialog lists it: the "Data" list of the open well's
// installation, compared with lists written apart from the program, and the texts that follow
// the well's own settings.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "curves/custom/CustomCurveCatalogue.h"
#include "support/window/WindowFoldersFixture.h"

namespace {

// The golden lists by their heading ("# profile 19, mass spectrometer on, xrf off"); each line
// is the id, a tab and the text in double quotes, blanks and all.
std::map<std::string, std::vector<std::string>> GoldenLists()
{
    std::map<std::string, std::vector<std::string>> lists;
    std::ifstream in(CUSTOM_CURVE_LISTS_GOLDEN);
    std::string line;
    std::vector<std::string>* current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0) {
            current = &lists[line.substr(2)];
            continue;
        }
        const std::size_t open = line.find('"');
        if (current && open != std::string::npos && line.size() > open + 1)
            current->push_back(line.substr(open + 1, line.size() - open - 2));
    }
    return lists;
}

std::string Heading(int profile, bool massSpec, bool xrf)
{
    return "profile " + std::to_string(profile) + ", mass spectrometer " +
           (massSpec ? "on" : "off") + ", xrf " + (xrf ? "on" : "off");
}

using CustomCurveList = WindowFoldersFixture;

TEST_F(CustomCurveList, DataListsOfFourProfilesWithAndWithoutTheSwitchesMatchTheGoldenLists)
{
    const auto golden = GoldenLists();
    ASSERT_EQ(golden.size(), 16u);
    for (const int profile : {19, 21, 23, 110}) {
        for (const bool massSpec : {false, true}) {
            for (const bool xrf : {false, true}) {
                window.siteProfile = static_cast<uint16_t>(profile);
                window.features.massSpectrometer = massSpec;
                window.features.xrf = xrf;
                const auto expected = golden.find(Heading(profile, massSpec, xrf));
                ASSERT_NE(expected, golden.end()) << Heading(profile, massSpec, xrf);
                EXPECT_EQ(window.CustomCurveListTexts(), expected->second)
                    << Heading(profile, massSpec, xrf);
            }
        }
    }
}

// Ids keep their place whatever the switches: the list only ends earlier.
TEST_F(CustomCurveList, TheSwitchesShortenTheListAtItsEnd)
{
    struct Length {
        bool massSpec;
        bool xrf;
        std::size_t ids;
    };
    for (const Length& c : {Length{false, false, 124}, Length{true, false, 216},
                            Length{false, true, 281}, Length{true, true, 281}}) {
        window.features.massSpectrometer = c.massSpec;
        window.features.xrf = c.xrf;
        const std::vector<std::string> list = window.CustomCurveListTexts();
        EXPECT_EQ(list.size(), c.ids) << c.massSpec << c.xrf;
        EXPECT_EQ(list.back(), custom_curve::ListTextOf(static_cast<uint16_t>(c.ids - 1), {}));
    }
}

TEST_F(CustomCurveList, TheWellsSettingsChooseTheirOwnTexts)
{
    window.siteProfile = 1;
    std::vector<std::string> list = window.CustomCurveListTexts();
    EXPECT_EQ(list[23], "CALCIMITER");
    EXPECT_EQ(list[52], "CUSTOM 4");
    EXPECT_EQ(list[69], "DESCRIPTIONS");

    window.wellSettings.hardnessLabel = 1;
    window.operatorPresetB = true;
    window.features.customFormat = true;
    list = window.CustomCurveListTexts();
    EXPECT_EQ(list[23], "HARDNESS");
    EXPECT_EQ(list[52], "Cuttings Size");
    EXPECT_EQ(list[69], "RESERVE");

    // The operator's preset names the cuttings size under the live-well profile too.
    window.siteProfile = 23;
    EXPECT_EQ(window.CustomCurveListTexts()[52], "Cuttings Size");
    window.operatorPresetB = false;
    EXPECT_EQ(window.CustomCurveListTexts()[52], "SRI CH4");
}

TEST(CustomCurveCatalogue, AnIdPastTheCatalogueIsTheEmptyEntry)
{
    EXPECT_FALSE(custom_curve::EntryOf(281).rule.Writes());
    EXPECT_EQ(custom_curve::ListTextOf(9000, {}), "NONE");
}

} // namespace
