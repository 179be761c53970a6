// The curve section of the standard LAS file: 81 curve lines in column order, with the
// operator, gamma-name and gas-unit variants, the custom columns' names, and the heading line.
#include <cstddef>
#include <string>
#include <vector>

#include "las/export/StandardLas.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FormatText.h"

namespace las_export {
namespace {

// Builds the curve descriptions and the column heading of the standard LAS file from one set of
// choices. LasCurveLines walks the columns from 1 up, takes a line ready-made from a table or has
// ChosenCurveLine pick one by gamma name, gas unit, site profile or custom names, then lets
// MakeMnemonicsUnique rename repeats. LasHeadingLine works apart from this: it takes one of two
// fixed headings and adds the custom data names. Both results and the data rows are tied together
// by column position alone, so a column moved in one must be moved in the others.
struct FixedCurveLine {
    // Null marks a column whose line ChosenCurveLine must pick. An entry emptied without a branch
    // there would fall through to the custom data names with an index outside them.
    const char* plain = nullptr;
    const char* prefixed = nullptr;       // null: the same line under the operator's names
};

// Lines of the columns whose names never change with the data; the others are built in
// ChosenCurveLine.
constexpr FixedCurveLine kFixedCurveLines[kLasColumns] = {
    {"DEPTH.FT                           :Depth\n", nullptr},
    {"TVD.FT                             :True vertical depth\n", nullptr},
    {"INCL.DEG                           :Directional survey\n", nullptr},
    {"AZM.DEG                            :Directional azimth\n", nullptr},
    {"VS.FT                              :Directional Vertical Section\n", nullptr},
    {"ROP.min/ft                   :One foot rate min/ft\n",
     "DV_ROP.min/ft                   :One foot rate min/ft\n"},
    {"ROP.ft/hr                      :One foot rate ft/hr\n",
     "DV_ROP.ft/hr                      :One foot rate ft/hr\n"},
    {"10FTROP.min/ft                  :Ten foot rate min/ft\n", nullptr},
    {"5FTROP.min/ft                   :Five foot rate min/ft\n", nullptr},
    {}, // 10: chosen in CurveLine
    {"ANHY.perc                          :Lithology Anhydrite ANH\n",
     "DV_ANH.perc                          :Lithology Anhydrite ANH\n"},
    {"CHERT.perc                         :Lithology Chert CHT\n",
     "DV_CHERT.perc                         :Lithology Chert CHT\n"},
    {"LIME.perc                          :Lithology Limestone LS\n",
     "DV_LS.perc                          :Lithology Limestone LS\n"},
    {"DOLO.perc                          :Lithology Dolomite DOL\n",
     "DV_DOL.perc                          :Lithology Dolomite DOL\n"},
    {"SS.perc                            :Lithology  Sandstone SS\n",
     "DV_SS.perc                            :Lithology  Sandstone SS\n"},
    {"SILT.perc                          :Lithology Siltstone SLT\n",
     "DV_SLT.perc                          :Lithology Siltstone SLT\n"},
    {"CONG.perc                          :Lithology Conglomerate CG\n",
     "DV_CONG.perc                          :Lithology Conglomerate CG\n"},
    {"SHALE.perc                         :Lithology Gray Shale SH\n",
     "DV_SH.perc                         :Lithology Gray Shale SH\n"},
    {"COAL.perc                          :Lithology  Coal CO\n",
     "DV_COAL.perc                          :Lithology  Coal CO\n"},
    {"SALT.perc                          :Lithology  Salt SALT\n",
     "DV_SALT.perc                          :Lithology  Salt SALT\n"},
    {"GRAN.perc                          :Lithology Granite GR\n",
     "DV_GRAN.perc                          :Lithology Granite GR\n"},
    {"GRANWSH.perc                       :Lithology Granite Wash  GW\n",
     "DV_GRANWSH.perc                       :Lithology Granite Wash  GW\n"},
    {"QTZWSH.perc                        :Lithology Quartz Wash QW\n",
     "DV_QRTZWSH.perc                        :Lithology Quartz Wash QW\n"},
    {"CARBWSH.perc                        :Lithology Carbonate Wash CW\n",
     "DV_CARBWSH.perc                        :Lithology Carbonate Wash CW\n"},
    {"BEN.perc                           :Lithology Bentonite BEN\n",
     "DV_BEN.perc                           :Lithology Bentonite BEN\n"},
    {"REDSH.perc                         :Lithology Red Shales RSH\n",
     "DV_RDSH.perc                          :Lithology Red Shales RSH\n"},
    {"ORGSH.perc                         : Lithology Organge Shales OSH\n",
     "DV_ORGSH.perc                         : Lithology Orange Shales OSH\n"},
    {"GNSH.perc                          :Lithology  Green Shales GSH\n",
     "DV_GNSH.perc                          :Lithology  Green Shales GSH\n"},
    {"CARBSH.perc                        :Lithology Carb Shales CS\n",
     "DV_CARBSH.perc                        :Lithology Carb Shales CS\n"},
    {"CHK.perc                           :Lithology Chalk\n",
     "DV_CHK.perc                           :Lithology Chalk\n"},
    {"VOL.perc                           :Lithology Volcanics \n",
     "DV_VOL.perc                           :Lithology Volcanics \n"},
    {}, // 32: chosen in CurveLine
    {}, // 33: chosen in CurveLine
    {}, // 34: chosen in CurveLine
    {}, // 35: chosen in CurveLine
    {}, // 36: chosen in CurveLine
    {}, // 37: chosen in CurveLine
    {"CMT.perc                          : Lithology  Cement CMT\n", nullptr},
    {"CON.unit                           :CONNECTION 1=conn 3= csng pt 4=trip\n", nullptr},
    {}, // 40: chosen in CurveLine
    {}, // 41: chosen in CurveLine
    {}, // 42: chosen in CurveLine
    {}, // 43: chosen in CurveLine
    {}, // 44: chosen in CurveLine
    {}, // 45: chosen in CurveLine
    {}, // 46: chosen in CurveLine
    {}, // 47: chosen in CurveLine
    {"CO2.PERC          : Perc CO2 CO2\n", nullptr},
    {"POR.UNITS         :Porosity POR TPFG 1-4\n", nullptr},
    {"FLU.PERC          :Fluoresence FLU \n", nullptr},
    {"FLUQUAL.UNITS     :Fluoresence Quality FQ TPFG 1-4\n", nullptr},
    {"CUT.UNITS         :Cut CUT TPFG 1-4\n", nullptr},
    {"FLARE.FT          :Flare Length FLARE\n", nullptr},
    {"MUDWTOUT.LB/G     :Mud Wt Out WTOUT\n", nullptr},
    {"MUDWTIN.LB/G      :Mud Wt In WTIN \n", nullptr},
    {"GAIN.BBLS         :Gain or Loss GAIN \n", nullptr},
    {"FLOW.%            :Flow FLOW \n", nullptr},
    {"WITS0142.PSI           :WITS CODE 0142 \n", nullptr},
    {"DXC.UNITS         :D Exponent Corrected DXC\n", nullptr},
    {}, // 60: chosen in CurveLine
    {"TEMP.DEG          :MUD Temp out TEMP \n", nullptr},
    {"LAGTIME.MIN       :Lagtime LAG \n", nullptr},
    {"SG.UNITS          :SPECIFIC GRAVITY SG\n", nullptr},
    {"WRAT.UNITS        :WETNESS RATIO WR \n", nullptr},
    {"BRAT.UNITS        :BALANCE RATIO BR \n", nullptr},
    {"CRAT.UNITS        :CHARACTER RATIO CR \n", nullptr},
    {"COIN.UNITS        :COMMON OIL INDICATOR \n", nullptr},
    {"TOTRPM.UNITS         :TOTAL RPM  \n", nullptr},
    {"WOB.UNITS         :WOB klbs WOB \n", nullptr},
    {"BIT.IN            :HOLE DIAMETER inches DIA\n", nullptr},
    {"SLIDE.UNITS       :1=Slide 0=Rotate SL \n", nullptr},
    {"CUTTINGS.CM       : Size Of Cuttings in CM CTSZ \n", nullptr},
    {"CSNGPSI.PSI       : Casing Pressure in PSI CPSI \n", nullptr},
    {"MSE.UNITS         : MSE  \n", nullptr},
    {"QC.UNITS          : QC Value  \n", nullptr},
    {"ECD.LB/G          : ECD Value  \n", nullptr},
    {}, // 77: chosen in CurveLine
    {}, // 78: chosen in CurveLine
    {}, // 79: chosen in CurveLine
    {}, // 80: chosen in CurveLine
    {}, // 81: chosen in CurveLine
};

// These column numbers count from 1, as the comments in the table do, while the table itself is
// indexed from 0: column 10 is kFixedCurveLines[9].
constexpr int kGammaColumn = 10;
constexpr int kFirstCustomLithologyColumn = 32;
constexpr int kFirstGasColumn = 40;
constexpr int kTotalGasColumn = 47;
constexpr int kHardnessColumn = 60;
constexpr int kFirstCustomDataColumn = 77;
// The site profile that calls total gas TOTALGAS; the operator's names win over it because
// ChosenCurveLine tests them first.
constexpr uint16_t kTotalGasNameProfile = 68;

// One gas in its three units. PPM is preferred to percent, and percent to plain units.
struct GasCurveNames {
    const char* ppm;
    const char* percent;
    const char* units;
};

// C1 .. NC5, without and with the operator's prefix.
constexpr GasCurveNames kGasCurveLines[2][7] = {
    {{"C1.PPM           :PPM C1\n", "C1.perc          :% C1\n", "C1.UNITS          :C1\n"},
     {"C2.PPM           :PPM C2\n", "C2.perc          :% C2\n", "C2.UNITS          :C2\n"},
     {"C3.PPM           :PPM C3\n", "C3.perc          :% C3\n", "C3.UNITS          :C3\n"},
     {"IC4.PPM          :PPM IC4\n", "IC4.perc         :% IC4\n", "IC4.UNITS         :IC4\n"},
     {"NC4.PPM          :PPM NC4\n", "NC4.perc         :% NC4\n", "NC4.UNITS         :NC4\n"},
     {"IC5.PPM          :PPM IC5\n", "IC5.perc         :% IC5\n", "IC5.UNITS         :IC5\n"},
     {"NC5.PPM          :PPM NC5\n", "NC5.%            :% NC5\n", "NC5.UNITS         :NC5\n"}},
    {{"DV_C1.PPM           :PPM C1\n", "DV_C1.perc          :% C1\n",
      "DV_C1.UNITS          :C1\n"},
     {"DV_C2.PPM           :PPM C2\n", "DV_C2.perc          :% C2\n",
      "DV_C2.UNITS          :C2\n"},
     {"DV_C3.PPM           :PPM C3\n", "DV_C3.perc          :% C3\n",
      "DV_C3.UNITS          :C3\n"},
     {"DV_IC4.PPM          :PPM IC4\n", "DV_IC4.perc         :% IC4\n",
      "DV_IC4.UNITS         :IC4\n"},
     {"DV_NC4.PPM          :PPM NC4\n", "DV_NC4.perc         :% NC4\n",
      "DV_NC4.UNITS         :NC4\n"},
     {"DV_IC5.PPM          :PPM IC5\n", "DV_IC5.perc         :% IC5\n",
      "DV_IC5.UNITS         :IC5\n"},
     {"DV_NC5.PPM          :PPM NC5\n", "DV_NC5.%            :% NC5\n",
      "DV_NC5.UNITS         :NC5\n"}},
};

// The name a custom data column goes by when no track labels it.
constexpr const char* kUnnamedCustomData = "CUST";

// k runs from 0 to 4 for columns 77 to 81 and is not checked. The curve lines and the heading both
// take their names from here, so an unlabelled column reads CUST in both.
std::string CustomDataName(const LasCurveChoices& c, int k)
{
    const std::string& name = c.customDataNames[static_cast<std::size_t>(k)];
    return name.empty() ? std::string(kUnnamedCustomData) : name;
}

// Tests the column against the ranges left empty in the table and takes whatever matches none for
// custom data. It must therefore be given a column whose table entry is empty: 39, for instance,
// would ask for custom name -38.
std::string ChosenCurveLine(const LasCurveChoices& c, int column)
{
    if (column == kGammaColumn) {
        // The operator's prefix outranks gammaName, which counts under the plain names alone.
        if (c.prefixedNames)
            return "DV_GR.GAPI                     :Gamma Ray\n";
        return c.gammaName ? "Gamma.GAPI                     :Gamma Ray\n"
                           : "MWD-GR.GAPI                     :Gamma Ray\n";
    }
    // Columns 32 to 37 become k = 0 to 5, so column 34 without a code of its own reads CUST3 and
    // CL3. The operator's prefix is not applied to these columns.
    if (column >= kFirstCustomLithologyColumn && column < kFirstCustomLithologyColumn + 6) {
        const int k = column - kFirstCustomLithologyColumn;
        const std::string& code = c.customLithologyCodes[static_cast<std::size_t>(k)];
        // A code goes into the line as it stands, without the upper-casing that custom data names
        // get.
        if (!code.empty())
            return code + FormatText(".perc                         :Lithology Cust  CL%d\n",
                                     k + 1);
        // The first custom lithology's line is one blank wider than the others'.
        return FormatText(k == 0 ? "CUST%d.perc                         :Lithology Cust  CL%d\n"
                                 : "CUST%d.perc                        :Lithology Cust  CL%d\n",
                          k + 1, k + 1);
    }
    // Columns 40 to 46 follow the order of the gas table, so column 43 is entry 3, IC4.
    // LasRowWriter writes its gas values in this same order.
    if (column >= kFirstGasColumn && column < kTotalGasColumn) {
        const GasCurveNames& names =
            kGasCurveLines[c.prefixedNames ? 1 : 0][column - kFirstGasColumn];
        // PPM is tested first, so it wins where percentUnit is set as well.
        if (c.ppm)
            return names.ppm;
        return c.percentUnit ? names.percent : names.units;
    }
    // The total keeps UNITS in all three variants, whatever unit the single gases are listed in.
    if (column == kTotalGasColumn) {
        if (c.prefixedNames)
            return "DV_TG.UNITS         :Total Gas or H.W.\n";
        return c.siteProfile == kTotalGasNameProfile ? "TOTALGAS.UNITS      :Total Gas or H.W.\n"
                                                     : "TOT.UNITS         :Total Gas or H.W.\n";
    }
    if (column == kHardnessColumn)
        return c.hardnessLabel ? "HARD.PERC         :Hardness HD \n"
                               : "CACO3.PERC        :Calcimeter HD\n";
    // What is left is 77 to 81. The name is upper-cased first because CustomDataCurveLine searches
    // for capitals: "h2s out" becomes "H2S OUT" and is listed in PPM.
    return CustomDataCurveLine(sys::UpperAscii(CustomDataName(c, column - kFirstCustomDataColumn)));
}

// The mnemonic of a curve line: what stands before its first point.
std::string_view Mnemonic(std::string_view line)
{
    // Without a point, find gives npos and min turns that into the whole line. The result is a
    // view into the caller's text and must not be used once that line changes.
    return line.substr(0, std::min(line.find('.'), line.size()));
}

// Gives the line the mnemonic's n-th use as its name ("ROP_2"), taking the room from the
// blanks before the colon so that the descriptions stay where they were.
std::string WithSuffix(const std::string& line, std::size_t mnemonicLength, int n)
{
    const std::string suffix = FormatText("_%d", n);
    // The suffix goes in before the point, so the unit behind it is untouched: ROP.ft/hr turns
    // into ROP_2.ft/hr.
    std::string renamed = line.substr(0, mnemonicLength) + suffix + line.substr(mnemonicLength);
    const std::size_t colon = renamed.find(':');
    if (colon == std::string::npos)
        return renamed;
    std::size_t blanks = 0;
    while (blanks < colon && renamed[colon - 1 - blanks] == ' ')
        ++blanks;
    // A colon that had blanks before it keeps at least one. "_2" needs two characters: with ten
    // blanks two go and the colon stays in place, with two blanks one goes and the colon moves
    // right by one, with none nothing is removed.
    const std::size_t removed = blanks > suffix.size() ? suffix.size() : (blanks > 0 ? blanks - 1 : 0);
    renamed.erase(colon - removed, removed);
    return renamed;
}

// Names that differ in ASCII case alone count as one. Custom lithology codes are where small
// letters can come in.
bool SameMnemonic(std::string_view a, std::string_view b)
{
    return sys::UpperAscii(a) == sys::UpperAscii(b);
}

} // namespace

// Works in place from front to back, and the first use of a name keeps it. Each line is compared
// with the earlier ones as already renamed, so the two plain ROP lines come out as ROP and ROP_2,
// and five unlabelled custom columns as CUST and CUST_2 to CUST_5. An empty list or a single line
// is left as it is.
void MakeMnemonicsUnique(std::vector<std::string>& lines)
{
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string base(Mnemonic(lines[i]));
        auto used = [&](std::string_view name) {
            for (std::size_t j = 0; j < i; ++j)
                if (SameMnemonic(Mnemonic(lines[j]), name))
                    return true;
            return false;
        };
        if (!used(base))
            continue;
        int n = 2;
        // Suffixes already taken are skipped: a custom column named ROP finds ROP and ROP_2 in use
        // and becomes ROP_3. The search ends because there are finitely many earlier lines to
        // clash with.
        while (used(base + FormatText("_%d", n)))
            ++n;
        lines[i] = WithSuffix(lines[i], base.size(), n);
    }
}

// Expects the name in capitals, since the search below is case-sensitive.
std::string CustomDataCurveLine(const std::string& upperCaseName)
{
    // Either text anywhere in the name decides the unit: H2S OUT is listed in PPM, CUST in UNITS.
    const bool ppm = upperCaseName.find("H2S") != std::string::npos ||
                     upperCaseName.find("PPM") != std::string::npos;
    return upperCaseName +
           (ppm ? ".PPM          :Custom Data\n" : ".UNITS          :Custom Data\n");
}

namespace {

// "~A" opens the data section of a LAS file. The text is the same whatever gas unit, gamma name or
// hardness label is chosen; those choices change the curve lines alone. It ends in blanks because
// the custom data names are appended straight after it.
constexpr const char* kPlainHeading =
    "~A MD      TVD      DEV       AZM     VS    ROP/MF    ROP/FH    10FT      5FT      GR  ANH  "
    "CHT   LS   DOL  SS  SLT   CG   SH   CO  SALT GR  GW   QW   CW   BEN  RSH OSH  GSH  CS  CHK  "
    "VOL  CL1   CL2  CL3  CL4  CL5  CL6 CMT  CON  C1       C2        C3      IC4     NC4    IC5    "
    "NC5    TOT     CO2  POR  FLU  FQ  CUT  FLARE  WTOUT  WTIN  GAIN   FLOW    0142    DXC    HD    "
    "TEMP    LAG      SG      WR      BR        CR     COIN   TOTRPM    WOB   DIAM  SL   CTSZ  CPSI  "
    "  MSE     QC   ECD   ";

// The same columns in the same order as the plain heading. The custom lithologies CL1 to CL6 stay
// without the prefix, as they do in the curve lines.
constexpr const char* kPrefixedHeading =
    "~A MD      TVD      DEV       AZM     VS    ROP/MF    ROP/FH    10FT      5FT      GR DV_ANH "
    "DV_CHT DV_LS DV_DOL DV_SS DV_SLT DV_CG DV_SH DV_CO DV_SALT DV_GR DV_GW DV_QW DV_CW DV_BEN "
    "DV_RSH DV_OSH DV_GSH DV_CSDV_CHK DV_VOL  CL1   CL2  CL3  CL4  CL5  CL6 CMT  CON  DV_C1    "
    "DV_C2     DV_C3   DV_IC4  DV_NC4 DV_IC5 DV_NC5   DV_TOT   CO2  POR  FLU  FQ  CUT  FLARE   "
    "WTOUT  WTIN  GAIN   FLOW    0142    DXC    HD    TEMP    LAG      SG      WR      BR        CR"
    "     COIN    TOTRPM    WOB     DIAM  SL   CTSZ  CPSI     MSE     QC   ECD ";

} // namespace

// Element column - 1 of the result is the line of that column, and each line brings its own line
// break.
std::vector<std::string> LasCurveLines(const LasCurveChoices& choices)
{
    std::vector<std::string> lines;
    lines.reserve(kLasColumns);
    for (int column = 1; column <= kLasColumns; ++column) {
        const FixedCurveLine& fixed = kFixedCurveLines[column - 1];
        // A fixed line without a prefixed form serves both namings: under the operator's names
        // column 6 becomes DV_ROP while column 1 stays DEPTH.
        if (fixed.plain == nullptr)
            lines.push_back(ChosenCurveLine(choices, column));
        else
            lines.emplace_back(choices.prefixedNames && fixed.prefixed ? fixed.prefixed
                                                                        : fixed.plain);
    }
    // This must wait until the last line is in, because the custom names at the end can repeat one
    // from far above.
    MakeMnemonicsUnique(lines);
    return lines;
}

// The five custom names are added in their own case and without the suffixes of
// MakeMnemonicsUnique, so a heading name can differ from the mnemonic of its curve line.
std::string LasHeadingLine(const LasCurveChoices& choices)
{
    std::string line = choices.prefixedNames ? kPrefixedHeading : kPlainHeading;
    for (int k = 0; k < 5; ++k) {
        line += CustomDataName(choices, k);
        // The first two names are followed by three blanks and the last three by four. Names are
        // not padded, so a long one pushes those after it to the right.
        if (k >= 2)
            line += ' ';
        line += "   ";
    }
    return line + "\n";
}

} // namespace las_export
