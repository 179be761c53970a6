// The custom curve catalogue as one table: for every curve id its list text with the variants
// the window's settings choose, and its rules: the usual one and those that replace it with
// mass-spectrometer records to read, under site profile 110 and under site profile 21.
#include "curves/custom/CustomCurveCatalogue.h"

#include <algorithm>
#include <array>

#include "wellfile/records/CURVERECORD.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace custom_curve {
namespace {

// ---- Builders of the table's rows.

struct TextBuilder {
    // Each step below copies the builder, changes the copy and returns it, so a row can chain
    // steps inside a constant expression while the builder it started from stays unchanged. A step
    // a row leaves out keeps the ListText default (empty text, profile 0, TextOption::None), and
    // ListTextOf passes over each of those.
    ListText list;

    // There is one such text per row, so a second call replaces the first. An empty text counts as
    // none: ListTextOf then goes on to the usual text.
    constexpr TextBuilder MassSpec(std::string_view text) const
    {
        TextBuilder b = *this;
        b.list.massSpec = text;
        return b;
    }
    // The first call fills the profile slot, the second fills secondProfile. A slot counts as free
    // while its number is 0, so 0 cannot be given as a profile. Id 52 calls this with 19 and then
    // 23: 19 lands in profile, 23 finds that slot taken and lands in secondProfile. Two is the
    // limit per row, as a third call would overwrite the second.
    constexpr TextBuilder Under(uint16_t profile, std::string_view text) const
    {
        TextBuilder b = *this;
        (b.list.profile.profile == 0 ? b.list.profile : b.list.secondProfile) = {profile, text};
        return b;
    }
    // A row has a single option slot, so a second call replaces the first. The text set here wins
    // over the profile texts: with the operator preset on, id 52 reads "Cuttings Size" even under
    // profile 23, which would otherwise give "SRI CH4".
    constexpr TextBuilder With(TextOption option, std::string_view text) const
    {
        TextBuilder b = *this;
        b.list.option = option;
        b.list.optionText = text;
        return b;
    }
    // Has to stay implicit: the table's rows hand a TextBuilder straight to Entry's constructor,
    // which takes a ListText.
    constexpr operator ListText() const { return list; }
};

// Only a view of the text is stored, so the characters must live as long as the table. String
// literals do; a temporary string would not.
constexpr TextBuilder T(std::string_view text) { return {ListText{.text = text}}; }

struct RuleBuilder {
    // Works as in TextBuilder: each step returns a changed copy, and the finished rule is taken
    // out by the conversion at the end of the struct.
    Rule rule;

    // Flags add up and the order of the calls does not matter. The OR is worked out as int, hence
    // the cast back to 16 bits. Example: F(362, W3).Clipped().UScaled() starts with kReduced (1),
    // gains 2 and then 4, and ends with flags 7.
    constexpr RuleBuilder Flagged(Flag flag) const
    {
        RuleBuilder b = *this;
        b.rule.flags = static_cast<uint16_t>(b.rule.flags | flag);
        return b;
    }
    // Takes away only kReduced, which Of and D set on each rule they build; other flags stay. For
    // id 85, R(369) starts with 1, Plain makes it 0 and Whole makes it 1024. The value is then
    // shown without the curve's scale minimum being subtracted.
    constexpr RuleBuilder Plain() const
    {
        RuleBuilder b = *this;
        b.rule.flags = static_cast<uint16_t>(b.rule.flags & ~kReduced);
        return b;
    }
    // A rule holds one limit, so this replaces whatever was set before and the last call in a
    // chain wins. Limits do not combine the way flags do.
    constexpr RuleBuilder Limited(Limit limit) const
    {
        RuleBuilder b = *this;
        b.rule.limit = limit;
        return b;
    }
    // Works through Limited, so adding Dvx to the same chain would leave only the Dvx limit.
    constexpr RuleBuilder AfterStart() const { return Limited(Limit::AfterStart); }
    constexpr RuleBuilder Dvx() const { return Limited(Limit::DvxStart); }
    constexpr RuleBuilder Clipped() const { return Flagged(kClipped); }
    constexpr RuleBuilder UScaled() const { return Flagged(kUScaled); }
    // Already falls back on the U scaling when the label has no %, so a row that uses this needs
    // no UScaled of its own.
    constexpr RuleBuilder PercentThousandths() const { return Flagged(kPercentThousandths); }
    constexpr RuleBuilder Ppm() const { return Flagged(kPpmScaled); }
    // Acts on the result, which becomes 0 when out of range, while PressureLimit acts on the
    // reading, which is skipped altogether.
    constexpr RuleBuilder WobLimit() const { return Flagged(kWobLimit); }
    constexpr RuleBuilder PressureLimit() const { return Flagged(kPressureLimit); }
    constexpr RuleBuilder MassSpecOff() const { return Flagged(kMassSpecOff); }
    constexpr RuleBuilder Whole() const { return Flagged(kWhole); }
    // Matters only for rules that take a value from a curve record; id 32 uses it.
    constexpr RuleBuilder Unshifted() const { return Flagged(kCurveUnshifted); }
    // Makes sense only on a rule that stands in for a usual one and has a window. Id 113 is an
    // example: inside the FIT start to FIT end window F(186) serves the point, outside it the
    // row's usual X(164).Dvx() does.
    constexpr RuleBuilder UsualOutsideWindow() const { return Flagged(kUsualOutsideWindow); }
    // Changes only the derived kind. The source stays Xrf, so the offset is still checked against
    // XRFRECORD and the value stays unreduced. Id 240 ends up with source Xrf, a = 104 and derived
    // OxidePercent, unlike the rules made by D, whose source is Derived.
    constexpr RuleBuilder Oxide() const
    {
        RuleBuilder b = *this;
        b.rule.derived = Derived::OxidePercent;
        return b;
    }
    // Implicit for the same reason as in TextBuilder. A row's plain {} skips the builder and gives
    // a default Rule with source None, which writes nothing or, in a replacement column, leaves
    // the usual rule in force.
    constexpr operator Rule() const { return rule; }
};

// Common start of the rules that read a field directly. Each begins with kReduced set, and a row
// that wants the stored value calls Plain. The unused b, c and d stay 0, which the bounds check
// further down accepts. Designated initialisers must follow the order of Rule's members, so
// reordering that struct breaks this line and D.
constexpr RuleBuilder Of(Source source, uint16_t a, uint16_t b = 0)
{
    return {Rule{.source = source, .flags = kReduced, .a = a, .b = b}};
}
// The offset is that of a float: RuleFieldsInside checks it with that width.
constexpr RuleBuilder R(uint16_t field) { return Of(Source::Record, field); }
// The order of the arguments matters: first goes to the odd foot above the depth, second to the
// foot at the depth. Swapping them would exchange the values of neighbouring feet on the curve.
constexpr RuleBuilder RPair(uint16_t first, uint16_t second)
{
    return Of(Source::RecordPair, first, second);
}
// For 16-bit fields only. The bounds check tests two bytes here, so it would not notice a float
// offset passed by mistake.
constexpr RuleBuilder RWord(uint16_t field) { return Of(Source::RecordWord, field); }
// Dividend first, divisor second. Id 45 is RRatio(44, 48), the same two offsets that ids 5 and 6
// read as their gas readings. Where the divisor is not above 0 no value is written, so there is no
// division by zero.
constexpr RuleBuilder RRatio(uint16_t field, uint16_t divisor)
{
    return Of(Source::RecordRatio, field, divisor);
}
// The response goes into b and belongs to the same channel as the reading, so the two offsets must
// be changed together. Id 2 pairs reading 32 with response 72.
constexpr RuleBuilder Gas(uint16_t field, uint16_t response)
{
    return Of(Source::Gas, field, response);
}
// Starts without a limit. Id 17 stays that way, while the CDATA rows add Dvx and rows such as id
// 12 add AfterStart.
constexpr RuleBuilder X(uint16_t field) { return Of(Source::Ext, field); }
// Here the number is an index into CURVERECORD::values, not a byte offset: Elog(2, Start) takes
// values[2]. The limit is a required argument, so a curve row cannot be written without saying
// where its points start and stop.
constexpr RuleBuilder Elog(uint16_t value, Limit limit)
{
    return Of(Source::Curve, value).Limited(limit);
}
// In the table these rules stand in the column for mass-spectrometer data, so they replace the
// usual rule only when there are records to read. From id 124 to 215 the usual rule is empty, and
// without such records those ids write nothing. The window is required, as the limit is in Elog.
constexpr RuleBuilder F(uint16_t field, Limit window)
{
    return Of(Source::Fit, field).Limited(window);
}
// XRF values are shown as they are stored.
constexpr RuleBuilder Xrf(uint16_t field) { return Of(Source::Xrf, field).Plain(); }
// The rule carries no offsets of its own, only the kind of calculation and param. What param
// means, and whether it counts from 0 or 1, depends on the kind: GasShare starts at 0 for C1,
// PixlerRatio at 1.
constexpr RuleBuilder D(Derived derived, uint8_t param = 0)
{
    return {Rule{.source = Source::Derived, .derived = derived, .flags = kReduced, .param = param}};
}
// (a + b) / (c + d) of depth-record fields.
constexpr RuleBuilder Ratio4(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    // D leaves a to d at 0, so the four offsets are filled in here, sum above the line first. Id
    // 104 passes 238, 246, 234, 242, which under profile 110 are the fields of ids 93, 95, 92 and
    // 94: (VAR_BEN + VAR_TOL) / (VAR_NC6 + VAR_NC7).
    RuleBuilder builder = D(Derived::AromaticRatio);
    builder.rule.a = a;
    builder.rule.b = b;
    builder.rule.c = c;
    builder.rule.d = d;
    return builder;
}
// The Haworth classes are counts, never reduced.
constexpr RuleBuilder Haworth(uint8_t selector)
{
    // The selector does not follow the ids: under profile 21, ids 85 to 90 pass 2 to 7 and id 91
    // passes 1.
    return D(Derived::HaworthClass, selector).Plain();
}

// The three windows are not interchangeable, as they differ in where they start or end. W1 serves
// ids 102 to 215 where they read mass-spectrometer data, W2 serves id 91 and ids 93 to 101, and W3
// only id 92.
constexpr Limit W1 = Limit::FitW1;
constexpr Limit W2 = Limit::FitW2;
constexpr Limit W3 = Limit::FitW3;
constexpr Limit Start = Limit::CurveStart;
constexpr Limit Start50 = Limit::CurveStart50;
// Sets no upper depth for the points, unlike Start and Start50, which also require the record to
// be deeper than the file start.
constexpr Limit EndOnly = Limit::CurveEnd;

// Row: list text; usual rule; with mass-spectrometer records; under site profile 110; under
// site profile 21. Fields are byte offsets into the source's records, curve values their index.
constexpr std::array<Entry, kIds> kCatalogue = {{
    /*   0 */ {T("NONE"), {}},
    /*   1 */ {T("TOTAL GAS"), Gas(28, 68)},
    /*   2 */ {T("C1"), Gas(32, 72)},
    /*   3 */ {T("C2"), Gas(36, 76)},
    /*   4 */ {T("C3"), Gas(40, 80)},
    /*   5 */ {T("IC4"), Gas(44, 84)},
    /*   6 */ {T("NC4"), Gas(48, 88)},
    /*   7 */ {T("IC5"), Gas(52, 92)},
    /*   8 */ {T("NC5"), Gas(401, 332)},
    /*   9 */ {T("CO2"), R(56).Ppm()},
    /*  10 */ {T("ROP Min/Ft"), D(Derived::RopMinutesPerFoot)},
    /*  11 */ {T("WOB"), X(28).AfterStart().WobLimit()},
    /*  12 */ {T("TORQUE"), X(24).AfterStart()},
    /*  13 */ {T("TOTRPM"), D(Derived::TotalRpm).AfterStart()},
    /*  14 */ {T("PP"), X(4).AfterStart().PressureLimit()},
    /*  15 */ {T("SPM"), X(60).AfterStart()},
    /*  16 */ {T("ROP Ft/Hr"), D(Derived::RopFeetPerHour)},
    /*  17 */ {T("FLOW"), X(174)},
    /*  18 */ {T("FLARE"), RWord(358)},
    /*  19 */ {T("TOT MUD (PVT)"), X(178)},
    /*  20 */ {T("RT GAMMA"), RPair(348, 352)},
    /*  21 */ {T("CUSTOM"), R(328)},
    /*  22 */ {T("CUSTOM 2"), R(336)},
    /*  23 */ {T("CALCIMITER").With(TextOption::Hardness, "HARDNESS"), RWord(356)},
    /*  24 */ {T("COMMON OIL INDICATOR"), D(Derived::OilIndicator)},
    /*  25 */ {T("WETNESS RATIO "), D(Derived::WetnessRatio)},
    /*  26 */ {T("BALANCE RATIO"), D(Derived::BalanceRatio)},
    /*  27 */ {T("CHARACTER RATIO"), D(Derived::CharacterRatio)},
    /*  28 */ {T("DXC"), D(Derived::DExponent)},
    /*  29 */ {T("GAIN OR LOSS"), X(186)},
    /*  30 */ {T("WITS CODE 0142"), X(190)},
    /*  31 */ {T("DH TEMP"), X(194)},
    /*  32 */ {T("GAMMA"), Elog(1, Start50).Plain().Unshifted()},
    /*  33 */ {T("DPOR"), Elog(2, Start)},
    /*  34 */ {T("NPOR"), Elog(3, Start)},
    /*  35 */ {T("CPPOR"), Elog(4, Start)},
    /*  36 */ {T("SONIC"), Elog(5, Start)},
    /*  37 */ {T("SLIDE"), RWord(96).Plain()},
    /*  38 */ {T("PE"), Elog(7, Start)},
    /*  39 */ {T("RES10"), Elog(8, Start50)},
    /*  40 */ {T("RESERVE"), {}},
    /*  41 */ {T("RES30"), Elog(10, Start50)},
    /*  42 */ {T("RES60"), Elog(11, Start50)},
    /*  43 */ {T("RES90"), Elog(12, EndOnly)},
    /*  44 */ {T("RES120"), Elog(13, Start50)},
    /*  45 */ {T("IC4 / NC4"), RRatio(44, 48)},
    /*  46 */ {T("IC5 / NC5"), RRatio(52, 401)},
    /*  47 */ {T("PIX1 C1/C2"), D(Derived::PixlerRatio, 1)},
    /*  48 */ {T("PIX2 C1/C3"), D(Derived::PixlerRatio, 2)},
    /*  49 */ {T("PIX3 C1/IC4+NC4"), D(Derived::PixlerRatio, 3)},
    /*  50 */ {T("PIX4 C1/IC5+NC5"), D(Derived::PixlerRatio, 4)},
    /*  51 */ {T("CUSTOM 3 ").Under(23, "SRI CH3"), R(340)},
    /*  52 */
    {T("CUSTOM 4")
         .Under(19, "Cuttings Size")
         .Under(23, "SRI CH4")
         .With(TextOption::OperatorPreset, "Cuttings Size"),
     R(318)},
    /*  53 */ {T("CUSTOM 5").Under(23, "SRI CH5"), R(314)},
    /*  54 */ {T("CALIPER"), X(52).AfterStart()},
    /*  55 */ {T("C1/Tot "), D(Derived::GasShare, 0)},
    /*  56 */ {T("C2/Tot "), D(Derived::GasShare, 1)},
    /*  57 */ {T("C3/Tot "), D(Derived::GasShare, 2)},
    /*  58 */ {T("IC4/Tot "), D(Derived::GasShare, 3)},
    /*  59 */ {T("NC4/Tot "), D(Derived::GasShare, 4)},
    /*  60 */ {T("IC5/Tot "), D(Derived::GasShare, 5)},
    /*  61 */ {T("NC5/Tot "), D(Derived::GasShare, 6)},
    /*  62 */ {T("RT RES 1"), X(16)},
    /*  63 */ {T("RT RES 2"), X(20)},
    /*  64 */ {T("LAGTIME"), R(385)},
    /*  65 */ {T("WASHOUT"), X(64).MassSpecOff()},
    /*  66 */ {T("MSE (EDR)"), X(198)},
    /*  67 */ {T("SG"), D(Derived::SpecificGravity).Plain()},
    /*  68 */ {T("GPM"), D(Derived::PumpedGallons)},
    /*  69 */ {T("DESCRIPTIONS").With(TextOption::MemoDescriptions, "RESERVE"), {}},
    /*  70 */ {T("DEPTH"), {}},
    /*  71 */ {T("SHORT REPORT"), {}},
    /*  72 */ {T("SURVEY"), {}},
    /*  73 */ {T("Flu"), {}},
    /*  74 */ {T("Cut"), {}},
    /*  75 */ {T("POR"), {}},
    /*  76 */ {T("MUD TEMP OUT"), R(64)},
    /*  77 */ {T("PICTURES"), {}},
    /*  78 */ {T("MEMO DESCRIPTIONS"), {}},
    /*  79 */ {T("MUD WT OUT"), D(Derived::MudWeightOut)},
    /*  80 */ {T("MUD WT IN"), D(Derived::MudWeightIn)},
    /*  81 */ {T("NORM TOTGAS"), D(Derived::NormalisedTotalGas).Plain()},
    /*  82 */ {T("CASING PSI"), X(170)},
    /*  83 */ {T("DEPTH OF CUT"), D(Derived::DepthOfCut)},
    /*  84 */ {T("C1 / C2 THRU C5's"), D(Derived::LightToHeavier)},
    /*  85 */
    {T("TG FROM EDR").Under(21, "PPG"), R(369).Plain().Whole(), {}, {}, Haworth(2)},
    /*  86 */ {T("RESERVE").Under(21, "LDG"), {}, {}, {}, Haworth(3)},
    /*  87 */ {T("RESERVE").Under(21, "VWG"), {}, {}, {}, Haworth(4)},
    /*  88 */ {T("RESERVE").Under(21, "HGO"), {}, {}, {}, Haworth(5)},
    /*  89 */ {T("QC TG / C1 THRU C5's").Under(21, "MGO"), R(230), {}, {}, Haworth(6)},
    /*  90 */ {T("ECD").Under(21, "LGO"), D(Derived::Ecd).Plain(), {}, {}, Haworth(7)},
    /*  91 */
    {T("RESERVE").MassSpec("MasSpec THC").Under(21, "VLDG").Under(110, "VAR_THG"),
     D(Derived::TotalToComponents), F(358, W2), R(377), Haworth(1)},
    /*  92 */
    {T("CDATA_1").MassSpec("CDATA_1/MasSpec C1 (1212)").Under(110, "VAR_NC6"), X(80).Dvx(),
     F(362, W3).Clipped().UScaled(), R(234)},
    /*  93 */
    {T("CDATA_2").MassSpec("CDATA_2/Mas Spec C2 (1213)").Under(110, "VAR_BEN"), X(84).Dvx(),
     F(366, W2).Clipped().UScaled(), R(238)},
    /*  94 */
    {T("CDATA_3").MassSpec("CDATA_3/MasSpec C3 (1214)").Under(110, "VAR_NC7"), X(88).Dvx(),
     F(370, W2).Clipped().UScaled(), R(242)},
    /*  95 */
    {T("CDATA_4").MassSpec("CDATA_4/MasSpec C4 (1215)").Under(110, "VAR_TOL"), X(92).Dvx(),
     F(374, W2).Clipped().UScaled(), R(246)},
    /*  96 */
    {T("CDATA_5").MassSpec("CDATA_5/MasSpec C5 (1217)").Under(110, "VAR_NC8"), X(96).Dvx(),
     F(378, W2).Clipped().UScaled(), R(250)},
    /*  97 */
    {T("CDATA_6").MassSpec("CDATA_6/MasSpec C6 (1224)").Under(110, "VAR_N2"), X(100).Dvx(),
     F(382, W2).Clipped().UScaled(), R(254)},
    /*  98 */
    {T("CDATA_7").MassSpec("CDATA_7/MasSpec C7 (1225)").Under(110, "VAR_MCH"), X(104).Dvx(),
     F(386, W2).Clipped().UScaled(), R(381)},
    /*  99 */
    {T("CDATA_8").MassSpec("CDATA_8/MasSpec C8 (1226)").Under(110, "VAR_IC4 / VAR_NC4"),
     X(108).Dvx(), F(390, W2).Clipped().UScaled(), RRatio(44, 48)},
    /* 100 */
    {T("CDATA_9").MassSpec("CDATA_9/MasSpec C9 (1227)").Under(110, "VAR_IC5 / VAR_NC5"),
     X(112).Dvx(), F(394, W2).Clipped().UScaled(), RRatio(52, 401)},
    /* 101 */
    {T("CDATA_10").MassSpec("CDATA_10/MasSpec C10 (1228)").Under(110, "VAR_NC7 / VAR_MCH"),
     X(116).Dvx(), F(398, W2).Clipped().UScaled(), RRatio(242, 381)},
    /* 102 */
    {T("CDATA_11").MassSpec("CDATA_11/MasSpec CO2 (1222)").Under(110, "VAR_TOL / VAR_NC7"),
     X(120).Dvx(), F(402, W1).PercentThousandths(), RRatio(246, 242)},
    /* 103 */
    {T("CDATA_12").MassSpec("CDATA_12/MasSpec N2 (5009)").Under(110, "VAR_BEN / VAR_NC6"),
     X(124).Dvx(), F(406, W1).UScaled(), RRatio(238, 234)},
    /* 104 */
    {T("CDATA_13")
         .MassSpec("CDATA_13/MasSpec BENZ (5008)")
         .Under(110, "VAR_BEN+VAR_TOL / VAR_NC6+VAR_NC7"),
     X(128).Dvx(), F(410, W1), Ratio4(238, 246, 234, 242)},
    /* 105 */
    {T("CDATA_14").MassSpec("CDATA_14/MasSpec TOL (5007)").Under(110, "FLUOROMETRY "), X(132).Dvx(),
     F(414, W1), R(373)},
    /* 106 */
    {T("CDATA_15").MassSpec("CDATA_15/MasSpec C3_OBM (5000)").Under(110, "DIFF PRESSURE "),
     X(136).Dvx(), F(418, W1).UScaled(), D(Derived::DifferentialPressure).Plain()},
    /* 107 */
    {T("CDATA_16").MassSpec("CDATA_16/MasSpec C4_OBM (5001)"), X(140).Dvx(), F(422, W1).UScaled()},
    /* 108 */
    {T("CDATA_17").MassSpec("CDATA_17/MasSpec C5_OBM (5002)"), X(144).Dvx(), F(426, W1).UScaled()},
    /* 109 */
    {T("CDATA_18").MassSpec("CDATA_18/MasSpec C6_OBM (5003)"), X(148).Dvx(), F(430, W1).UScaled()},
    /* 110 */
    {T("CDATA_19").MassSpec("CDATA_19/MasSpec C7_OBM (5004)"), X(152).Dvx(), F(434, W1).UScaled()},
    /* 111 */
    {T("CDATA_20").MassSpec("CDATA_20/MasSpec C8_OBM (5005)"), X(156).Dvx(), F(438, W1).UScaled()},
    /* 112 */
    {T("CDATA_21").MassSpec("CDATA_21/MasSpec C9_OBM (5006)"), X(160).Dvx(), F(442, W1).UScaled()},
    /* 113 */
    {T("CDATA_22").MassSpec("CDATA_22/MasSpec PIX1 C1/C2"), X(164).Dvx(),
     F(186, W1).UsualOutsideWindow()},
    /* 114 */
    {T("CDATA_23").MassSpec("CDATA_23/MasSpec PIX2 C1/C3"), X(8).Dvx(),
     F(190, W1).UsualOutsideWindow()},
    /* 115 */
    {T("CDATA_24").MassSpec("CDATA_24/MasSpec PIX3 C1/C4"), X(12).Dvx(),
     F(194, W1).UsualOutsideWindow()},
    /* 116 */
    {T("CDATA_25").MassSpec("CDATA_25/MasSpec PIX4 C1/C5"), X(36).Dvx(),
     F(198, W1).UsualOutsideWindow()},
    /* 117 */ {T("CDATA_26").MassSpec("CDATA_26/MasSpec H2S"), X(40).Dvx(), F(446, W1)},
    /* 118 */ {T("CDATA_27").MassSpec("CDATA_27/MasSpec SO  (5012)"), X(44).Dvx(), F(450, W1)},
    /* 119 */ {T("CDATA_28").MassSpec("CDATA_28/MasSpec SO2 (5013)"), X(48).Dvx(), F(454, W1)},
    /* 120 */ {T("CDATA_29").MassSpec("CDATA_29/MasSpec CS2 (5014) "), X(202).Dvx(), F(458, W1)},
    /* 121 */ {T("CDATA_30").MassSpec("CDATA_30/MasSpec AROM  (5020)"), X(206).Dvx(), F(314, W1)},
    /* 122 */ {T("CDATA_31").MassSpec("CDATA_31/MasSpec NAPH (5021)"), X(210).Dvx(), F(318, W1)},
    /* 123 */ {T("CDATA_32").MassSpec("CDATA_32/MasSpec PARA (5032)"), X(214).Dvx(), F(322, W1)},
    /* 124 */ {T("MasSpec H (5011)"), {}, F(326, W1)},
    /* 125 */ {T("MasSpec HE (5010)"), {}, F(330, W1)},
    /* 126 */ {T("MasSpec O2 (5018)"), {}, F(334, W1)},
    /* 127 */ {T("MasSpec ARGON (5019)"), {}, F(338, W1)},
    /* 128 */ {T("MasSpec H2O (5015)"), {}, F(342, W1)},
    /* 129 */ {T("MasSpec AIR 1"), {}, F(346, W1)},
    /* 130 */ {T("MasSpec AIR 2"), {}, F(350, W1)},
    /* 131 */ {T("MasSpec C2calc"), {}, F(354, W1)},
    /* 132 */ {T("MasSpec RAW_NAPH"), {}},
    /* 133 */ {T("MasSpec NORMC1"), {}, F(8, W1)},
    /* 134 */ {T("MasSpec NORMC4"), {}, F(12, W1)},
    /* 135 */ {T("MasSpec NORMC7"), {}, F(16, W1)},
    /* 136 */ {T("MasSpec NORM BEN/TOL"), {}, F(20, W1)},
    /* 137 */ {T("MasSpec AROM/CHEX"), {}, F(24, W1)},
    /* 138 */ {T("MasSpec BEN/CHEX"), {}, F(28, W1)},
    /* 139 */ {T("MasSpec NORM_HE"), {}, F(32, W1)},
    /* 140 */ {T("MasSpec NORM_H"), {}, F(36, W1)},
    /* 141 */ {T("MasSpec NORM_CO2"), {}, F(40, W1)},
    /* 142 */ {T("MasSpec NORM_BEN"), {}, F(48, W1)},
    /* 143 */ {T("MasSpec NORM_TOL"), {}, F(52, W1)},
    /* 144 */ {T("MasSpec NORM_N2"), {}, F(56, W1)},
    /* 145 */ {T("MasSpec NORM_O2"), {}, F(60, W1)},
    /* 146 */ {T("MasSpec NORM_AR"), {}, F(64, W1)},
    /* 147 */ {T("MasSpec XYLENE(5029)"), {}, F(68, W1)},
    /* 148 */ {T("MasSpec HC"), {}, F(72, W1)},
    /* 149 */ {T("MasSpec PERM RATIOS"), {}, F(72, W1)},
    /* 150 */ {T("MasSpec GO"), {}, F(80, W1)},
    /* 151 */ {T("MasSpec TL"), {}, F(80, W1)},
    /* 152 */ {T("MasSpec PERCENT GAS"), {}, F(88, W1)},
    /* 153 */ {T("MasSpec TOT GAS"), {}, F(310, W1)},
    /* 154 */ {T("MasSpec NC4"), {}, F(92, W1)},
    /* 155 */ {T("MasSpec NC4_C1"), {}, F(96, W1)},
    /* 156 */ {T("MasSpec NC6"), {}, F(96, W1)},
    /* 157 */ {T("MasSpec cC6"), {}, F(104, W1)},
    /* 158 */ {T("MasSpec MZ34"), {}, F(108, W1)},
    /* 159 */ {T("MasSpec ATM"), {}, F(112, W1)},
    /* 160 */ {T("MasSpec ATM_TOT"), {}, F(116, W1)},
    /* 161 */ {T("MasSpec ATM/NORM_TOT"), {}, F(120, W1)},
    /* 162 */ {T("MasSpec ACETIC ACID"), {}, F(124, W1)},
    /* 163 */ {T("MasSpec TotalArom"), {}, F(128, W1)},
    /* 164 */ {T("MasSpec CO2Raw"), {}, F(132, W1)},
    /* 165 */ {T("MasSpec CO2PLUS (5016)"), {}, F(136, W1)},
    /* 166 */ {T("MasSpec CO2calc2"), {}, F(140, W1)},
    /* 167 */ {T("MasSpec HCvsW"), {}, F(144, W1)},
    /* 168 */ {T("MasSpec Arom/Alk"), {}, F(148, W1)},
    /* 169 */ {T("MasSpec AA/nC4"), {}, F(152, W1)},
    /* 170 */ {T("MasSpec He/C1"), {}, F(156, W1)},
    /* 171 */ {T("MasSpec CO2/C1"), {}, F(160, W1)},
    /* 172 */ {T("MasSpec N2/ATM"), {}, F(164, W1)},
    /* 173 */ {T("MasSpec O2/ATM"), {}, F(168, W1)},
    /* 174 */ {T("MasSpec ARG/ATM"), {}, F(174, W1)},
    /* 175 */ {T("MasSpec RAW_NAPH"), {}},
    /* 176 */ {T("MasSpec C3/C1"), {}, F(182, W1)},
    /* 177 */ {T("MasSpec BEN/TOL (5037)"), {}, F(202, W1)},
    /* 178 */ {T("MasSpec SUL_HC"), {}, F(206, W1)},
    /* 179 */ {T("MasSpec C1/THC"), {}, F(210, W1)},
    /* 180 */ {T("MasSpec G/L"), {}, F(214, W1)},
    /* 181 */ {T("MasSpec BEN/C1"), {}, F(218, W1)},
    /* 182 */ {T("MasSpec TOL/NC7"), {}, F(222, W1)},
    /* 183 */ {T("MasSpec Wh_calc"), {}, F(226, W1)},
    /* 184 */ {T("MasSpec Bh_calc"), {}, F(230, W1)},
    /* 185 */ {T("MasSpec Ch_calc"), {}, F(234, W1)},
    /* 186 */ {T("MasSpec C3/C2"), {}, F(238, W1)},
    /* 187 */ {T("MasSpec C5/C1"), {}, F(242, W1)},
    /* 188 */ {T("MasSpec Ben/cC6"), {}, F(246, W1)},
    /* 189 */ {T("MasSpec Ben/nC6 (5038)"), {}, F(250, W1)},
    /* 190 */ {T("MasSpec HC2/HC1"), {}, F(254, W1)},
    /* 191 */ {T("MasSpec HC3/HC1"), {}, F(258, W1)},
    /* 192 */ {T("MasSpec HC5/HC3"), {}, F(262, W1)},
    /* 193 */ {T("MasSpec HC7/HC3"), {}, F(266, W1)},
    /* 194 */ {T("MasSpec R0(5033)"), {}, F(270, W1)},
    /* 195 */ {T("MasSpec R1(5034)"), {}, F(274, W1)},
    /* 196 */ {T("MasSpec R2(5035)"), {}, F(278, W1)},
    /* 197 */ {T("MasSpec R3(5036)"), {}, F(282, W1)},
    /* 198 */ {T("MasSpec SOL 1"), {}, F(286, W1)},
    /* 199 */ {T("MasSpec SOL 2"), {}, F(290, W1)},
    /* 200 */ {T("MasSpec SOL 3"), {}, F(294, W1)},
    /* 201 */ {T("MasSpec ISOCHEM TEST"), {}, F(306, W1)},
    /* 202 */ {T("MasSpec AUX 1"), {}, F(298, W1)},
    /* 203 */ {T("MasSpec AUX 2"), {}, F(298, W1)},
    /* 204 */ {T("MS_CYCC4 (5022)"), {}, F(510, W1).Clipped().UScaled()},
    /* 205 */ {T("MS_CYCC5 (5023)"), {}, F(514, W1).Clipped().UScaled()},
    /* 206 */ {T("MS_CYCC6"), {}, F(518, W1).Clipped().UScaled()},
    /* 207 */ {T("MS_CYCC7"), {}, F(522, W1).Clipped().UScaled()},
    /* 208 */ {T("MS_CYCC8"), {}, F(526, W1).Clipped().UScaled()},
    /* 209 */ {T("MS_CYCC9"), {}, F(530, W1).Clipped().UScaled()},
    /* 210 */ {T("MS_CYCC10"), {}, F(534, W1).Clipped().UScaled()},
    /* 211 */ {T("MS_CUST1"), {}, F(462, W1).UScaled()},
    /* 212 */ {T("MS_CUST2"), {}, F(466, W1).UScaled()},
    /* 213 */ {T("MS_CUST3 "), {}, F(470, W1).UScaled()},
    /* 214 */ {T("MS_CUST4 "), {}, F(474, W1).UScaled()},
    /* 215 */ {T("MS_CUST5"), {}, F(478, W1).UScaled()},
    /* 216 */ {T("TMAX_SRA degC"), Xrf(8)},
    /* 217 */ {T("S3_SRA mg/g"), Xrf(12)},
    /* 218 */ {T("TOC_SRA wt%"), Xrf(16)},
    /* 219 */ {T("HI_SRA mg/g"), Xrf(20)},
    /* 220 */ {T("OI_SRA mg/g"), Xrf(24)},
    /* 221 */ {T("PI_SRA mg/g"), Xrf(28)},
    /* 222 */ {T("S2_SRA mg/g"), Xrf(32)},
    /* 223 */ {T("S1_TOCX100_SRA "), Xrf(36)},
    /* 224 */ {T("QUARTZ_XRF wt%"), Xrf(40)},
    /* 225 */ {T("KSPAR_XRF wt%"), Xrf(44)},
    /* 226 */ {T("PLAG_XRF wt%"), Xrf(48)},
    /* 227 */ {T("TCLAYS_XRF wt%"), Xrf(52)},
    /* 228 */ {T("CALC_XRF wt%"), Xrf(56)},
    /* 229 */ {T("DOLO_XRF wt%"), Xrf(60)},
    /* 230 */ {T("SID_XRF wt%"), Xrf(64)},
    /* 231 */ {T("PYR_XRF wt%"), Xrf(68)},
    /* 232 */ {T("APAT_XRF wt%"), Xrf(72)},
    /* 233 */ {T("ANHY_XRF wt%"), Xrf(76)},
    /* 234 */ {T("HAL_XRF wt%"), Xrf(80)},
    /* 235 */ {T("QFM_XRF wt%"), Xrf(84)},
    /* 236 */ {T("CARB_XRF wt%"), Xrf(88)},
    /* 237 */ {T("OTHERS_XRF wt%"), Xrf(92)},
    /* 238 */ {T("BARITE_XRF wt%"), Xrf(96)},
    /* 239 */ {T("BRIT_I_XRF IDX"), Xrf(100)},
    /* 240 */ {T("SIO2_XRF %"), Xrf(104).Oxide()},
    /* 241 */ {T("TIO2_XRF %"), Xrf(108).Oxide()},
    /* 242 */ {T("AL2O3_XRF %"), Xrf(112).Oxide()},
    /* 243 */ {T("FE2O3_XRF %"), Xrf(116).Oxide()},
    /* 244 */ {T("MNO_XRF %"), Xrf(120).Oxide()},
    /* 245 */ {T("MGO_XRF %"), Xrf(124).Oxide()},
    /* 246 */ {T("CAO_XRF %"), Xrf(128).Oxide()},
    /* 247 */ {T("NA2O_XRF %"), Xrf(132).Oxide()},
    /* 248 */ {T("K2O_XRF %"), Xrf(136).Oxide()},
    /* 249 */ {T("P2O5_XRF %"), Xrf(140).Oxide()},
    /* 250 */ {T("SO3_XRF %"), Xrf(144).Oxide()},
    /* 251 */ {T("CL_XRF %"), Xrf(148).Oxide()},
    /* 252 */ {T("V_XRF ppm"), {}},
    /* 253 */ {T("CR_XRF ppm"), Xrf(156)},
    /* 254 */ {T("CO_XRF ppm"), Xrf(160)},
    /* 255 */ {T("NI_XRF ppm"), Xrf(164)},
    /* 256 */ {T("CU_XRF ppm"), Xrf(168)},
    /* 257 */ {T("RESERVE_ u"), {}},
    /* 258 */ {T("ZN_XRF ppm"), Xrf(174)},
    /* 259 */ {T("GA_XRF  ppm"), Xrf(178)},
    /* 260 */ {T("AS_XRF ppm"), Xrf(182)},
    /* 261 */ {T("BR_XRF ppm"), Xrf(186)},
    /* 262 */ {T("RB_XRF ppm"), Xrf(190)},
    /* 263 */ {T("SR_XR ppm"), Xrf(194)},
    /* 264 */ {T("Y_XRF ppm"), Xrf(198)},
    /* 265 */ {T("ZR_XRF ppm"), Xrf(202)},
    /* 266 */ {T("NB_XRF ppm"), Xrf(206)},
    /* 267 */ {T("MO_XRF ppm"), Xrf(210)},
    /* 268 */ {T("BA_XRF ppm"), Xrf(214)},
    /* 269 */ {T("HF_XRF ppm"), Xrf(218)},
    /* 270 */ {T("PB_XRF ppm"), Xrf(222)},
    /* 271 */ {T("TH_XRF ppm"), Xrf(226)},
    /* 272 */ {T("U_XRF ppm"), Xrf(230)},
    /* 273 */ {T("TOTAL_XRF_XRF %"), Xrf(234)},
    /* 274 */ {T("GR_XRF API"), Xrf(238)},
    /* 275 */ {T("MG_BY_FE_XRF unitless"), Xrf(242)},
    /* 276 */ {T("K2O_BY_AI203_XRF unitless"), Xrf(262)},
    /* 277 */ {T("TH_BY_K2O_XRF unitless"), Xrf(246)},
    /* 278 */ {T("CUST_XRF unitless"), Xrf(250)},
    /* 279 */ {T("CUST2_XRF unitless"), Xrf(254)},
    /* 280 */ {T("CUST3_XRF unitless"), Xrf(258)},
}};

// Every field a rule reads lies inside the records of its source.
constexpr bool FieldInside(uint16_t field, std::size_t width, std::size_t recordSize)
{
    // The field is widened to size_t before the addition, so a large offset cannot wrap round and
    // pass. The end may touch the record's end: a 4-byte field at 96 fits a 100-byte record, one
    // at 97 does not. Alignment is not required, and offsets such as 401 and 369 are indeed not
    // multiples of four.
    return field + width <= recordSize;
}

// Picks the record type and field width that go with the rule's source. A new Source value needs a
// case here, with the type its offsets point into.
constexpr bool RuleFieldsInside(const Rule& rule)
{
    // Tests all four offsets whether or not the source uses them. Unused ones are 0 and pass as
    // long as the record can hold one value of that width.
    const auto inside = [&](std::size_t width, std::size_t size) {
        return FieldInside(rule.a, width, size) && FieldInside(rule.b, width, size) &&
               FieldInside(rule.c, width, size) && FieldInside(rule.d, width, size);
    };
    switch (rule.source) {
    case Source::Record:
    case Source::RecordPair:
    case Source::RecordRatio:
    case Source::Gas:
    // Covers only offsets the rule itself carries, as Ratio4 sets them. Rules from plain D hold
    // zeros and pass; the fields their calculations read are not checked by this.
    case Source::Derived: return inside(sizeof(float), sizeof(RECORD));
    case Source::RecordWord: return inside(sizeof(uint16_t), sizeof(RECORD));
    case Source::Ext: return inside(sizeof(float), sizeof(extRecord));
    // An index is compared with the number of values, so the last valid one is the size less one.
    // The other three members are not looked at, since a curve rule uses only a.
    case Source::Curve: return rule.a < std::tuple_size_v<decltype(CURVERECORD::values)>;
    case Source::Fit: return inside(sizeof(float), sizeof(FITRECORD));
    case Source::Xrf: return inside(sizeof(float), sizeof(XRFRECORD));
    // Nothing is read, so there is nothing to check. This is what lets the many empty {} rules
    // through.
    case Source::None: return true;
    }
    // Reached only by a source value without a case above. Answering false makes the static_assert
    // stop the build instead of letting an unchecked rule pass.
    return false;
}

// Goes over each entry with its four rules, the replacement rules included, since whichever one
// applies will be used to read a record.
constexpr bool AllFieldsInside()
{
    return std::all_of(kCatalogue.begin(), kCatalogue.end(), [](const Entry& e) {
        return RuleFieldsInside(e.rule) && RuleFieldsInside(e.massSpecData) &&
               RuleFieldsInside(e.profile110) && RuleFieldsInside(e.profile21);
    });
}
// Runs while compiling: an offset past the end of its record, or a record struct that has become
// too small, stops the build. It proves only that a field lies inside the record, not that it is
// the field the list text names, so a new offset still has to be compared with the record's
// layout.
static_assert(AllFieldsInside());

// Links a row's option to the window switch that turns it on. A new TextOption needs a case here,
// otherwise its text is never chosen.
bool OptionOn(TextOption option, const ListSwitches& s)
{
    switch (option) {
    case TextOption::Hardness: return s.hardness;
    case TextOption::MemoDescriptions: return s.memoDescriptions;
    case TextOption::OperatorPreset: return s.operatorPreset;
    // Rows without an option end here and get false, so their empty optionText is never returned.
    case TextOption::None: break;
    }
    return false;
}

} // namespace

// The index is the row's position in the table; the number in the comment before a row has no
// effect, so inserting or removing a row in the middle would shift each later id. Id 280 is the
// last with a row of its own, and 281 or 300 gives row 0, "NONE", whose rules write nothing. The
// reference points into the static table and stays valid while the program runs.
const Entry& EntryOf(uint16_t id) { return kCatalogue[id < kIds ? id : 0]; }

// The first match wins: option text, profile text, mass-spectrometer text, usual text. Id 91 reads
// "VAR_THG" under profile 110 and "VLDG" under 21, even with the mass-spectrometer switch on.
// Under other profiles it reads "MasSpec THC" with that switch on and "RESERVE" with it off.
std::string_view ListTextOf(uint16_t id, const ListSwitches& switches)
{
    const ListText& list = EntryOf(id).list;
    if (OptionOn(list.option, switches))
        return list.optionText;
    // The loop runs over copies of the two slots, but their texts are views of string literals, so
    // the returned view outlives the copies. The test against 0 keeps an unused slot from matching
    // when siteProfile is itself 0, which would return an empty text.
    for (const ProfileText& own : {list.profile, list.secondProfile})
        if (own.profile != 0 && own.profile == switches.siteProfile)
            return own.text;
    // Rows without a text for this switch keep their usual one, as ids 0 to 90 do, so turning it
    // on never blanks a line.
    if (switches.massSpectrometer && !list.massSpec.empty())
        return list.massSpec;
    return list.text;
}

// A position in the result is used as a curve id, so the list may be cut only at its end; leaving
// out a row in the middle would give the later lines wrong ids.
std::vector<std::string> ListTexts(const ListSwitches& switches)
{
    // Starts from the shortest list, 124 lines for ids 0 to 123.
    int count = kFirstMassSpecListed;
    // Tested first because the XRF list is the longest and takes in the mass-spectrometer ids.
    // With only XRF on, all 281 lines are listed, ids 124 to 215 among them, since the XRF ids
    // could not keep their positions otherwise. With only the mass spectrometer on there are 216
    // lines.
    if (switches.xrf)
        count = kIds;
    else if (switches.massSpectrometer)
        count = kFirstXrf;
    // Holds copies of the texts as strings, so the caller may keep or change them without touching
    // the catalogue.
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    // The count is at most 281, so the cast to the 16-bit id loses nothing and EntryOf never falls
    // back on row 0 here. emplace_back is needed because a string is built from a string_view only
    // explicitly.
    for (int id = 0; id < count; ++id)
        texts.emplace_back(ListTextOf(static_cast<uint16_t>(id), switches));
    return texts;
}

} // namespace custom_curve
