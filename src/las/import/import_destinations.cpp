// The destination lists of the import dialog, with the names that differ by site profile and
// option.
#include <array>

#include "las/import/ImportDestinations.h"

namespace {

// Position is meaning here: the dialog takes a list index plus 1 as the slot, so "Gamma" is slot 1
// and "Caliper" slot 14. The reserve entries keep slots 6 and 9 occupied; dropping one would move
// each later curve to a different slot.
constexpr std::array<std::string_view, 14> kElogNames = {
    "Gamma", "Density Porosity", "Neutron Porosity", "Cross Plot Porosity", "Sonic", "RESERVE",
    "PE", "Resistivity 10", "RESERVE ", "Resistivity 30", "Resistivity 60", "Resistivity 90",
    "Resistivity 120", "Caliper"};

// Slots 1 to 14 and 17 to 25: the same name everywhere.
constexpr std::array<std::string_view, 14> kGasAndSurveyNames = {
    "ROP", "TOTGAS", "C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5", "CO2", "TVD", "AZM", "INCL",
    "VERT SECT"};
// Appended after the two entries for slots 15 and 16, so the first name lands on slot 17 and the
// last on slot 25.
constexpr std::array<std::string_view, 9> kDrillingNames = {
    "STANDPIPE PSI", "DOG LEG", "WOB", "TORQUE", "RPM", "SPM", "CASING PSI", "FLOW",
    "Mud Temp Out"};

// Slots 34 to 48 under site profile 110.
constexpr std::array<std::string_view, 15> kVariantNames = {
    "VAR_NC6", "VAR_BEN", "VAR_NC7", "VAR_TOL", "VAR_NC8", "VAR_N2", "VAR_MCH",
    "VAR_IC4 / VAR_NC4", "VAR_IC5 / VAR_NC5", "VAR_NC7 / VAR_MCH", "VAR_TOL/VAR_NC7",
    "VAR_BEN / VAR_NC6", "VAR_BEN+VAR_TOL / VAR_NC6+VAR_NC7", "FLUOROMETRY ", "DIFF PRESSURE "};

// Slots 34 to 65 with either analysis option.
constexpr std::array<std::string_view, 32> kMassSpecChannelNames = {
    "MS C1", "MS C2 ", "MS C3", "MS C4", "MS C5", "MS C6", "MS C7", "MS C8", "MS C9", "MS C10",
    "MS CO2", "MS N2", "MS Benzene", "MS Toluene", "MS C3 OBM", "MS C4 OBM", "MS C5 OBM",
    "MS C6 OBM", "MS C7 OBM", "MS C8 OBM", "MS C9 OBM", "MS H2S", "MS SO", "MS SO2", "MS CS2",
    "MS Arom", "MS Naph", "MS Para", "MS Hydrogen", "MS Helium", "MS O2", "MS Argon"};

// Slots 34 to 65 otherwise: the custom data channels.
constexpr std::array<std::string_view, 32> kCustomDataNames = {
    "CDATA_1",  "CDATA_2",  "CDATA_3",  "CDATA_4",  "CDATA_5",  "CDATA_6",  "CDATA_7",
    "CDATA_8",  "CDATA_9",  "CDATA_10", "CDATA_11", "CDATA_12", "CDATA_13", "CDATA_14",
    "CDATA_15", "CDATA_16", "CDATA_17", "CDATA_18", "CDATA_19", "CDATA_20", "CDATA_21",
    "CDATA_22", "CDATA_23", "CDATA_24", "CDATA_25", "CDATA_26", "CDATA_27", "CDATA_28",
    "CDATA_29", "CDATA_30", "CDATA_31", "CDATA_32"};

// Slots 66 to 157, with either analysis option.
constexpr std::array<std::string_view, 92> kMassSpecNames = {
    "MS H2O", "MS Air_1", "MS Air_2", "MS C2calc", "MS RAW_NAPH", "MS NormC1", "MS NormC4",
    "MS NormC7", "MS NormBen_Tol", "MS Arom_cHex", "MS Ben_cHex", "MS NormHE", "MS NormH",
    "MS NormCO2", "MS NormCO2pp", "MS NormBen", "MS NormTol", "MS NormN2", "MS NormO2",
    "MS NormAr", "MS XYLENE", "MS HC", "MS PERM RATIO", "MS GO", "MS TL", "MS PERCENT GAS",
    "MS TOT GAS", "MS NC4", "MS NC4_C1", "MS NC6", "MS CC6", "MS MZ34", "MS ATM", "MS ATM_TOT",
    "MS ATM_NormTOT", "MS ACETIC ACID", "MS TotalArom", "MS CO2Raw", "MS CO2pp", "MS CO2calc2",
    "MS HCvsW", "MS Arom_Alk", "MS AA_nC4", "MS He_C1", "MS CO2_C1", "MS N2_ATM", "MS O2_ATM",
    "MS ARG_ATM", "MS C3_C1", "MS PIX 1", "MS PIX 2", "MS PIX 3", "MS PIX 4", "MS BEN_TOL",
    "MS SUL_HC", "MS C1_THC", "MS G_L", "MS BEN_C1", "MS TOL_NC7", "MS Wh_calc", "MS Bh_calc",
    "MS Ch_calc", "MS C3_C2", "MS C5_C1", "MS Ben_cC6", "MS Ben_nC6", "MS HC2_HC1", "MS HC3_HC1",
    "MS HC5_HC3", "MS HC7_HC3", "MS R0", "MS R1", "MS R2", "MS R3", "MS SOL 1", "MS SOL 2",
    "MS SOL 3", "MS ISOCHEM TEST", "MS AUX1", "MS AUX2", "MS_CYCC4 ", "MS_CYCC5 ", "MS_CYCC6 ",
    "MS_CYCC7 ", "MS_CYCC8", "MS_CYCC9", "MS_CYCC10 ", "MS_CUST", "MS_CUST2", "MS_CUST3 ",
    "MS_CUST4 ", "MS_CUST5 "};

// Slots 158 to 223, with the SRA/XRF option.
constexpr std::array<std::string_view, 66> kXrfNames = {
    "S1_SRA mg/g", "TMAX_SRA mg/g", "S3_SRA mg.g", "TOC_SRA mg/g", "HI_SRA mg/g", "OI_SRA mg/g",
    "PI_SRA mg/g", "S2_SRA mg/g", "S1_TOCX100_SRA mg/g", "QUARTZ_XRF wt%", "KSPAR_XRF wt%",
    "PLAG_XRF wt%", "TCLAYS_XRF wt%", "CALC_XRF wt%", "DOLO_XRF wt%", "SID_XRF wt%",
    "PYR_XRF wt%", "APAT_XRF wt%", "ANHY_XRF wt%", "HAL_XRF wt%", "QFM_XRF wt%", "CARB_XRF wt%",
    "OTHERS_XRF wt%", "BARITE_XRF wt%", "BRIT_I_XRF IDX", "SIO2_XRF %", "TIO2_XRF %",
    "AL203_XRF %", "FE203_XRF %", "MN0_XRF %", "MGO_XRF %", "CAO_XRF %", "NA2O_XRF %",
    "K2O_XRF %", "P2O5_XRF %", "SO3_XRF %", "CL_XRF %", "V_XRF ppm", "CR_XRF ppm", "CO_XRF ppm",
    "NI_XRF ppm", "CU_XRF ppm", "RESERVE_U ppm", "ZN_XRF ppm", "GA_XRF ppm", "AS_XRF ppm",
    "BR_XRF ppm", "RB_XRF ppm", "SR_FRX ppm", "Y_XRF ppm", "ZR_XRF ppm", "NB_XRF ppm",
    "MO_XRF ppm", "BA_XRF ppm", "HF_XRF ppm", "PB_XRF ppm", "TH_XRF ppm", "U_XRF ppm",
    "TOTAL_XRF_XRF %", "GR_XRF API", "MG_BY_FE_XRF", "K20_BY_AI203_XRF", "TH_BY_K20_XRF",
    "CUST_XRF", "CUST2_XRF", "CUST3_XRF"};

// Values compared with the installed site profile. A profile matches one of these at most, but the
// cuttings size can also come from the prefixed-names option, whatever the profile.
constexpr uint16_t kReservedCustomProfile = 136;   // slots 15 and 16 are reserved
constexpr uint16_t kSriChannelProfile = 23;        // slots 26 to 28 are SRI channels
constexpr uint16_t kCuttingsSizeProfile = 19;      // slot 27 is the cuttings size
constexpr uint16_t kVariantProfile = 110;          // slots 34 to 48 are the VAR channels
// The number of ordinary channel names the VAR table displaces. It is taken from the table so that
// VAR names plus the remaining channel names still fill the 32 slots from 34 to 65.
constexpr std::size_t kVariantSlotCount = kVariantNames.size();

// N is deduced, so tables of different lengths share this one helper. Only the views are copied;
// the text stays in the string literals, which last for the whole run.
template <std::size_t N>
void AppendNames(std::vector<std::string_view>& list,
                 const std::array<std::string_view, N>& names)
{
    list.insert(list.end(), names.begin(), names.end());
}

} // namespace

// The span refers to a constant table with static storage, so the caller may keep it.
std::span<const std::string_view> ElogDestinations() { return kElogNames; }

// Builds the list strictly in slot order, since an entry's index plus 1 is the slot its column
// number is stored under. Each choice between names adds the same number of entries, so profiles
// change captions but never shift a slot. Only whole blocks at the end are optional.
std::vector<std::string_view> MudlogDestinations(const MudlogListOptions& options)
{
    const uint16_t profile = options.siteProfile;
    // Either option brings in the mass-spectrometer names. With XRF alone they are still needed,
    // because the XRF block has to start at slot 158.
    const bool analysis = options.massSpectrometer || options.xrf;
    std::vector<std::string_view> list;
    AppendNames(list, kGasAndSurveyNames);
    const bool reserved = profile == kReservedCustomProfile;
    list.push_back(reserved ? "RESERVE" : "CUSTOM");
    list.push_back(reserved ? "RESERVE" : "CUSTOM2");
    AppendNames(list, kDrillingNames);
    const bool sri = profile == kSriChannelProfile;
    list.push_back(sri ? "SRI CH3" : "CUSTOM3");
    // Slot 27 is decided by the cuttings size first: under profile 23 with prefixed names it reads
    // "CUTTINGS SIZE", while slots 26 and 28 keep their SRI names.
    if (options.prefixedNames || profile == kCuttingsSizeProfile)
        list.push_back("CUTTINGS SIZE");
    else
        list.push_back(sri ? "SRI CH4" : "CUSTOM4");
    list.push_back(sri ? "SRI CH5" : "CUSTOM5");
    // Slots 29 to 33. The three reserves must stay in the list so that the channels after them
    // begin at slot 34.
    list.insert(list.end(), {"MSE", "RESERVE", "RESERVE", "RESERVE", "MS THC"});

    const auto& channels = analysis ? kMassSpecChannelNames : kCustomDataNames;
    if (profile == kVariantProfile) {
        AppendNames(list, kVariantNames);
        // Skips the first 15 names, which the VAR channels replaced, so slot 49 is "CDATA_16" or
        // "MS C4 OBM", just as under any other profile.
        list.insert(list.end(), channels.begin() + kVariantSlotCount, channels.end());
    } else {
        AppendNames(list, channels);
    }
    if (analysis)
        AppendNames(list, kMassSpecNames);
    // The list now ends at slot 223; it ends at 157 with the mass spectrometer alone and at 65
    // with neither option.
    if (options.xrf)
        AppendNames(list, kXrfNames);
    return list;
}
