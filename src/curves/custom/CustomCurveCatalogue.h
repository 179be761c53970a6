#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The custom curve catalogue: every quantity a custom-track curve can show, by its curve id (the
// id a track entry stores, and its place in the setup dialog's "Data" list), with the text it is
// listed under and where its values come from. Ids never move; the window's switches only
// shorten the list at its end and change list texts.
namespace custom_curve {

inline constexpr int kIds = 281;
// Ids from here on are listed only with the mass-spectrometer or the XRF switch on.
inline constexpr uint16_t kFirstMassSpecListed = 124;
// Ids from here on read the XRF records, listed only with the XRF switch on.
inline constexpr uint16_t kFirstXrf = 216;

// Where the points' values come from. Fields are byte offsets into the records.
enum class Source : uint8_t {
    None,        // writes nothing
    Record,      // depth-record field a on the points of the feet the record covers
    RecordPair,  // depth-record field a for the odd foot above the depth, b for the foot at it
    RecordWord,  // 16-bit depth-record field a, as Record
    RecordRatio, // depth-record a / b, as Record, only when b > 0
    Gas,         // gas reading a with its 1 % test response b, as Record
    Ext,         // extended-record field a, one point per record
    Curve,       // e-log curve value a, one point per foot
    Fit,         // mass-spectrometer field a, one point per record
    Xrf,         // XRF field a, one point per record
    Derived,     // worked out from several fields (Derived)
};

// Values worked out from several fields or with a rule of their own.
enum class Derived : uint8_t {
    None,
    OilIndicator, // C1 / (C3 .. NC5)
    WetnessRatio,
    BalanceRatio,
    CharacterRatio,
    PixlerRatio, // param: the Pixler selector 1 .. 4
    GasShare,    // param: 0 C1 .. 6 NC5, in percent of C1 .. NC5
    SpecificGravity,
    MudWeightOut,
    MudWeightIn,
    NormalisedTotalGas,
    DepthOfCut,
    DExponent,
    Ecd,
    DifferentialPressure,
    HaworthClass, // param: the Haworth selector 1 .. 7
    TotalRpm,
    PumpedGallons,
    RopMinutesPerFoot,
    RopFeetPerHour,
    LightToHeavier,    // C1 / (C2 .. NC5)
    TotalToComponents, // total gas / (C1 .. NC5)
    AromaticRatio,     // (a + b) / (c + d) of the site's variable channels
    OxidePercent,
};

// Which points a source writes, besides its own records.
enum class Limit : uint8_t {
    None,
    AfterStart,   // extended record deeper than the file start
    DvxStart,     // extended record deeper than the .dvx start + 50
    CurveStart,   // curve record within the curves and deeper than the file start
    CurveStart50, // as CurveStart, deeper than the file start + 50
    CurveEnd,     // only the curves' end stops the points
    FitW1,        // mass-spectrometer record from the FIT start to the FIT end depth
    FitW2,        // from the file start to the current depth
    FitW3,        // from the file start to the FIT end depth
};

// What is done with a value after it is read, and exceptions to a source's points.
enum Flag : uint16_t {
    kReduced = 1 << 0,            // less the curve's scale minimum
    kClipped = 1 << 1,            // a reading outside 0 .. 1,000,000 counts as 0
    kUScaled = 1 << 2,            // x 0.01 when the curve's label holds a U
    kPercentThousandths = 1 << 3, // x 0.001 when the label holds %, else U-scaled
    kPpmScaled = 1 << 4,          // x 10,000 when the label holds PPM
    kWobLimit = 1 << 5,           // a result outside 0 .. 500 becomes 0
    kPressureLimit = 1 << 6,      // readings of 20,000 or more are skipped
    kMassSpecOff = 1 << 7,        // only while the mass-spectrometer switch is off
    kCurveUnshifted = 1 << 8,     // the value's curve record is taken without the depth shift
    kUsualOutsideWindow = 1 << 9, // outside its window the usual rule serves the point
    kWhole = 1 << 10,             // truncated to a whole number
};

struct Rule {
    Source source = Source::None;
    Derived derived = Derived::None;
    Limit limit = Limit::None;
    uint16_t flags = 0;
    uint16_t a = 0;
    uint16_t b = 0;
    uint16_t c = 0;
    uint16_t d = 0;
    uint8_t param = 0;

    constexpr bool Writes() const { return source != Source::None; }
    constexpr bool Has(Flag flag) const { return (flags & flag) != 0; }
};

// A list text of its own under one site profile.
struct ProfileText {
    uint16_t profile = 0;
    std::string_view text;
};

// A window setting with a list text of its own.
enum class TextOption : uint8_t { None, Hardness, MemoDescriptions, OperatorPreset };

struct ListText {
    std::string_view text;       // the usual text
    std::string_view massSpec{}; // with the mass-spectrometer switch on
    ProfileText profile{};       // before the switch, in this order
    ProfileText secondProfile{};
    TextOption option = TextOption::None; // before everything else
    std::string_view optionText{};
};

// One id: its list text and its rules. The site-profile and mass-spectrometer rules stand in
// for the usual one where they have a source.
struct Entry {
    constexpr Entry(ListText listed, Rule usual = {}, Rule withMassSpecData = {},
                    Rule underProfile110 = {}, Rule underProfile21 = {})
        : list(listed), rule(usual), massSpecData(withMassSpecData), profile110(underProfile110),
          profile21(underProfile21)
    {
    }

    ListText list;
    Rule rule;
    Rule massSpecData; // with mass-spectrometer records to read
    Rule profile110;   // under site profile 110
    Rule profile21;    // under site profile 21
};

// The entry of an id; ids past the catalogue get the empty entry of id 0.
const Entry& EntryOf(uint16_t id);

// The window's settings that choose the list texts and the list's length.
struct ListSwitches {
    uint16_t siteProfile = 0;
    bool massSpectrometer = false;
    bool xrf = false;
    bool hardness = false;
    bool memoDescriptions = false;
    bool operatorPreset = false;
};

std::string_view ListTextOf(uint16_t id, const ListSwitches& switches);
// The "Data" list of the setup dialog, position = curve id.
std::vector<std::string> ListTexts(const ListSwitches& switches);

} // namespace custom_curve
