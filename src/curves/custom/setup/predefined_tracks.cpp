// The 39 ready-made track types as one table: each row is the grid, scale, title and curves one
// type loads into a track entry, and the controls it locks in the setup dialog.
#include "curves/custom/setup/PredefinedTracks.h"

#include <array>
#include <optional>
#include <span>

#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "platform/gfx/Color.h"
#include "wellfile/records/FixedText.h"

namespace predefined_track {
namespace {

constexpr gfx::Color kRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kBlue = gfx::Rgb(0, 0, 255);
constexpr gfx::Color kGreen = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kBlack = gfx::Rgb(0, 0, 0);
constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);
constexpr gfx::Color kYellow = gfx::Rgb(255, 255, 0);
constexpr gfx::Color kLightGrey = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kViolet = gfx::Rgb(128, 0, 255);
// Palette entry 0: drawn black, told apart from a chosen black by its high byte.
constexpr gfx::Color kPaletteBlack = 0x01000000;

// The lock sets are bit masks built on one another: this one goes into kFixedDrawing, which goes
// into kMassSpecLog, so a bit added here also reaches each row using either of those.
constexpr uint32_t kGridAndScale = kLockBlocks | kLockWidth | kLockMaximum | kLockMinimum;
constexpr uint32_t kFixedDrawing =
    kGridAndScale | kLockLogarithmic | kLockReverse | kLockFillBehind | kLockFillAll;
constexpr uint32_t kMassSpecLog = kFixedDrawing | kLockAllowOnHorz;
// Leaves the blocks, width and fill-behind controls open, while both scale ends are locked.
constexpr uint32_t kShowColumn = kLockMaximum | kLockMinimum | kLockLogarithmic | kLockReverse |
                                 kLockFillAll | kLockAllowOnHorz;
constexpr uint32_t kNoFillNoHorz = kLockFillAll | kLockAllowOnHorz;
// Differs from kGridAndScale in leaving the maximum open, and adds the fill-all and on-horizontal
// locks.
constexpr uint32_t kPartGrid =
    kLockBlocks | kLockWidth | kLockMinimum | kLockFillAll | kLockAllowOnHorz;

// A curve of a preset; a scale end not given is the preset's common one. Id 0 with no label
// only colours the slot.
struct PresetCurve {
    // A curve's slot in the entry is its position in the preset's list, not its id: RES 90 has id
    // 43 but is fourth in its list, so it lands in slot 3.
    uint16_t id;
    const char* label;
    gfx::Color colour;
    // Optional because 0 is a real scale end and could not also mean "not given". O2 in
    // kAtmospherics gives only its maximum, so it runs from the preset's 0.01 to its own 500000.
    std::optional<float> min = std::nullopt;
    std::optional<float> max = std::nullopt;
    int32_t dir = 1;
};

struct Preset {
    const char* title;
    int32_t blocks;
    int32_t width;
    bool isLog;
    // The common scale also goes to the slots no curve fills. AROMATICS gives its three curves 0
    // to 0.5, while slots 3 and up get the preset's 0 to 10.
    float min;
    float max;
    // A view, not a copy: the arrays it points at must live as long as the table, which the
    // namespace-scope lists here do. A list must not hold more curves than
    // CUSTOMTRACKENTRY::kCurves, as Load does not check; the longest, kThcC10, has eleven.
    std::span<const PresetCurve> curves;
    // Not stored in the track entry: Apply hands the locks back in its Outcome.
    uint32_t locks;
    // When false, the entry keeps the OL value it had before the type was chosen.
    bool clearsOl = true;
    bool chosenBlack = false;   // every curve black rather than palette black
    bool labelVertical = false;
    bool stacked = false;
    // Travels in the Outcome like the locks; Load writes nothing to the entry for it.
    bool fillAllChecked = false;
};

constexpr PresetCurve kDrilling[] = {
    {13, "TOTRPM", kRed, 0, 400}, {11, "WOB", kBlue, 0, 100}, {14, "PP", kGreen, 0, 5000},
    {15, "SPM", kMagenta, 0, 400}, {12, "TORQ", kBlack, 0, 10000}};
constexpr PresetCurve kCrat[] = {{27, "CH", kMagenta, 0, 3}};
constexpr PresetCurve kWetBal[] = {
    {25, "WRAT", kRed, 1, 100}, {26, "BRAT", kBlack, 1, 100}, {0, "", kMagenta}};
constexpr PresetCurve kXrf[] = {
    {235, "QFM", gfx::Rgb(236, 181, 51)}, {227, "TCLAYS", kLightGrey},
    {228, "CALC", gfx::Rgb(0, 255, 255)}, {229, "DOLO", gfx::Rgb(128, 128, 255)},
    {231, "PYR", kRed},                   {234, "HAL", kBlue},
    {237, "OTHERS", gfx::Rgb(0, 128, 0)}};
// The three porosities share -0.1 to 0.3 with direction 0, while PE has its own 0 to 10 with
// direction 1, so scale and direction stand on each curve and the preset's common scale stays 0 to
// 0.
constexpr PresetCurve kPorosity[] = {{33, "DPOR", kRed, -0.1f, 0.3f, 0},
                                     {34, "NPOR", kBlue, -0.1f, 0.3f, 0},
                                     {35, "CPPOR", kBlack, -0.1f, 0.3f, 0},
                                     {38, " PE ", kMagenta, 0, 10, 1}};
constexpr PresetCurve kResistivity[] = {{39, "RES 10", kRed},    {41, "RES 30", kBlue},
                                        {42, "RES 60", kBlack},  {43, "RES 90", kGreen},
                                        {44, "RES 120", kYellow}, {0, "", kMagenta}};
constexpr PresetCurve kPictures[] = {{77, "", kBlack}};
constexpr PresetCurve kPercentOfTotal[] = {
    {55, " C1/Tot ", kRed},     {56, " C2/Tot", kBlue},      {57, " C3/Tot ", kGreen},
    {58, " IC4/Tot ", kMagenta}, {59, " NC4/Tot ", kViolet}, {60, " IC5/Tot ", kGreen},
    {61, " NC5/Tot ", kRed}};
constexpr PresetCurve kDxc[] = {
    {11, " WOB ", kGreen, 0, 100}, {13, " TOTRPM ", kBlue, 0, 300}, {28, " DXC ", kRed, 0, 3}};
// The colour equals what Load already gives each slot, so this row matters for its id: without it
// slot 0 would keep Id 0.
constexpr PresetCurve kText[] = {{69, "", kPaletteBlack}};
constexpr PresetCurve kFluorescence[] = {{73, "", kPaletteBlack}};
constexpr PresetCurve kGas[] = {
    {1, "TG", kBlack, 0, 1000},    {2, "C1", kRed, 0, 500},      {3, "C2", kBlue, 0, 500},
    {4, "C3", kGreen, 0, 500},     {5, "IC4", kMagenta, 0, 250}, {6, "NC4", kViolet, 0, 250},
    {7, "IC5", kGreen, 0, 100},    {8, "NC5", kRed, 0, 100}};
constexpr PresetCurve kCut[] = {{74, "", kPaletteBlack}};
constexpr PresetCurve kShowPorosity[] = {{75, "", kPaletteBlack}};
constexpr PresetCurve kThcC5[] = {{91, "THC-Units", kRed}, {92, "C1-PPM", kBlue},
                                  {93, "C2-PPM", kBlack},  {94, "C3-PPM", kMagenta},
                                  {95, "C4-PPM", kGreen},  {96, "C5-PPM", kBlack}};
constexpr PresetCurve kC6C10[] = {{97, "C6", kRed},      {98, "C7", kBlue},   {99, "C8", kBlack},
                                  {100, "C9", kMagenta}, {101, "C10", kGreen}, {0, "", kBlack}};
constexpr PresetCurve kN2Co2[] = {{103, "N2", kRed},
                                  {102, "CO2", kBlue},
                                  {104, "BENZENE", kBlack},
                                  {105, "TOLUENE", kMagenta},
                                  {147, "XYLENE", kGreen}};
constexpr PresetCurve kNormalised[] = {{133, "Norm-C1 ", kRed, 0, 100},
                                       {134, "Norm-C4", kGreen, 0, 100},
                                       {135, "Norm-C7", kBlack, 0, 100},
                                       {136, "Norm-Ben_Tol", kMagenta, 0, 100}};
constexpr PresetCurve kParaffins[] = {{123, "PARA %", kGreen, 0, 100},
                                      {122, " NAPH %", kBlue, 0, 100},
                                      {121, "AROM %", kRed, 0, 100}};
constexpr PresetCurve kSulphurs[] = {{117, " SUL 1 ", kRed, 0, 1000},
                                     {118, " SUL 2", kBlue, 0, 10},
                                     {119, " SUL 3 ", kMagenta, 0, 10},
                                     {120, " SUL 4", kBlack, 0, 10}};
constexpr PresetCurve kObm[] = {{107, "C4 OBM", kRed},        {108, "C5 OBM", kBlue},
                                {109, "C6 OBM", kBlack},      {110, "C7 OBM", kMagenta},
                                {111, "C8 OBM", kPaletteBlack}, {112, "C9 OBM", kPaletteBlack}};
constexpr PresetCurve kPixler[] = {{113, "C1/C2", kRed, 1, 1000},
                                   {114, "C1/C3", kBlue, 1, 1000},
                                   {115, "C1/C4", kBlack, 1, 1000},
                                   {116, "C1/C5", kMagenta, 1, 1000}};
constexpr PresetCurve kFitWetBal[] = {{183, "WRAT", kRed, 1, 100}, {184, "BRAT", kBlack, 1, 100}};
constexpr PresetCurve kAromatics[] = {{104, "BENZENE", kRed, 0, 0.5f},
                                      {105, "TOLUENE", kBlue, 0, 0.5f},
                                      {147, "XYLENE", kBlack, 0, 0.5f, 0}};
// Only the maxima differ here; each minimum comes from the preset's 0.01.
constexpr PresetCurve kAtmospherics[] = {{103, " N2 ppm", kRed, std::nullopt, 100000},
                                         {126, " O2 ppm", kBlue, std::nullopt, 500000},
                                         {127, " AR ppm ", kBlack, std::nullopt, 50000},
                                         {128, " H2O ppm", kMagenta, std::nullopt, 50000}};
constexpr PresetCurve kTotalGas[] = {{153, " TOT GAS ", kRed, 0, 1000},
                                     {152, "  PERC GAS ", kBlue, 0, 1}};
constexpr PresetCurve kExtraction[] = {{129, " AIR 2", kRed}, {130, " AIR 1", kBlue}};
constexpr PresetCurve kHeavyLight[] = {{194, " R0 ", kRed, 0, 100000},
                                       {195, " R1 ", kBlue, 0, 100000},
                                       {196, " R2  ", kBlack, 0, 100000},
                                       {197, " R3 ", kMagenta, 0, 100000}};
// SOL 1 has its own 0 to 20; the other two take the preset's 0 to 1. The last row only gives slot
// 3 its colour.
constexpr PresetCurve kWaterSoluble[] = {{198, " SOL 1 ", kRed, 0, 20},
                                         {199, " SOL 2 ", kBlue},
                                         {200, " SOl 3  ", kBlack},
                                         {0, "", kMagenta}};
constexpr PresetCurve kInorganics[] = {{125, " HE ", kRed, 0, 100},
                                       {124, " HYD  ", kBlue, 0, 35000},
                                       {166, " CO2(calc2)   ", kBlack, 0, 5000},
                                       {0, "", kMagenta}};
// Uses the ids of kThcC5 and kC6C10 together, 91 to 101, but with its own labels and some other
// colours: C5 is black there and green here. A changed id has to be changed in both places.
constexpr PresetCurve kThcC10[] = {{91, "THC", kRed},     {92, "C1", kBlue},    {93, "C2", kBlack},
                                   {94, "C3", kMagenta},  {95, "C4", kGreen},   {96, "C5", kGreen},
                                   {97, "C6", kGreen},    {98, "C7", kBlue},    {99, "C8", kBlack},
                                   {100, "C9", kMagenta}, {101, "C10", kGreen}};

// A free track: nothing drawn yet, a 20 x 5 grid of twelve black curves scaled 0 to 100, and
// no longer stacked, or a mineral track chosen before would keep filling its bands.
constexpr Preset kFreeTrack{.title = "", .blocks = 20, .width = 5, .isLog = false, .min = 0,
                            .max = 100, .curves = {}, .locks = 0, .clearsOl = false,
                            .chosenBlack = true};

// By type; types without a row (0, 4, 18 to 21) load nothing here.
const std::array<std::optional<Preset>, kTypes> kPresets = [] {
    // Each element starts empty, and the index is the type number, the same one kListEntries uses.
    // Moving a row to another index therefore changes what a track type already stored in an entry
    // means.
    std::array<std::optional<Preset>, kTypes> p{};
    p[1] = Preset{.title = "DRILLING", .blocks = 20, .width = 6, .isLog = false, .min = 0,
                  .max = 0, .curves = kDrilling, .locks = 0, .clearsOl = false,
                  .chosenBlack = true};
    p[2] = Preset{"CH", 3, 10, false, 0, 0, kCrat, kLockLogarithmic | kLockFillAll, false};
    p[3] = Preset{" WET-BAL Ratio", 20, 6, true, 0, 0, kWetBal, kFixedDrawing, false};
    p[5] = Preset{.title = " XRF MINERALOGY ", .blocks = 25, .width = 5, .isLog = false,
                  .min = 0, .max = 100, .curves = kXrf,
                  .locks = kLockFillAll | kLockLogarithmic | kLockReverse | kLockFillBehind |
                           kLockMaximum | kLockMinimum,
                  .stacked = true, .fillAllChecked = true};
    p[6] = Preset{"POROSITY", 20, 8, false, 0, 0, kPorosity,
                  kLockLogarithmic | kLockFillBehind | kLockFillAll, false};
    // Logarithmic from 0.2 to 2000, which is four decades; a logarithmic scale needs both ends
    // above zero.
    p[7] = Preset{"Resistivity", 30, 5, true, 0.2f, 2000, kResistivity, kFixedDrawing, false};
    p[8] = Preset{" Pictures ", 10, 10, false, 0, 0, kPictures, kLockReverse | kLockFillAll};
    p[9] = Preset{"  % of Total ", 20, 6, false, 0, 100, kPercentOfTotal, 0};
    p[10] = Preset{" DXC ", 20, 6, false, 0, 100, kDxc, kLockAllowOnHorz};
    // This type and the next name no curves, so every slot keeps Id 0, an empty label and the 0 to
    // 100 scale.
    p[11] = Preset{" PERC LITH ", 10, 8, false, 0, 100, {}, kNoFillNoHorz};
    p[12] = Preset{"INTRP LITH", 10, 8, false, 0, 100, {}, kNoFillNoHorz};
    p[13] = Preset{" TEXT ", 20, 10, false, 0, 0, kText,
                   kLockMaximum | kLockMinimum | kLockLogarithmic | kLockFillBehind |
                       kLockFillAll};
    p[14] = Preset{.title = " FLU ", .blocks = 3, .width = 8, .isLog = false, .min = 0,
                   .max = 0, .curves = kFluorescence, .locks = kShowColumn,
                   .labelVertical = true};
    // Each of the eight gases brings its own scale, from 0 to 1000 for TG down to 0 to 100 for IC5
    // and NC5, so the common 0 to 0 reaches only the slots left over.
    p[15] = Preset{" GAS ", 25, 10, false, 0, 0, kGas, kLockReverse};
    p[16] = Preset{.title = " CUT ", .blocks = 3, .width = 8, .isLog = false, .min = 0,
                   .max = 0, .curves = kCut, .locks = kShowColumn, .labelVertical = true};
    p[17] = Preset{.title = " POR ", .blocks = 3, .width = 8, .isLog = false, .min = 0,
                   .max = 0, .curves = kShowPorosity, .locks = kShowColumn,
                   .labelVertical = true};
    // The scale 0.01 to 1000000 covers eight decades and is shared by all the curves, as none in
    // kThcC5 gives its own.
    p[22] = Preset{" THC C1-C5 ", 40, 5, true, 0.01f, 1000000, kThcC5, kMassSpecLog};
    p[23] = Preset{" C6-C10 PPM ", 40, 5, true, 0.01f, 1000000, kC6C10, kMassSpecLog};
    p[24] = Preset{" CO2 N2 BEN TOL ", 40, 5, true, 0.01f, 1000000, kN2Co2, kMassSpecLog};
    p[25] = Preset{"NORM C1 C4 C7  ", 20, 6, false, 0, 0, kNormalised, kNoFillNoHorz};
    p[26] = Preset{"PAR NAPH AROM", 20, 6, false, 0, 0, kParaffins, kNoFillNoHorz};
    p[27] = Preset{" SULFERS ", 20, 6, false, 0, 0, kSulphurs, kNoFillNoHorz};
    p[28] = Preset{" C4-C9 OBM ", 40, 5, true, 0.01f, 1000000, kObm, kMassSpecLog};
    p[29] = Preset{" FIT PIXLER ", 30, 4, true, 0, 0, kPixler, kMassSpecLog, false};
    p[30] = Preset{"FIT BAL-WH Ratio", 20, 6, true, 0, 0, kFitWetBal, kMassSpecLog, false};
    p[31] = Preset{" AROMATICS ", 20, 6, false, 0, 10, kAromatics, kNoFillNoHorz};
    p[32] = Preset{" ATMOSPHERICS ", 20, 6, false, 0.01f, 5000, kAtmospherics, kNoFillNoHorz};
    p[33] = Preset{" FIT TOT, GAS %GAS ", 20, 6, false, 0, 100, kTotalGas, kPartGrid};
    p[34] = Preset{"Extraction ", 10, 6, false, 0, 1, kExtraction, kNoFillNoHorz};
    p[35] = Preset{"H/L Ratios /10 ", 30, 6, false, 0, 1, kHeavyLight, kNoFillNoHorz};
    p[36] = Preset{"Water Sol Ratios ", 20, 6, false, 0, 1, kWaterSoluble, kPartGrid};
    p[37] = Preset{"Inorganics ", 20, 6, false, 0, 1, kInorganics, kNoFillNoHorz};
    p[38] = Preset{" THC C1-C10 ", 50, 5, true, 0.01f, 1000000, kThcC10, kMassSpecLog};
    return p;
}();

// The list texts are separate from the preset titles: type 2 is listed as CRAT but titles its
// track CH. The list must have one text for each of the kTypes types, as a missing one would be a
// null pointer that ListEntry turns into a string_view, which is undefined.
constexpr std::array<const char*, kTypes> kListEntries = {
    "NONE",          "DRILLING",          "CRAT",
    "WET-BAL RATIO", "RESERVE",           "XRF MINEROLOGY",
    "POROSITY",      "RESISTIVITY",       "PICTURES",
    "% OF TOTAL GAS", "RESERVE",          "PERC LITH",
    "INTERPRETED LITH", "TEXT ",          "FLU ",
    "GAS ",          "CUT",               "POR",
    "RESERVE",       "RESERVE",           "RESERVE",
    "RESERVE",       "MS-1 THC-C5",       "MS-2 C6-C10",
    "MS-3 N2 CO2 ",  "MS-4 NORM C1,C4, Ben/Tol", "MS-5 P_N_A",
    "MS-6 SULFERS",  "MS-7 OBM",          "MS-8 PIXLER",
    "MS-9 WET-BAL",  "MS-10 AROMATICS",   "MS-11 ATMOSPHERICS",
    "MS-12 TOT GAS %GAS", "MS-13 EXTRACT", "MS-14 H/L RATIO'S",
    "MS-15 H2O SOL RATIO'S", "MS-16 INORGANICS", "MS-17 THC, C1-C10",
};

// Works in two passes: first every slot gets the preset's common values, then the listed curves
// overwrite the slots from 0 up. For ATMOSPHERICS slot 1 ends as id 126 scaled 0.01 to 500000,
// while slot 4 stays Id 0 at 0.01 to 5000. The track type is left to Apply.
void Load(CUSTOMTRACKENTRY& entry, const Preset& preset)
{
    // Resets all the slots, not just those the preset fills: going from THC C1-C10 to CH would
    // otherwise leave ten of the eleven old curves in place.
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        entry.dir[c] = 1;
        entry.color[c] = preset.chosenBlack ? kBlack : kPaletteBlack;
        entry.penWidth[c] = 2;
        entry.reserved308[c] = 1;
        entry.Min[c] = preset.min;
        entry.Max[c] = preset.max;
        entry.Id[c] = 0;
        entry.fillBehind[c] = 0;
        SetFixedText(entry.label[c], "");
    }
    entry.isLog = preset.isLog ? 1 : 0;
    entry.blks = preset.blocks;
    entry.wd = preset.width;
    entry.mudWeight = 0;
    entry.labelVertical = preset.labelVertical ? 1 : 0;
    entry.stacked = preset.stacked ? 1 : 0;
    if (preset.clearsOl)
        entry.OL = 0;
    int c = 0;
    // The slot index advances with the list and is not compared with kCurves, so the list length
    // is the only bound on these writes.
    for (const PresetCurve& curve : preset.curves) {
        entry.Id[c] = curve.id;
        SetFixedText(entry.label[c], curve.label);
        entry.color[c] = curve.colour;
        entry.Min[c] = curve.min.value_or(preset.min);
        entry.Max[c] = curve.max.value_or(preset.max);
        entry.dir[c] = curve.dir;
        ++c;
    }
    SetFixedText(entry.title, preset.title);
}

} // namespace

// The view points at a string literal and stays valid for the whole run. A type outside 0 to
// kTypes - 1 gives an empty view.
std::string_view ListEntry(int type)
{
    if (type < 0 || type >= kTypes)
        return {};
    return kListEntries[static_cast<std::size_t>(type)];
}

// Changes the entry and reports to the caller what was loaded and which controls to lock. A type
// out of range leaves the entry untouched and returns a default Outcome.
Outcome Apply(CUSTOMTRACKENTRY& entry, int type)
{
    if (type < 0 || type >= kTypes)
        return {};
    // Stored before anything is looked up, so a type without a row, such as 18, still changes the
    // track's type while its grid, curves and title stay as they were.
    entry.trackType = type;
    Outcome outcome;
    // The table has no row for this type, so it needs its own branch to reset the entry. The free
    // track locks nothing, hence no locks are set in the outcome.
    if (type == kNone) {
        Load(entry, kFreeTrack);
        outcome.loaded = true;
        return outcome;
    }
    // Reported through its own flag, with loaded left unset; apart from the type number the entry
    // keeps its contents.
    if (type == kPixlerReserve) {
        outcome.pixlerUnavailable = true;
        return outcome;
    }
    const std::optional<Preset>& preset = kPresets[static_cast<std::size_t>(type)];
    if (!preset)
        return outcome;
    Load(entry, *preset);
    outcome.loaded = true;
    // A logarithmic preset locks that control even if its row leaves the bit out. The present
    // logarithmic rows already carry it through kFixedDrawing or kMassSpecLog, so this matters for
    // rows added later.
    outcome.locks = preset->locks | (preset->isLog ? kLockLogarithmic : 0u);
    outcome.fillAllChecked = preset->fillAllChecked;
    return outcome;
}

} // namespace predefined_track
