// The catalogue of the custom LAS file's curves: the line and title of each index as the
// operator presets and the well's settings choose them, the formed lines of the custom
// lithologies and custom columns, and the indexes without a curve.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "fixtures/LasHostFixture.h"
#include "las/catalogue/LasCatalogue.h"

namespace {

using las_catalogue::LasCustomColumnNames;

// The presets and settings a case switches on.
struct Settings {
    // Keep the order of the members: the cases use designated initialisers, which C++ accepts only
    // in declaration order. A case names just what it changes; the rest stays off, with profile 1.
    bool p = false;                       // prefixed names
    bool d = false;                       // DRILLRATE names
    bool l = false;                       // long names
    bool ppm = false;
    bool pct = false;
    bool hardness = false;
    bool ratio = false;
    uint16_t profile = 1;
};

struct LineCase {
    const char* name;
    Settings settings;
    int index;
    const char* line;                     // without its line feed
    const char* title;
};

class LasCurveCatalogue : public ::testing::Test, protected LasHostParts {
protected:
    LasCurveCatalogue()
    {
        // Numbered so that a line shows which label it took: index 33 must read ASH2 and index 37
        // ASH6.
        for (std::size_t k = 0; k < logFacts.labels.size(); ++k)
            logFacts.labels[k] = "ASH" + std::to_string(k + 1);
        // Each slot carries its own line feed, because the catalogue copies the text whole.
        for (std::size_t k = 0; k < names.size(); ++k)
            names[k] = "SLOT" + std::to_string(k) + ".UNITS          :Custom Data\n";
    }

    // Writes every member, the false ones too, so a case cannot inherit a switch from the one
    // before it and the loop needs no reset.
    void Apply(const Settings& s)
    {
        store.prefixedNamesPreset = s.p;
        store.drillRateNamesPreset = s.d;
        store.longNamesPreset = s.l;
        store.wellSettings.lasGasPpmInSendFile = s.ppm ? 1 : 0;
        store.wellSettings.chromatographPercent = s.pct ? 1 : 0;
        store.wellSettings.hardnessLabel = s.hardness ? 1 : 0;
        las.lasCells.ratioCurves = s.ratio;
        installation.siteProfile = s.profile;
    }

    LasCustomColumnNames names;
};

// Several cases switch on two choices at once to fix which one wins. That depends on the curve:
// with long and prefixed names both on, index 26 takes the long REDSH but index 46 the prefixed
// MG_TG. A curve with no variant for the preset keeps its plain line, as index 16 does with CNG.
// For C2 ppm goes before percent, and at index 82 the ratio goes before ppm.
const LineCase kLineCases[] = {
    {"drillrate over prefixed", {.p = true, .d = true}, 10,
     "ANH.%                         :Lithology Anhydrite{I}", "ANH  "},
    {"prefixed gamma", {.p = true, .d = true}, 9,
     "DV_GR.GAPI                         :Gamma Ray {F}", "GR     "},
    {"prefixed rate with its typing", {.p = true}, 5,
     "DV_ROP.min/ft                           :One foot ROP min/ftr {F}", "MPF      "},
    {"plain rate", {}, 6, "ROP.ft/hr                          :One foot ROP ft/hr {F}",
     "FPH       "},
    {"long names over prefixed", {.p = true, .l = true}, 26,
     "REDSH.%                        :Lithology Red Shale {I}", "RSH "},
    {"prefixed over long names", {.p = true, .l = true}, 46,
     "MG_TG.UNITS                        :Total Gas or HW units {I}", "TOT    "},
    {"long names alone", {.l = true}, 46,
     "GAS.UNITS                        :Total Gas or HW units {I}", "TOT    "},
    {"no variant for the preset", {.p = true}, 16,
     "CNG.%                         :Lithology Conglomerate{I}", "CG   "},
    {"ppm gas", {.ppm = true}, 39, "C1.PPM                        :PPM C1 {F}", "  C1       "},
    {"ppm over percent", {.ppm = true, .pct = true}, 40,
     "C2.PPM                         :PPM C2 {F}", "C2         "},
    {"percent gas", {.pct = true}, 41, "C3.%                            :% C3 {F}", "C3     "},
    {"unit gas", {}, 39, "C1.UNITS                         :C1 units {F}", "  C1      "},
    {"prefixed unit gas", {.p = true}, 39, "MGC1.UNITS                         :C1 units {F}",
     "  C1      "},
    {"prefixed ppm gas", {.p = true, .ppm = true}, 45,
     "MG_NC5.PPM                       :PPM NC5 {F}", "NC5        "},
    {"profile 98 surface energy", {.profile = 98}, 57,
     "SMSE.UNITS                          :Surface MSE  {F}", "SMSE      "},
    {"wits item 0142", {}, 57, "0142.UNITS                           :Wits Code 0142  {F}",
     "0142     "},
    {"hardness label", {.hardness = true}, 59, "HARD.%                         :HARDNESS  {F}",
     "HD      "},
    {"calcimeter", {}, 59, "CACO3.%                        :CACO3 %  {F}", "CA      "},
    {"profile 23 qc value", {.profile = 23}, 76,
     "QC.%                               :QC VALUE {F}", "QC   "},
    {"ppm C4", {.ppm = true}, 81, "C4.PPM                         : IC4 + NC4 {F}", "C4     "},
    {"ratio over ppm", {.ppm = true, .ratio = true}, 82,
     "KRVR2.units                         : C4+C5/C1+C2 {F}", "KRVR2    "},
    {"ppm C5", {.ppm = true}, 82, "C5.PPM                         : IC5 + NC5 {F}", "C5     "},
    {"ratio curve", {.ratio = true}, 85, "PIX3.units                         : C1/C4 {F}",
     "PIX3   "},
    {"custom lithology", {}, 33, "ASH2.%                         :Lithology Cust  CL2 {I}",
     "ASH2 "},
    {"prefixed first custom lithology", {.p = true}, 32,
     "DV_ASH.%                         :Lithology Cust  CL1 {I}", "ASH1 "},
    {"last custom lithology", {}, 37, "ASH6.%                         :Lithology Cust  CL6 {I}",
     "ASH6  "},
    {"xrf", {}, 93, "TCLAYS_XRF.%                        : TCLAYS_XRF   {F}", "  TCLAYS    "},
    {"deep resistivity", {}, 141, "LLD.OHM                         :Deep Res {F}", "LLD    "},
    {"mass spectrometer", {}, 163,
     "MS_TOT_AROM.ppm                        :MAS SPEC  Total Aromatics {F}", "MSTAROM   "},
};

TEST_F(LasCurveCatalogue, PresetsAndSettingsChooseTheLineAndTitle)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        Apply(c.settings);
        // Starts with the depth heading, so the last check shows that the title is appended and
        // does not replace what is there.
        std::string titles = "# MD     ";
        const std::optional<std::string> line = las.GetLasCurveLine(titles, names, c.index);
        // Must stop the test here, since the dereference below is undefined for an empty optional.
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(*line, std::string(c.line) + "\n");
        EXPECT_EQ(titles, std::string("# MD     ") + c.title);
    }
}

TEST_F(LasCurveCatalogue, CustomColumnSlotsAreCopiedWholeAndTitledByTheirFirstFourCharacters)
{
    // A mnemonic shorter than four characters, so the point is counted in and the title becomes
    // H2S. with its blanks.
    names[0] = "H2S.PPM          :Custom Data\n";
    // The slots lie in separate runs of indexes: 83 is slot 0, 108 slot 5 and 164 slot 8. The
    // title SLOT loses the number, so only the comparison of the line tells one slot from another.
    const struct {
        int index;
        std::size_t slot;
        const char* title;
    } cases[] = {{83, 0, "H2S.    "}, {86, 3, "SLOT   "}, {108, 5, "SLOT  "}, {110, 7, "SLOT  "},
                 {164, 8, "SLOT   "}, {167, 11, "SLOT   "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        std::string titles;
        // An empty optional compares unequal to a string, so a missing line fails here without a
        // check of its own.
        EXPECT_EQ(las.GetLasCurveLine(titles, names, c.index), names[c.slot]);
        EXPECT_EQ(titles, c.title);
    }
}

TEST_F(LasCurveCatalogue, IndexesWithoutACurveAddNothing)
{
    // 90 to 92 lie inside the catalogue's range but have no curve; 168, 169 and -1 lie outside it.
    for (const int index : {90, 91, 92, 168, 169, -1}) {
        std::string titles = "# MD     ";
        EXPECT_FALSE(las.GetLasCurveLine(titles, names, index).has_value()) << index;
        EXPECT_EQ(titles, "# MD     ");
    }
}

// Every curve under every preset is one LAS 2.0 curve line of its own: a mnemonic, a unit, a
// description with its type mark, one line feed; no two indexes share a line.
TEST(LasCurveCatalogueLines, EveryIndexHasOneWellFormedLine)
{
    LasCustomColumnNames names;
    // Unlike the fixture's names these carry {F}, which the mark check below asks of the custom
    // columns too.
    for (std::size_t k = 0; k < names.size(); ++k)
        names[k] = "CUST" + std::to_string(k) + ".UNITS          :Custom Data {F}\n";
    // Variant 0 keeps the default choices and 1 to 5 each switch on one; combinations are left to
    // the table above.
    for (int variant = 0; variant < 6; ++variant) {
        las_catalogue::LasLineChoices choices;
        choices.prefixedNames = variant == 1;
        choices.drillRateNames = variant == 2;
        choices.longNames = variant == 3;
        choices.ppm = variant == 4;
        choices.ratioCurves = variant == 5;
        choices.customLithologyNames = {"A1", "A2", "A3", "A4", "A5", "A6"};
        // New for each variant, because a curve may keep its line from one preset to another;
        // lines must differ only within a variant.
        std::set<std::string> seen;
        for (int index = 0; index <= las_catalogue::kLastIndex; ++index) {
            SCOPED_TRACE(testing::Message() << "variant " << variant << " index " << index);
            const auto made = las_catalogue::CatalogueLine(choices, names, index);
            // Skipped before the ASSERT below, which would otherwise end the whole test at index
            // 90.
            if (index >= 90 && index <= 92) {
                EXPECT_FALSE(made.has_value());
                continue;
            }
            ASSERT_TRUE(made.has_value());
            const std::string& line = made->line;
            // The first line feed is also the last character, so there is exactly one and nothing
            // follows it.
            EXPECT_EQ(line.find('\n'), line.size() - 1);
            const std::size_t point = line.find('.');
            ASSERT_NE(point, std::string::npos);
            // A point at position 0 would mean an empty mnemonic. The next check wants it before
            // the colon, so a point in the description cannot stand in for the one before the
            // unit.
            EXPECT_GT(point, 0u);
            EXPECT_LT(point, line.find(':'));
            const bool marked = line.find("{I}") != std::string::npos ||
                                line.find("{F}") != std::string::npos ||
                                line.find("(F)") != std::string::npos;
            EXPECT_TRUE(marked);
            EXPECT_FALSE(made->title.empty());
            // insert gives false in second when the set already holds the line, so the trace names
            // the later of the two indexes.
            EXPECT_TRUE(seen.insert(line).second);
        }
    }
}

} // namespace
