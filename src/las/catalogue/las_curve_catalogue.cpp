// The catalogue's curves 0 to 89: the plain lines, their variants in the order they are tested,
// the gas lines by unit, and the lines formed from the custom lithologies and column names.
#include <string_view>

#include "las/catalogue/LasCatalogue.h"
#include "wellfile/records/FormatText.h"

namespace las_catalogue {
namespace {

// What selects a variant of a line.
enum class LineSwitch : uint8_t {
    // An unfilled variant slot holds this value, and SwitchIsOn answers false for it, so such a
    // slot can never be chosen.
    kNone,
    // Rows that also have a prefixed variant list this one first, so with both presets on index 5
    // gives DRILLRATE and not DV_ROP.
    kDrillRate,
    kPrefixed,
    // Its place against kPrefixed differs by row: index 46 tests the prefixed name first, while
    // indexes 22 and 26 test the long name first. With both on, 46 gives MG_TG but 22 gives
    // QTZWSH.
    kLongNames,
    kHardnessLabel,
    // On for a site profile of exactly 98; it turns index 57 from the 0142 line into the SMSE
    // line, title included.
    kProfile98,
    // On for a site profile of exactly 23; it turns index 76 from the RES line into the QC line,
    // title included.
    kProfile23,
    // The same choice that picks the ppm text in GasLine, so the summed C4 and C5 lines of indexes
    // 81 and 82 change unit together with the single gases.
    kPpm,
    // The same choice that fills indexes 83 to 87 with ratios; here it makes index 82 the KRVR2
    // line. It stands before kPpm in that row, so with both on the ratio wins over C5.PPM.
    kRatio,
};

// One alternative text for a row. The table gives many of these only a switch and a line, leaving
// the title null so that the column heading stays the same whichever name is written.
struct LineVariant {
    LineSwitch when = LineSwitch::kNone;
    // Null marks the slot as unused; PlainOrVariantLine checks it before it asks about the switch.
    const char* line = nullptr;
    const char* title = nullptr;          // null: the row's own title
};

// One index with its default text and up to two alternatives. A third alternative needs a larger
// array below; the loop that reads it adapts to the size by itself.
struct CatalogueRow {
    // Rows are found by this number and not by their position, because the table skips the ranges
    // handled elsewhere: index 38 stands at position 32, right after index 31.
    int index = 0;
    const char* line = nullptr;
    // Must be set in each row: it is also the title of a variant that has none, and building a
    // string_view from a null pointer is undefined.
    const char* title = nullptr;
    // Tested in order; the first whose switch is on wins.
    LineVariant variants[2] = {};
};

// The texts carry no newline, since Line adds it, and their blanks go out exactly as typed. An
// index belongs here only if CatalogueLine does not claim it earlier: a row for 32 to 37, the
// gases or the ratios would never be reached. Of two rows with the same index, only the first
// would be found.
constexpr CatalogueRow kCatalogueRows[] = {
    {0, "DEPTH.FT                           :Depth {I}", "# MD     ", {}},
    {1, "TVD.FT                             :True Vertical Depth (F)", "TVD      ", {}},
    {2, "INCL.deg                           :Directional survey {F}", "INCL     ", {}},
    {3, "AZM.deg                            :Directional survey {F}", "AZM     ", {}},
    {4, "VS.FT                              :Directional survey {F}", "VS     ", {}},
    {5, "ROP.min/ft                              :One foot ROP min/ft {F}", "MPF      ",
     {{LineSwitch::kDrillRate, "DRILLRATE.min/ft                         :One foot ROP min/ft {F}"},
      {LineSwitch::kPrefixed, "DV_ROP.min/ft                           :One foot ROP min/ftr {F}"}}},
    {6, "ROP.ft/hr                          :One foot ROP ft/hr {F}", "FPH       ",
     {{LineSwitch::kDrillRate, "DRILLRATE.ft/hr                          :One foot ROP ft/hr {F}"},
      {LineSwitch::kPrefixed, "DV_ROP.ft/hr                          :One foot ROP ft/hr {F}"}}},
    {7, "10FtROP.min/ft                    :Ten foot ROP min/ft {F}", "10FT     ", {}},
    {8, "5FTROP.min/ft                     :Five foot ROP min/ft {F}", "5FT      ", {}},
    {9, "GAMMA.GAPI                         :Gamma Ray {F}", "GR     ",
     {{LineSwitch::kPrefixed, "DV_GR.GAPI                         :Gamma Ray {F}"}}},
    {10, "ANHY.%                         :Lithology Anhydrite{I}", "ANH  ",
     {{LineSwitch::kDrillRate, "ANH.%                         :Lithology Anhydrite{I}"},
      {LineSwitch::kPrefixed, "DV_ANH.%                         :Lithology ANHY{I}"}}},
    {11, "CHERT.%                        :Lithology Chert {I}", "CHT  ",
     {{LineSwitch::kDrillRate, "CHT.%                         :Lithology Chert{I}"},
      {LineSwitch::kPrefixed, "DV_CHERT.%                         :Lithology Chert{I}"}}},
    {12, "LIME.%                         :Lithology Limestone{I}", "LS   ",
     {{LineSwitch::kDrillRate, "LS.%                         :Lithology Limestone{I}"},
      {LineSwitch::kPrefixed, "DV_LS.%                         :Lithology Limestone{I}"}}},
    {13, "DOLO.%                         :Lithology Dolomite{I}", "DOL  ",
     {{LineSwitch::kDrillRate, "DOL.%                         :Lithology Dolomite{I}"},
      {LineSwitch::kPrefixed, "DV_DOL.%                         :Lithology DOLOMITE{I}"}}},
    {14, "SS.%                           :Lithology Sand/Sandstone{I}", "SS   ",
     {{LineSwitch::kPrefixed, "DV_SS.%                         :Lithology Sansdstone{I}"}}},
    {15, "SILT.%                         :Lithology Siltstone{I}", "SLT  ",
     {{LineSwitch::kDrillRate, "SLT.%                         :Lithology SiltStone{I}"},
      {LineSwitch::kPrefixed, "DV_SLT.%                         :Lithology Siltstone{I}"}}},
    {16, "CNG.%                         :Lithology Conglomerate{I}", "CG   ",
     {{LineSwitch::kLongNames, "CONG.%                         :Lithology Conglomerate{I}"}}},
    {17, "SHALE.%                        :Lithology Shale{I}", "SH  ",
     {{LineSwitch::kDrillRate, "SH.%                         :Lithology Shale{I}"},
      {LineSwitch::kPrefixed, "DV_SH.%                         :Lithology Shale{I}"}}},
    {18, "CO.%                         :Lithology Coal {I}", "CO  ",
     {{LineSwitch::kLongNames, "COAL.%                         :Lithology Coal {I}"}}},
    {19, "SALT.%                         :Lithology Salt{I}", "SALT   ",
     {{LineSwitch::kPrefixed, "DV_SALT.%                         :Lithology Salt{I}"}}},
    {20, "GRN.%                         :Lithology Granite {I}", "GR   ",
     {{LineSwitch::kLongNames, "GRANITE.%                     :Lithology Granite {I}"}}},
    {21, "GWSH.%                      :Lithology Granite Wash{I}", "GW   ",
     {{LineSwitch::kLongNames, "GRANWSH.%                     :Lithology Granite Wash{I}"}}},
    {22, "QWSH.%                      :Lithology Quartz Wash{I}", "QW   ",
     {{LineSwitch::kLongNames, "QTZWSH.%                      :Lithology Quartz Wash{I}"},
      {LineSwitch::kPrefixed, "DV_QRTZWSH.%                         :Lithology Quartz Wash{I}"}}},
    {23, "CWSH.%                     :Lithology Carbonate Wash {I}", "CW   ",
     {{LineSwitch::kLongNames, "CARBWSH.%                     :Lithology Carbonate Wash {I}"}}},
    {24, "BEN.%                          :Lithology Bentonite{I}", "BEN  ", {}},
    {25, "CEMENT.%                       :Lithology Cement {I}", "CMT ",
     {{LineSwitch::kDrillRate, "CMT.%                         :Lithology Cement{I}"},
      {LineSwitch::kPrefixed, "DV_CEMENT.%                         :Lithology Cement{I}"}}},
    {26, "RSH.%                        :Lithology Red Shale {I}", "RSH ",
     {{LineSwitch::kLongNames, "REDSH.%                        :Lithology Red Shale {I}"},
      {LineSwitch::kPrefixed, "DV_RDSH.%                         :Lithology Red Shale{I}"}}},
    {27, "OSH.%                        :Lithology Orange Shale{I}", "OSH  ",
     {{LineSwitch::kLongNames, "ORGSH.%                        :Lithology Orange Shale{I}"}}},
    {28, "GSH.%                         :Lithology Green Shale{I}", "GSH   ",
     {{LineSwitch::kLongNames, "GNSH.%                         :Lithology Green Shale{I}"}}},
    {29, "CS.%                           :Lithology Carbonaecous Shale{I}", "CS   ",
     {{LineSwitch::kLongNames, "CARBSH.%                       :Lithology Carbonaecous Shale{I}"}}},
    {30, "CHK.%                        :Lithology Chalk {I}", "CHK  ", {}},
    {31, "VOL.%                         :Lithology Volcanice {I}", "VOL   ", {}},
    {38, "CON.UNIT                          :CONNECTION {I} 1=conn 3=casing pt 4=trip", "CON ",
     {{LineSwitch::kPrefixed, "MG_CONN.UNIT                      :CONNECTION {I} 1=conn 3=casing pt 4=trip "}}},
    {46, "TOT.UNITS                        :Total Gas or HW units {I}", "TOT    ",
     {{LineSwitch::kPrefixed, "MG_TG.UNITS                        :Total Gas or HW units {I}"},
      {LineSwitch::kLongNames, "GAS.UNITS                        :Total Gas or HW units {I}"}}},
    {47, "CO2.%                          : Perc CO2 {F}", "CO2       ", {}},
    {48, "POR.UNITS                         :Porosity P {I} TPFG 1-4", "P    ", {}},
    {49, "FLU.%                             :Fluoresence F 0-100 {I}", "F   ", {}},
    {50, "FLUQUAL.UNITS                     :Fluoresence Quality FQ {I} TPFG 1-4", "FQ    ",
     {{LineSwitch::kLongNames, "FLUORESENCE.UNITS                 :Fluoresence Quality FQ {I} TPFG 1-4"}}},
    {51, "CUT.UNITS                         :Cut C {I}TPFG 1-4", "C    ",
     {{LineSwitch::kLongNames, "ShowValues.UNITS                  :Show Values C {I}TPFG 1-4"}}},
    {52, "FLARE.FT                          :Flare Length FL {I}", "FL   ", {}},
    {53, "MUDWT.LBS                         :MUD WT OUT {F}", "WTOUT     ", {}},
    {54, "MUDWTIN.LBS                       :MUD WT IN {F}", "WTIN     ", {}},
    {55, "GAIN.BBLS                         :Gain or Loss {I}", "GAIN    ", {}},
    {56, "FLOW.BBLS                         :Flow {F}", "FLOW     ", {}},
    {57, "0142.UNITS                           :Wits Code 0142  {F}", "0142     ",
     {{LineSwitch::kProfile98, "SMSE.UNITS                          :Surface MSE  {F}", "SMSE      "}}},
    {58, "DXC.UNITS                         :D Exponent Corrected  {F}", "DXC      ", {}},
    {59, "CACO3.%                        :CACO3 %  {F}", "CA      ",
     {{LineSwitch::kHardnessLabel, "HARD.%                         :HARDNESS  {F}", "HD      "}}},
    {60, "TEMP.DEG                          :MUD TEMP OUT {F}", "TEMP     ", {}},
    {61, "LAGTIME.MIN                       :Lagtime {F}", "LAG       ", {}},
    {62, "SG.UNITS                          :SPECIFIC GRAVITY {F}", "SG       ", {}},
    {63, "WRAT.UNITS                        :WETNESS RATIO {F}", "WR        ", {}},
    {64, "BRAT.UNITS                        :BALANCE RATIO {F}", "BR     ", {}},
    {65, "COIN.UNITS                        :COMMON OIL INDICATOR  {F}", "COI      ", {}},
    {66, "TOTRPM.UNITS                         :Total RPM {I}", "RPM    ", {}},
    {67, "WOB.lbs                           :Weight On Bit {I}", "WOB    ", {}},
    {68, "SPP.PSI                           :PUMP PRESSURE {I}", "SPP    ", {}},
    {69, "SPM.UNITS                          :SPM {I}", "SPM    ", {}},
    {70, "TORQ.FT/LBS                         :TORQUE {I}", "TORQ   ", {}},
    {71, "SLIDE.UNITS                       :1=Slide 0=Rotate {I}", "SL   ", {}},
    {72, "MSE.UNITS                         :MSE {F}", "MSE      ", {}},
    {73, "BITDIAM .Inches                       :BIT DIAMATER {F}", "BIT     ", {}},
    {74, "CSNGPSI .PSI                       :CASING PRESSURE {I}", "CPSI      ", {}},
    {75, "CUTSIZE.%                               :CUTTINGS SIZE {F}", "SIZE      ", {}},
    {76, "RES.%                               :RESERVE  {F}", "RES    ",
     {{LineSwitch::kProfile23, "QC.%                               :QC VALUE {F}", "QC   "}}},
    {77, "CRAT.UNITS                        :CHARACTER RATIO {F}", "CR       ", {}},
    {78, "DLS.deg                              :Dog Leg Severity {F}", "DLS     ", {}},
    {79, "PVT.UNITS                         :PVT {F}", "PVT     ", {}},
    {80, "ECD.LBS                         :ECD {F}", "ECD     ", {}},
    {81, "C4.UNITS                         : IC4 + NC4 {F}", "C4     ",
     {{LineSwitch::kPpm, "C4.PPM                         : IC4 + NC4 {F}"}}},
    {82, "C5.UNITS                         : IC5 + NC5 {F}", "C5     ",
     {{LineSwitch::kRatio, "KRVR2.units                         : C4+C5/C1+C2 {F}", "KRVR2    "},
      {LineSwitch::kPpm, "C5.PPM                         : IC5 + NC5 {F}"}}},
    {88, "GPM.UNITS                        :GPM In {F}", "GPM       ", {}},
    {89, "DP.LBS                        :DIFFERENTIAL PRESSURE In {F}", "Diff PRESS       ", {}},
};

// One gas in its three units under one naming style. There are three lines but only two titles,
// because the percent and unit lines share one.
struct GasRow {
    const char* ppm = nullptr;
    const char* percent = nullptr;
    const char* units = nullptr;
    // Kept apart from the other title because the padding can differ: the plain C1 title is one
    // blank longer for ppm than for percent or units.
    const char* ppmTitle = nullptr;
    const char* otherTitle = nullptr;
};

// C1 to NC5 (indexes 39-45), plain and under the prefixed names.
constexpr GasRow kGasRows[7][2] = {
    {// 39
     {"C1.PPM                        :PPM C1 {F}",
      "C1.%                            :% C1 {F}",
      "C1.UNITS                         :C1 units {F}",
      "  C1       ", "  C1      "},
     {"MG_C1.PPM                        :PPM C1 {F}",
      "MG_C1.%                            :% C1 {F}",
      "MGC1.UNITS                         :C1 units {F}",
      "  C1      ", "  C1      "}},
    {// 40
     {"C2.PPM                         :PPM C2 {F}",
      "C2.%                            :% C2 {F}",
      "C2.UNITS                          :C2 units {F}",
      "C2         ", "C2      "},
     {"MG_C2.PPM                         :PPM C2 {F}",
      "MG_C2.%                            :% C2 {F}",
      "MG_C2.UNITS                          :C2 units {F}",
      "C2        ", "C2      "}},
    {// 41
     {"C3.PPM                            :PPM C3 {F}",
      "C3.%                            :% C3 {F}",
      "C3.UNITS                          :C3 units {F}",
      "C3       ", "C3     "},
     {"MG_C3.PPM                            :PPM C3 {F}",
      "MG_C3.%                            :% C3 {F}",
      "MG_C3.UNITS                          :C3 units {F}",
      "C3       ", "C3      "}},
    {// 42
     {"IC4.PPM                           :PPM IC4 {F}",
      "IC4.%                           :% IC4 {F}",
      "IC4.UNITS                         :IC4 units  {F}",
      "IC4         ", "IC4     "},
     {"MG_IC4.PPM                           :PPM IC4 {F}",
      "MG_IC4.%                           :% IC4 {F}",
      "MG_IC4.UNITS                         :IC4 units  {F}",
      "IC4        ", "IC4     "}},
    {// 43
     {"NC4.PPM                         :PPM NC4 {F}",
      "NC4.%                           :% NC4 {F}",
      "NC4.UNITS                         :NC4 units  {F}",
      "NC4        ", "NC4     "},
     {"MG_NC4.PPM                         :PPM NC4 {F}",
      "MG_NC4.%                           :% NC4 {F}",
      "MG_NC4.UNITS                         :NC4 units  {F}",
      "NC4       ", "NC4     "}},
    {// 44
     {"IC5.PPM                         :PPM IC5 {F}",
      "IC5.%                           :% IC5 {F}",
      "IC5.UNITS                         :IC5 units  {F}",
      "IC5         ", "IC5     "},
     {"MG_IC5.PPM                         :PPM IC5 {F}",
      "MG_IC5.%                           :% IC5 {F}",
      "MG_IC5.UNITS                         :IC5 units  {F}",
      "IC5         ", "IC5     "}},
    {// 45
     {"NC5.PPM                       :PPM NC5 {F}",
      "NC5.%                           :% NC5 {F}",
      "NC5.UNITS                         :NC5 units  {F}",
      "NC5       ", "NC5    "},
     {"MG_NC5.PPM                       :PPM NC5 {F}",
      "MG_NC5.%                           :% NC5 {F}",
      "MG_NC5.UNITS                         :NC5 units  {F}",
      "NC5        ", "NC5    "}},
};

// CustomLithologyLine subtracts this to get a label slot, so indexes 32 to 37 stand for slots 0 to
// 5 and the label list must hold at least six names.
constexpr int kFirstCustomLithologyIndex = 32;
// Besides closing the range, this index gets a title with two trailing blanks instead of one.
constexpr int kLastCustomLithologyIndex = 37;
// The name index 32 takes under the prefixed names in place of the first custom lithology's.
constexpr std::string_view kPrefixedFirstCustomLithology = "DV_ASH";

// Indexes 83-87: the KRV ratio curves, or without them the custom column name slots 0-4.
struct RatioRow {
    // Used only while the ratio curves are on; otherwise the line is the text of the matching
    // custom column slot.
    const char* line = nullptr;
    const char* title = nullptr;
    // Handed to CustomSlotTitle along with the slot's text when the ratios are off. The first
    // three slots have four blanks here, the last two have three.
    const char* slotTitleBlanks = nullptr;
};
// The position is the only link to an index: entry 0 belongs to kFirstRatioIndex, so index 85
// reads entry 2, PIX3. Reordering or inserting entries would move curves to other indexes.
constexpr RatioRow kRatioRows[] = {
    {"PIX1.units                         : C1/C2 {F}", "PIX1    ", "    "},
    {"PIX2.units                         : C1/C3 {F}", "PIX2    ", "    "},
    {"PIX3.units                         : C1/C4 {F}", "PIX3   ", "    "},
    {"PIX4.units                         : C1/C5 {F}", "PIX4    ", "   "},
    {"KRVR1.units                         : C2/C3 {F}", "KRVR1    ", "   "},
};

// Turns a table switch into the present state of the choices. It looks at one switch alone; which
// of several wins is settled by the order of the variants in the row.
bool SwitchIsOn(const LasLineChoices& c, LineSwitch when)
{
    // There is no default label, so a compiler that checks enum switches can point out a new
    // LineSwitch value that has no case here.
    switch (when) {
    case LineSwitch::kNone: return false;
    case LineSwitch::kDrillRate: return c.drillRateNames;
    case LineSwitch::kPrefixed: return c.prefixedNames;
    case LineSwitch::kLongNames: return c.longNames;
    case LineSwitch::kHardnessLabel: return c.hardnessLabel;
    case LineSwitch::kProfile98: return c.siteProfile == 98;
    case LineSwitch::kProfile23: return c.siteProfile == 23;
    case LineSwitch::kPpm: return c.ppm;
    case LineSwitch::kRatio: return c.ratioCurves;
    }
    // Reached only by a value that is none of the enumerators; it counts as off, which leaves the
    // row's plain line in force.
    return false;
}

// Builds the result for a fixed text, ending the line with the newline that the tables leave out.
// Both views must come from non-null pointers.
LasCatalogueLine Line(std::string_view line, std::string_view title)
{
    LasCatalogueLine made;
    // Room for the text and its newline at once, so that the two appends below need no second
    // allocation.
    made.line.reserve(line.size() + 1);
    made.line.append(line).push_back('\n');
    made.title = title;
    return made;
}

// Picks a gas line in two steps, the naming style first and then the unit. With prefixed names on,
// ppm off and percent on, index 41 reads row 2, column 1 and gives MG_C3.% with the shared title.
LasCatalogueLine GasLine(const LasLineChoices& c, int index)
{
    // No range check here: the index must already lie within the gas range, as CatalogueLine makes
    // sure. Index 39 reads row 0 and index 45 row 6.
    const GasRow& row = kGasRows[index - kFirstGasIndex][c.prefixedNames ? 1 : 0];
    // Tested before the percent setting, so with both on the line is in ppm.
    if (c.ppm)
        return Line(row.ppm, row.ppmTitle);
    return Line(c.percentUnit ? row.percent : row.units, row.otherTitle);
}

// Combines the log's own label with a fixed description. An empty label still gives a line, one
// that starts at the dot.
LasCatalogueLine CustomLithologyLine(const LasLineChoices& c, int index)
{
    // Zero-based slot of the label; the text below shows it one-based.
    const int k = index - kFirstCustomLithologyIndex;
    const std::string& name = c.customLithologyNames[static_cast<std::size_t>(k)];
    // Only slot 0 changes its name under the prefixed names; slots 1 to 5 keep the log's labels.
    // The view points into the choices or at a constant, and both outlive this call.
    const std::string_view lineName =
        k == 0 && c.prefixedNames ? kPrefixedFirstCustomLithology : std::string_view(name);
    LasCatalogueLine made;
    // The label is joined outside the format text, so a percent sign in it is not taken as a
    // format mark. The doubled %% comes out as one, and index 34 (k is 2) ends up as CL3.
    made.line = std::string(lineName) +
                FormatText(".%%                         :Lithology Cust  CL%d {I}\n", k + 1);
    // The title keeps the log's label even where the line is written as DV_ASH, so the two can
    // differ for index 32.
    made.title = name + (index == kLastCustomLithologyIndex ? "  " : " ");
    return made;
}

// Serves two uses of the same five indexes, chosen by the ratio switch alone: the fixed ratio
// texts or the user's column names. The index must lie within the ratio range, since it is used
// unchecked on both the table and the names.
LasCatalogueLine RatioOrCustomLine(const LasLineChoices& c, const LasCustomColumnNames& names,
                                   int index)
{
    // Needed in both cases: the ratio text comes from it, and so does the padding for a custom
    // slot.
    const RatioRow& row = kRatioRows[index - kFirstRatioIndex];
    if (c.ratioCurves)
        return Line(row.line, row.title);
    // Index 83 takes slot 0 and index 87 slot 4.
    const std::string& slot = names[static_cast<std::size_t>(index - kFirstRatioIndex)];
    // The slot's text becomes the line as it stands; it does not pass through Line, so nothing is
    // appended to it here.
    return {slot, CustomSlotTitle(slot, row.slotTitleBlanks)};
}

// Resolves a table row against the choices. With the ratio and ppm choices both on, index 82 stops
// at its first variant and returns KRVR2 with that variant's own title; with ppm alone it returns
// C5.PPM under the row's title.
LasCatalogueLine PlainOrVariantLine(const LasLineChoices& c, const CatalogueRow& row)
{
    // Goes through the slots in table order, so swapping two variants of a row changes the result
    // whenever both switches are on.
    for (const LineVariant& variant : row.variants)
        if (variant.line && SwitchIsOn(c, variant.when))
            return Line(variant.line, variant.title ? variant.title : row.title);
    // Also the answer when a choice is on but the row has no variant for it: with only the drill
    // rate names on, index 14 stays SS.%.
    return Line(row.line, row.title);
}

} // namespace

// Sends an index to the one source that can build its line: the computed ranges first, then the
// table, then the analysis lines. The range tests are the only bounds checks before the helpers
// index their arrays, so a range and its table must be changed together.
std::optional<LasCatalogueLine> CatalogueLine(const LasLineChoices& choices,
                                              const LasCustomColumnNames& names, int index)
{
    if (index >= kFirstGasIndex && index <= kLastGasIndex)
        return GasLine(choices, index);
    // These indexes have no table row because their names come from the log's labels at the time
    // of the call.
    if (index >= kFirstCustomLithologyIndex && index <= kLastCustomLithologyIndex)
        return CustomLithologyLine(choices, index);
    if (index >= kFirstRatioIndex && index <= kLastRatioIndex)
        return RatioOrCustomLine(choices, names, index);
    // A linear search, because the gaps in the numbering rule out using the index as a position.
    for (const CatalogueRow& row : kCatalogueRows)
        if (row.index == index)
            return PlainOrVariantLine(choices, row);
    // Takes whatever is left, indexes above 89 and negative ones included. Its answer is passed on
    // as it is; when the result is empty, GetLasCurveLine returns nothing and leaves the title
    // line untouched.
    return AnalysisCatalogueLine(names, index);
}

} // namespace las_catalogue
