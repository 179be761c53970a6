// The field rules of the repair on open: every record of the main record file is brought back
// into range in one pass, and the well's derived values are collected on the way.
#include "wellfile/repair/RecordRepair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "wellfile/records/LithologyPercents.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/DescriptionSpacer.h"
#include "wellfile/records/FixedText.h"

namespace {

// The file format has no way to store NaN meaningfully; printing such a value shows "NAN".
bool OutOf(float value, float low, float high)
{
    // NaN compares false with both limits, so without its own test it would pass as in range.
    return std::isnan(value) || value < low || value > high;
}

// Values in, values out: fields of the packed record are never bound to references.
float InRangeOr(float value, float low, float high, float replacement)
{
    return OutOf(value, low, high) ? replacement : value;
}

// Replaces NaN alone. The gas readings that go through it have no range here, so a negative or
// very large one stays as stored.
float NanAsZero(float value)
{
    return std::isnan(value) ? 0 : value;
}

// Depths and offsets read from a file may sit at the ends of the 32-bit range: sums stop there
// instead of wrapping.
int32_t SaturatedSum(int32_t a, int32_t b)
{
    // The sum is formed in 64 bits and then clamped: 2147483647 + 2 gives 2147483649, which comes
    // back as 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// An index of -1 stands for no accessory: RepairDepthRecords takes any other index in a shallow
// record as one present.
void DropAccessory(RECORD& record)
{
    record.accessoryIndex = -1;
    record.accessoryOffset = 0;
}

// Text up to longest characters stays as it is; longer text is cut to keep, which may be shorter
// still. The kept part is copied into a string first, because the view points into the very field
// being rewritten.
template <std::size_t N>
void CutText(char (&field)[N], std::size_t longest, std::size_t keep)
{
    const std::string_view text = FixedText(field);
    if (text.size() > longest)
        SetFixedText(field, std::string(text.substr(0, keep)));
}

// The only cutCode values above 10 that RepairCodes leaves standing for site profiles other than
// 116 and 88.
bool IsLetterCode(uint16_t code)
{
    return code == 116 || code == 112 || code == 102 || code == 103;
}

void RepairCodes(RECORD& record, int32_t index, uint16_t siteProfile)
{
    if (record.porosityCode > 116)
        record.porosityCode = 0;
    if (record.fluorPercent > 100)
        record.fluorPercent = 0;
    if (record.cutCode > (siteProfile == 116 ? 100 : 116))
        record.cutCode = 0;
    if (record.outlineColumn1 > 122)
        record.outlineColumn1 = 0;
    if (record.outlineColumn2 > 122)
        record.outlineColumn2 = 0;
    // Narrows the limit applied above. A cutCode of 50 stays for profiles 116 and 88 but becomes 0
    // for the others, where 103 stays; under profile 116 that same 103 has already been cleared by
    // the limit of 100.
    if (siteProfile != 116 && siteProfile != 88 && record.cutCode > 10
        && !IsLetterCode(record.cutCode))
        record.cutCode = 0;

    // A gasScaleCode of 7 falls back to 1 under profile 31 and stays under the others; 9 stays
    // only under profile 16.
    const uint16_t gasScaleLimit = siteProfile == 31 ? 6 : siteProfile == 16 ? 10 : 8;
    if (record.rateScaleCode == 0 || record.rateScaleCode > 8)
        record.rateScaleCode = 1;
    if (record.gasScaleCode == 0 || record.gasScaleCode > gasScaleLimit)
        record.gasScaleCode = 1;
    // Records 1 and 2 keep whatever scale type they hold.
    if (index >= 3 && (record.temperatureScaleType < 1 || record.temperatureScaleType > 5))
        record.temperatureScaleType = 1;
    if (record.gasCurveScaleType < 1 || record.gasCurveScaleType > 5)
        record.gasCurveScaleType = 1;
    if (record.rateScaleSelector < 1 || record.rateScaleSelector > 9)
        record.rateScaleSelector = 1;
    if (record.slideFlag > 1)
        record.slideFlag = 0;
    if (record.notePosition > 30)
        record.notePosition = 0;
    if (record.rigEvent < 1 || record.rigEvent > 5)
        record.rigEvent = 0;
}

void RepairValues(RECORD& record)
{
    // A zero surveyTvd counts as no survey, so the values that belong to one are cleared. A survey
    // without a measured depth takes the record's own, which is why the depth has to be renumbered
    // before this runs.
    if (record.surveyTvd == 0) {
        record.surveyAzimuth = 0;
        record.surveyInclination = 0;
        record.verticalSection = 0;
        record.dogLegSeverity = 0;
    } else if (record.surveyTvd > 0 && record.surveyMd == 0) {
        record.surveyMd = static_cast<float>(record.depth);
    }
    record.mudWeightOut = InRangeOr(record.mudWeightOut, -1, 20, 0);
    record.mudWeightIn = InRangeOr(record.mudWeightIn, -1, 20, 0);
    record.gammaFirst = InRangeOr(record.gammaFirst, 0, 5000, 0);
    record.gammaSecond = InRangeOr(record.gammaSecond, 0, 5000, 0);
    // Compared as floats, so a stored 0.01 stays.
    record.drillRateShallowFoot = InRangeOr(record.drillRateShallowFoot, 0.01f, 200, 0.1f);
    record.drillRateDeepFoot = InRangeOr(record.drillRateDeepFoot, 0.01f, 200, 0.1f);
    record.drillRateTwoFoot = InRangeOr(record.drillRateTwoFoot, 0.01f, 200, 0.1f);
    record.totalGasTestFactor = InRangeOr(record.totalGasTestFactor, 1, 1000, 100);
    for (std::size_t i = 0; i < std::extent_v<decltype(RECORD::gasTestFactors)>; ++i)
        record.gasTestFactors[i] = InRangeOr(record.gasTestFactors[i], 1, 1000, 100);
    record.nc5TestFactor = InRangeOr(record.nc5TestFactor, 1, 1000, 100);
    // The second, narrower pass depends on the first: 2000 became 100 above and stays 100, while
    // 20 passed above and becomes 50 here. In the other order 2000 would end as 50.
    record.totalGasTestFactor = InRangeOr(record.totalGasTestFactor, 50, 1000, 50);
    record.totalGas = NanAsZero(record.totalGas);
    record.c1 = NanAsZero(record.c1);
    record.c2 = NanAsZero(record.c2);
    record.c3 = NanAsZero(record.c3);
    record.ic4 = NanAsZero(record.ic4);
    record.nc4 = NanAsZero(record.nc4);
    record.ic5 = NanAsZero(record.ic5);
    record.co2 = NanAsZero(record.co2);
    record.nc5 = NanAsZero(record.nc5);
}

// Returns true when the description line only holds the "space" spacer text.
bool RepairTexts(RECORD& record)
{
    CutText(record.lithology, 29, 29);
    // In capitals where it stands, the rest of the field zero-filled as storing it again would.
    const std::size_t length = FixedText(record.lithology).size();
    sys::UpperAsciiInPlace(std::span<char>(record.lithology, length));
    std::fill(std::begin(record.lithology) + length, std::end(record.lithology), '\0');
    CutText(record.description, 29, 29);
    CutText(record.description2, 29, 29);
    // A note of exactly 45 characters stays whole, one of 46 or more is cut to 44. The zero at
    // index 45 then bounds the text whatever stood there.
    CutText(record.note, 45, 44);
    record.note[45] = 0;
    // A lithology has to open with a digit, the start of its first share; empty text or text such
    // as "SH100" becomes the blank "100BL".
    const std::string_view lithology = FixedText(record.lithology);
    if (lithology.empty() || lithology[0] < '0' || lithology[0] > '9')
        SetFixedText(record.lithology, "100BL");
    // The capitals made above let a stored "100bl" count as blank too. A blank lithology keeps no
    // accessory.
    if (FixedText(record.lithology) == "100BL")
        DropAccessory(record);
    return IsDescriptionSpacer(record);
}

// Searches anywhere in the text and in capitals only, so it relies on RepairTexts having run:
// "40SS60DA" matches, "60da" would not.
bool HasIgneousCode(std::string_view lithology)
{
    for (std::string_view code : {"RH", "DA", "DI", "MO"})
        if (lithology.find(code) != std::string_view::npos)
            return true;
    return false;
}

// Collects the well's facts from repaired records. Add has to see them in file order, since many
// facts simply keep the latest value that qualifies, and Finish comes once after the last record
// to apply the limits that need the well's end.
class FactCollector {
public:
    FactCollector(int32_t startDepth, bool combineShales)
        : shallowLimit_(SaturatedSum(startDepth, kShallowFeet)), combineShales_(combineShales)
    {
        // A well with no gas below the shallow limit reports the limit itself.
        gasDepth_ = shallowLimit_;
    }

    void Add(const RECORD& record, int32_t index)
    {
        const int32_t depth = record.depth;
        const bool deep = depth > shallowLimit_;
        if (deep && record.totalGas > 0)
            gasDepth_ = depth;
        const std::string_view lithology = FixedText(record.lithology);
        if (lithology != "100BL")
            facts_.lastLithologyDepth = depth;
        const std::string_view description = FixedText(record.description);
        if (!description.empty())
            facts_.lastDescribedDepth = depth;
        if (index > kShallowRecords && description.size() > 2)
            ++describedRecords_;
        // A weight of 5 or less, including the 0 that the repair puts in place of a bad one,
        // leaves the last real reading standing.
        if (record.mudWeightOut > 5)
            facts_.lastMudWeightOut = record.mudWeightOut;
        if (record.mudWeightIn > 5)
            facts_.lastMudWeightIn = record.mudWeightIn;
        if (record.cutColour != 0)
            facts_.cutColour = record.cutColour;
        if (record.fluorColour != 0)
            facts_.fluorColour = record.fluorColour;
        if (record.hdcaColour != 0)
            facts_.hdcaColour = record.hdcaColour;
        if (record.gammaFirst > 0 || record.gammaSecond > 0)
            facts_.realTimeGamma = true;
        // Brings run_ up to this record's lithology; the igneous flag and the kinds read below
        // would otherwise belong to the record before.
        FollowLithology(record, lithology);
        if (run_.igneous)
            facts_.igneousLithology = true;
        if (deep && !FixedText(record.description2).empty())
            facts_.secondDescriptions = true;
        if (deep && record.gasTestFactors[0] > 10)
            facts_.highC1TestFactor = true;
        // The kinds are merged for each record and not only where a run begins, so a run that
        // starts in the shallow records still counts once it reaches past them.
        if (index > kShallowRecords)
            facts_.lithologyKindsPresent |= run_.kinds;
    }

    // Runs of records share one lithology: what it says is worked out when a run begins.
    void FollowLithology(const RECORD& record, std::string_view lithology)
    {
        if (lithology == run_.text)
            return;
        run_.text.assign(lithology);
        run_.igneous = HasIgneousCode(lithology);
        // The kinds it names, in kind order until its shares reach 100 %.
        const LithologyPercents shares = ParseLithologyPercents(record, {false, combineShales_});
        run_.kinds.reset();
        int32_t total = 0;
        // With 60 % of kind 2 and 40 % of kind 5, bits 2 and 5 are set and the loop ends before
        // kind 6. Kind 0 is not looked at.
        for (std::size_t kind = 1; kind < run_.kinds.size() && total < 100; ++kind) {
            if (shares.percent[kind] <= 0)
                continue;
            run_.kinds.set(kind);
            total += shares.percent[kind];
        }
    }

    void SurveyAt(int32_t depth) { facts_.maxSurveyDepth = depth; }

    DepthFileFacts Finish(int32_t endDepth, uint8_t gasMonitorOption, int32_t& gasDepth)
    {
        // The last 10 ft are held back from both depths. With the end at 1000 the limit is 990: a
        // last description at 996 gives 990, one at 980 gives 982.
        const int32_t lastKept = SaturatedSum(endDepth, -10);
        facts_.lastLithologyDepth = std::min(facts_.lastLithologyDepth, lastKept);
        facts_.lastDescribedDepth = facts_.lastDescribedDepth > lastKept
                                        ? lastKept
                                        : SaturatedSum(facts_.lastDescribedDepth, 2);
        // Takes at least 11 records past the shallow ones, each with a description longer than two
        // characters.
        facts_.descriptionsPresent = describedRecords_ > 10;
        facts_.gasMonitorOption = gasMonitorOption;
        gasDepth = gasDepth_;
        return facts_;
    }

private:
    int32_t shallowLimit_;
    bool combineShales_;
    int32_t gasDepth_ = 0;
    int describedRecords_ = 0;
    DepthFileFacts facts_;
    // The lithology text last parsed, with what was worked out from it, reused until a record
    // brings a different text.
    struct LithologyRun {
        std::string text;
        bool igneous = false;
        decltype(DepthFileFacts::lithologyKindsPresent) kinds;
    };
    LithologyRun run_;
};

} // namespace

// True for 24.x below 24.9.25, so 24.8.40 and 24.9.24 convert and 24.9.25 does not. An index of -2
// in the first record says the offsets have already been moved.
bool NeedsAccessoryConversion(int major, int minor, int patch, const RECORD& first)
{
    if (first.accessoryIndex == -2 || major != 24)
        return false;
    return minor < 9 || (minor == 9 && patch < 25);
}

// Repairs the records in place, front to back. Record 0 is the anchor: its depth is taken as it
// stands and each later depth follows from the one before, so the order can't be changed or the
// work split up. No records give an outcome left at its defaults.
RecordRepairOutcome RepairDepthRecords(std::span<RECORD> records, const RecordRepairRules& rules)
{
    RecordRepairOutcome outcome;
    if (records.empty())
        return outcome;

    RECORD& first = records[0];
    const RECORD firstBefore = first;
    if (first.fileFlagOrSandShale != 0 && first.fileFlagOrSandShale != 1)
        first.fileFlagOrSandShale = 0;

    FactCollector collector(first.depth, rules.combineShales);
    bool shallowAccessorySeen = false;
    for (std::size_t n = 1; n < records.size(); ++n) {
        const auto i = static_cast<int32_t>(n);
        RECORD& record = records[n];
        // Kept for the byte comparison at the end of the pass, which notices a change in any
        // field. Comparing floats would miss -0 turned into 0.
        const RECORD before = record;

        record.fileFlagOrSandShale = 0;
        if (record.surveyTvd > 0)
            collector.SurveyAt(record.depth);
        // From a first depth of 5000 the records become 5002, 5004 and so on, whatever they held.
        record.depth = SaturatedSum(records[n - 1].depth, 2);
        // The count rises only when the depth differs, and its old value of 0 picks out the first
        // such record for the report.
        if (record.depth != before.depth && outcome.renumbered++ == 0) {
            outcome.firstRenumberedIndex = i;
            outcome.firstRenumberedFrom = before.depth;
            outcome.firstRenumberedTo = record.depth;
        }
        record.workingFlag = 0;
        if (rules.convertOldAccessories && i > kShallowRecords) {
            if (record.accessoryOffset >= 0)
                record.accessoryOffset = SaturatedSum(record.accessoryOffset, 80);
            // Marks the file as converted, so that NeedsAccessoryConversion refuses it next time
            // and the offsets don't gain another 80. The loop starts at record 1, so DropAccessory
            // can't wipe the mark.
            first.accessoryIndex = -2;
        }
        // Accessories never belong to the first 50 ft; once one is found there, it and every
        // later record lose theirs.
        if (i < kShallowRecords && record.accessoryIndex != -1)
            shallowAccessorySeen = true;
        if (shallowAccessorySeen)
            DropAccessory(record);

        RepairValues(record);
        RepairCodes(record, i, rules.siteProfile);
        if (RepairTexts(record))
            outcome.descriptionSpacers = true;
        // Comes after the repairs because the facts rest on their results, such as the capitals in
        // the lithology and the renumbered depth.
        collector.Add(record, i);

        if (std::memcmp(&before, &record, sizeof(RECORD)) != 0)
            outcome.changed = true;
    }
    // Compared only after the loop, which may have put the conversion mark into the first record.
    if (std::memcmp(&firstBefore, &first, sizeof(RECORD)) != 0)
        outcome.changed = true;
    outcome.facts =
        collector.Finish(records.back().depth, first.gasMonitorOption, outcome.maxGasDepth);
    return outcome;
}
