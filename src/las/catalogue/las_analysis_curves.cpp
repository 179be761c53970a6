// The catalogue's XRF, mass-spectrometer and resistivity curves 93 to 167, which no preset
// changes.
#include <algorithm>
#include <iterator>

#include "las/catalogue/LasCatalogue.h"

namespace las_catalogue {
namespace {

// Turns a curve index into its catalogue line and column title, or into nothing when the index
// lies outside the analysis ranges. AnalysisCatalogueLine tests four ranges in turn: fixed XRF
// rows, XRF name slots, fixed mass-spectrometer rows and mass-spectrometer name slots. A fixed row
// is found by its position in a table, so the order of the rows is what ties a text to its curve.
// A slot takes its text from the caller's custom names, and its title is cut from that same text.
struct AnalysisRow {
    // Stored without a line break; RowLine adds it.
    const char* line = nullptr;
    // The blanks around the word are part of the title and are passed on untouched, so editing
    // them changes the heading's width.
    const char* title = nullptr;
};

// Indexes 93 to 107.
constexpr AnalysisRow kXrfRows[] = {
    {"TCLAYS_XRF.%                        : TCLAYS_XRF   {F}", "  TCLAYS    "}, // 93
    {"CALC_XRF.%                        : CALC_XRF   {F}", "CALC     "}, // 94
    {"DOLO_XRF.%                        : DOLO_XRF   {F}", "DOLO     "}, // 95
    {"SID_XRF.%                        : SID_XRF   {F}", "SID    "}, // 96
    {"PYR_XRF.%                        : PYR_XRF   {F}", "PYR      "}, // 97
    {"APAT_XRF.%                        : APAT_XRF   {F}", "APAT   "}, // 98
    {"ANHY_XRF.%                        : ANHY_XRF   {F}", "ANHY    "}, // 99
    {"HALI_XRF.%                        : HALI_XRF   {F}", "HAL     "}, // 100
    {"QFM_XRF.%                        : QFM_XRF   {F}", "QFM      "}, // 101
    {"CARB_XRF.%                        : CARB_XRF   {F}", "CARB    "}, // 102
    {"OTHERS_XRF.%                        : OTHERS_XRF   {F}", "OTHRS     "}, // 103
    {"BA_XRF.%                        :BA _XRF   {F}", "BA      "}, // 104
    {"GR_XRF.%                        :GR _XRF   {F}", "GR      "}, // 105
    {"QUARTZ_XRF.%                        : QUARTZ_XRF{F}", " QTZ    "}, // 106
    {"TH_BY_K_XRF.%                        :TH_BY_K2O__XRF   {F}", "THK2O    "}, // 107
};

// Indexes 111 to 163.
constexpr AnalysisRow kMassSpecRows[] = {
    {"MS_THC.units                        :MAS SPEC THC   {F}", "MSTHC    "}, // 111
    {"MS_C1.ppm                        :MAS SPEC C1   {F}", " MSC1     "}, // 112
    {"MS_C2.ppm                        :MAS SPEC C2   {F}", "MSC2      "}, // 113
    {"MS_C3.ppm                       :MAS SPEC C3   {F}", "MSC3     "}, // 114
    {"MS_C4.ppm                        :MAS SPEC C4   {F}", "MSC4     "}, // 115
    {"MS_C5.ppm                        :MAS SPEC C5  {F}", "MSC5     "}, // 116
    {"MS_C6.ppm                        :MAS SPEC C6   {F}", "MSC6     "}, // 117
    {"MS_C7.ppm                        :MAS SPEC C7   {F}", "MSC7      "}, // 118
    {"MS_C8.ppm                        :MAS SPEC C8  {F}", "MSC8    "}, // 119
    {"MS_C9.ppm                        :MAS SPEC C9  {F}", "MSC9     "}, // 120
    {"MS_C10.ppm                        :MAS SPEC C10  {F}", "MSC10    "}, // 121
    {"MS_HE.ppm                        :MAS SPEC Helium  {F}", "MS_HE   "}, // 122
    {"MS_H.ppm                        :MAS SPEC Hydrogen  {F}", "MS_H     "}, // 123
    {"MS_CO2.ppm                        :MAS SPEC CO2  {F}", "MSCO2    "}, // 124
    {"MS_N2.ppm                        :MAS SPEC Nitrogen  {F}", "MSN2       "}, // 125
    {"MS_BEN.ppm                        :MAS SPEC BENZINE  {F}", "MSBEN     "}, // 126
    {"MS_TOL.ppm                        :MAS SPEC TOLUENE  {F}", "MSTOL   "}, // 127
    {"MS_C3OBM.ppm                        :MAS SPEC C3OBM  {F}", "MSC3OB   "}, // 128
    {"MS_C4OBM.ppm                        :MAS SPEC C4OBM  {F}", "MSC4OB    "}, // 129
    {"MS_C5OBM.ppm                        :MAS SPEC C5OBM  {F}", "MSC5OB   "}, // 130
    {"MS_C6OBM.ppm                        :MAS SPEC C6OBM  {F}", "MSC6OB    "}, // 131
    {"MS_C7OBM.ppm                        :MAS SPEC C7OBM  {F}", "MSC7OB   "}, // 132
    {"MS_C8OBM.ppm                        :MAS SPEC C8OBM  {F}", "MSC8OB   "}, // 133
    {"MS_C9OBM.ppm                        :MAS SPEC C9OBM  {F}", "MSC9OB   "}, // 134
    {"MS_SO.ppm                        :MAS SPEC SO  {F}", "MSSO    "}, // 135
    {"MS_SO2.ppm                        :MAS SPEC SO2  {F}", "MSSO2    "}, // 136
    {"MS_CS2.ppm                        :MAS SPEC CS2  {F}", "MSCS2    "}, // 137
    {"MS_H2S.ppm                        :MAS SPEC H2S  {F}", "MSH2S   "}, // 138
    {"MS_XYL.ppm                        :MAS SPEC XYLENE  {F}", "MSXYL   "}, // 139
    {"LLS.OHM                         :Shallow Res {F}", "LLS      "}, // 140
    {"LLD.OHM                         :Deep Res {F}", "LLD    "}, // 141
    {"MS_AROM.ppm                        :MAS SPEC Aromatics  {F}", "MSAROM   "}, // 142
    {"MS_CYC4.ppm                        :MAS SPEC Cyclic C4  {F}", "MSCYCC4   "}, // 143
    {"MS_CYC5.ppm                        :MAS SPEC Cyclic C5  {F}", "MSCYCC5   "}, // 144
    {"MS_CYC6.ppm                        :MAS SPEC Cyclic C6  {F}", "MSCYCC6   "}, // 145
    {"MS_CYC7.ppm                        :MAS SPEC Cyclic C7  {F}", "MSCYCC7   "}, // 146
    {"MS_CYC8.ppm                        :MAS SPEC Cyclic C8  {F}", "MSCYCC8   "}, // 147
    {"MS_CYC9.ppm                        :MAS SPEC Cyclic C9  {F}", "MSCYCC9   "}, // 148
    {"MS_CYC10.ppm                        :MAS SPEC Cyclic C10  {F}", "MSCYCC10   "}, // 149
    {"MS_NC4.ppm                        :MAS SPEC NC4  {F}", "MSNC4   "}, // 150
    {"MS_NC5.ppm                        :MAS SPEC NC5  {F}", "MSNC5   "}, // 151
    {"MS_PARA.ppm                        :MAS SPEC PARAFFIN  {F}", "MSPARA   "}, // 152
    {"MS_R0.ppm                        :MAS SPEC  R0 {F}", "MSRO   "}, // 153
    {"MS_R1.ppm                        :MAS SPEC  R1 {F}", "MSR1    "}, // 154
    {"MS_R2.ppm                        :MAS SPEC  R2 {F}", "MSR2    "}, // 155
    {"MS_R3.ppm                        :MAS SPEC R3  {F}", "MSR3    "}, // 156
    {"MS_BEN_BY_TOL.ppm                        :MAS SPEC BENZ_BY_TOL  {F}", "MSBEN_BY_TOL   "}, // 157
    {"MS_BEN_BY_NC6.ppm                        :MAS SPEC BEN_BY_NC6  {F}", "MSBEN_BY_NC6   "}, // 158
    {"MS_H2O.ppm                        :MAS SPEC H2)  {F}", "MSH2O     "}, // 159
    {"MS_CO2PP.ppm                        :MAS SPEC CO2PP  {F}", "MSCO2PP    "}, // 160
    {"MS_O2.ppm                        :MAS SPEC O2  {F}", "MSO2     "}, // 161
    {"MS_ARGON.ppm                        :MAS SPEC Argon  {F}", "MSARGON    "}, // 162
    {"MS_TOT_AROM.ppm                        :MAS SPEC  Total Aromatics {F}", "MSTAROM   "}, // 163
};

// Also one past the last fixed XRF row: the table ends at 107, and 108 to 110 are name slots.
constexpr int kFirstXrfSlotIndex = 108;
// Inclusive, unlike the two bounds that end the fixed rows; 111 already belongs to the
// mass-spectrometer table.
constexpr int kLastXrfSlotIndex = 110;
// One past the last fixed mass-spectrometer row, 163; from here to kLastIndex the names come from
// slots.
constexpr int kFirstMassSpecSlotIndex = 164;
// Custom column name slots 5-7 serve the XRF extras, 8-11 the mass-spectrometer extras.
constexpr int kFirstXrfSlot = 5;
// Added to the distance from 164, so index 166 reads slot 166 - 164 + 8 = 10.
constexpr int kFirstMassSpecSlot = 8;

// 93 + 15 rows = 108. A row added or dropped stops the build, but two rows that change places do
// not, and each would then appear under the other's index.
static_assert(kFirstXrfIndex + static_cast<int>(std::size(kXrfRows)) == kFirstXrfSlotIndex);
// 111 + 53 rows = 164, with the same limit: the count is checked, not the order.
static_assert(kFirstMassSpecIndex + static_cast<int>(std::size(kMassSpecRows)) ==
              kFirstMassSpecSlotIndex);

// Supplies the line break that the table texts lack; the title goes out as stored.
LasCatalogueLine RowLine(const AnalysisRow& row)
{
    return {std::string(row.line) + "\n", row.title};
}

// The slot's text becomes the line unchanged. Unlike RowLine this adds no line break, so the line
// ends with one only if the name already carries it.
LasCatalogueLine SlotLine(const std::string& slot, std::string_view blanks)
{
    return {slot, CustomSlotTitle(slot, blanks)};
}

} // namespace

// Takes at most the first four bytes of the name and puts the blanks behind them. With two blanks
// "GAMMA" becomes "GAMM  " and "K" becomes "K  ", so short names give narrower titles; an empty
// name gives the blanks alone.
std::string CustomSlotTitle(const std::string& slot, std::string_view blanks)
{
    return slot.substr(0, std::min<std::size_t>(4, slot.size())) + std::string(blanks);
}

// Each range test also bounds the subtraction that follows it, so the tables are never read
// outside their rows. The names are read at slots 5 to 11, so the caller's set must reach that
// far.
std::optional<LasCatalogueLine> AnalysisCatalogueLine(const LasCustomColumnNames& names,
                                                      int index)
{
    // Index 95 gives row 95 - 93 = 2, the DOLO row.
    if (index >= kFirstXrfIndex && index < kFirstXrfSlotIndex)
        return RowLine(kXrfRows[index - kFirstXrfIndex]);
    // Index 109 gives slot 109 - 108 + 5 = 6. The XRF slots get two blanks after the title, the
    // mass-spectrometer slots three.
    if (index >= kFirstXrfSlotIndex && index <= kLastXrfSlotIndex)
        return SlotLine(names[static_cast<std::size_t>(index - kFirstXrfSlotIndex + kFirstXrfSlot)],
                        "  ");
    // Index 140 gives row 140 - 111 = 29, the LLS row: the two resistivities sit among the
    // mass-spectrometer rows and are found in the same way.
    if (index >= kFirstMassSpecIndex && index < kFirstMassSpecSlotIndex)
        return RowLine(kMassSpecRows[index - kFirstMassSpecIndex]);
    // Index 167 gives slot 167 - 164 + 8 = 11, the last one used here.
    if (index >= kFirstMassSpecSlotIndex && index <= kLastIndex)
        return SlotLine(
            names[static_cast<std::size_t>(index - kFirstMassSpecSlotIndex + kFirstMassSpecSlot)],
            "   ");
    // Indexes below 93 or above kLastIndex have no line here, which is a normal answer and not an
    // error.
    return std::nullopt;
}

} // namespace las_catalogue
