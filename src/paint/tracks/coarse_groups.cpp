// One value for the records of a row of the compressed logs: the rate mean, the show letters and
// percentages, and the curve maxima, each with the number of records the row consumed.
#include <algorithm>
#include <cmath>
#include <span>

#include "paint/LogRenderer.h"
#include "calc/GroupRates.h"
#include "common/OneOf.h"
#include "paint/page/CoarseRows.h"
#include "wellfile/records/ShowLetters.h"

namespace {

// Turns a mean score back into a letter. A mean of 0, or one above 4, gives 0, which stands for no
// letter.
uint16_t ShowLetter(int score)
{
    switch (score) {
    case 1: return 't';
    case 2: return 'p';
    case 3: return 'f';
    case 4: return 'g';
    default: return 0;
    }
}

// Sum of a field over the group, for the integer means.
template <class Field>
int32_t GroupSum(std::span<const RECORD> group, Field field)
{
    // The sum is 32 bits wide so that adding up 16-bit fields does not wrap before the division.
    int32_t sum = 0;
    for (const RECORD& record : group)
        sum += field(record);
    return sum;
}

// The largest value of a field over the group, starting from 0 so that negatives never win.
template <class Value, class Field>
Value GroupMax(std::span<const RECORD> group, Field field)
{
    // An empty group returns this 0, which Co2GroupMax relies on when the row's first record is
    // already outside the drilled span.
    Value largest = 0;
    for (const RECORD& record : group)
        largest = std::max<Value>(largest, field(record));
    return largest;
}

} // namespace

int32_t LogPainter::CoarseGroupSize(const RECORD* first) const
{
    // Reads the record before first, so callers must never pass the very first record of the
    // array. The group means below divide by this size, so it must not be 0.
    return RecordsInRow(Request().scaleMode == 4 ? 4 : 3, first[-1]);
}

bool LogPainter::FiveFootRateRows() const
{
    // Applies to scale mode 3 alone, where either the setting or the per-foot compressed rates is
    // enough.
    return Request().scaleMode == 3 &&
           (View().Settings().fiveFootRatesOnOneInch != 0 || perFootCompressedRates);
}

float LogPainter::AverageRateOverGroup(const RECORD* first, int32_t& groupSize)
{
    // The group size is not worked out here as in the other methods: the reference is handed on to
    // RateMeanOverGroup, together with a flag that is true in mode 4 and for five-foot rows.
    return RateMeanOverGroup(first, groupSize, Request().scaleMode == 4 || FiveFootRateRows());
}

int32_t LogPainter::ShowCodeGroupMean(const RECORD* first, uint16_t& code) const
{
    const int32_t size = CoarseGroupSize(first);
    const std::span group(first, static_cast<std::size_t>(size));
    const auto score = [](const RECORD& r) { return ShowLetterScore(r.porosityCode); };
    // The integer division drops the fraction, so a mean leans to the weaker letter: scores 4, 4
    // and 3 sum to 11, 11 / 3 is 3, and the row shows 'f'. A single score of 1 among three records
    // gives 0 and no letter.
    code = ShowLetter(GroupSum(group, score) / size);
    return size;
}

int32_t LogPainter::CutCodeGroupMean(const RECORD* first, uint16_t& code) const
{
    const int32_t size = CoarseGroupSize(first);
    const std::span group(first, static_cast<std::size_t>(size));
    // Here the codes are numbers and are averaged as they stand: 10, 20 and 40 give 23. Otherwise
    // they are letters and have to go through their scores first.
    if (numericCutCodes || OneOf(View().SiteProfile(), {115, 116})) {
        code = static_cast<uint16_t>(
            GroupSum(group, [](const RECORD& r) { return int32_t{r.cutCode}; }) / size);
        return size;
    }
    const auto score = [](const RECORD& r) { return ShowLetterScore(r.cutCode); };
    code = ShowLetter(GroupSum(group, score) / size);
    return size;
}

int32_t LogPainter::FluorescenceGroupMean(const RECORD* first) const
{
    const int32_t size = CoarseGroupSize(first);
    const std::span group(first, static_cast<std::size_t>(size));
    // Returns the mean itself and not the group size, so a caller has to get the number of records
    // to step over from elsewhere.
    return GroupSum(group, [](const RECORD& r) { return int32_t{r.fluorPercent}; }) / size;
}

uint16_t LogPainter::FluorescenceGroupKind(const RECORD* first) const
{
    const int32_t size = CoarseGroupSize(first);
    for (const RECORD& record : std::span(first, static_cast<std::size_t>(size))) {
        const uint16_t kind = record.fluorQuality;
        // The first record with a trace or a non-zero percentage decides. A quality letter beside
        // 0 percent is passed over unless it is 't': 'g' at 0 followed by 'f' at 20 gives 'f'.
        if (kind == 't' || record.fluorPercent != 0)
            return kind;
    }
    return 0;
}

int32_t LogPainter::HdcaGroupMean(const RECORD* first, int32_t& mean) const
{
    const int32_t size = CoarseGroupSize(first);
    const std::span group(first, static_cast<std::size_t>(size));
    mean = GroupSum(group, [](const RECORD& r) { return int32_t{r.hdcaPercent}; }) / size;
    return size;
}

float LogPainter::Co2GroupMax(const RECORD* first, int32_t& groupSize) const
{
    groupSize = CoarseGroupSize(first);
    // Records outside the drilled span hold no measurement: the row stops at the first of them.
    std::size_t inside = 0;
    // The size test comes first so that nothing past the group is read. The start depth counts as
    // inside and the current depth does not. groupSize keeps the full size even when the scan
    // stops early, so the caller still steps over the whole row.
    while (inside < static_cast<std::size_t>(groupSize) &&
           first[inside].depth >= View().StartDepth() &&
           first[inside].depth < View().CurrentDepth())
        ++inside;
    return GroupMax<float>(std::span(first, inside), [](const RECORD& r) { return r.co2; });
}

uint16_t LogPainter::FlareGroupMax(const RECORD* first, int32_t& groupSize,
                                   bool airPressure) const
{
    groupSize = CoarseGroupSize(first);
    const std::span group(first, static_cast<std::size_t>(groupSize));
    // Both fields share one result type, so the caller must know from its own flag which quantity
    // came back.
    if (airPressure)
        return GroupMax<uint16_t>(group, [](const RECORD& r) { return r.airPressure; });
    return GroupMax<uint16_t>(group, [](const RECORD& r) { return r.flareLength; });
}

float LogPainter::RealTimeGammaGroupMax(const RECORD* first, int32_t& groupSize) const
{
    groupSize = CoarseGroupSize(first);
    return GroupMax<float>(std::span(first, static_cast<std::size_t>(groupSize)),
                           [](const RECORD& r) { return r.gammaFirst; });
}

float LogPainter::TemperatureGroupMax(const RECORD* first, int32_t& groupSize) const
{
    groupSize = CoarseGroupSize(first);
    return GroupMax<float>(std::span(first, static_cast<std::size_t>(groupSize)),
                           [](const RECORD& r) { return r.temperature; });
}

int LogPainter::GasGroupMax(const RECORD* first, std::array<float, 8>& values) const
{
    // Clears what the caller left in the array. Seven gases are filled in below, so the eighth
    // slot stays 0.
    values.fill(0);
    for (const RECORD& r : std::span(first, static_cast<std::size_t>(CoarseGroupSize(first)))) {
        const std::array<float, 7> gases = {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5};
        // A negative value is a peak the logger marked for a label: the largest reading wins by
        // its size and keeps its mark (a marked one wins a tie).
        for (std::size_t i = 0; i < gases.size(); ++i) {
            // Sizes are compared without the sign, but the signed value is stored. Readings of 30,
            // -45 and 40 leave -45; 45 followed by -45 also ends as -45, while -45 followed by 45
            // keeps the mark.
            const float size = std::fabs(gases[i]);
            const float held = std::fabs(values[i]);
            if (size > held || (size == held && gases[i] < 0))
                values[i] = gases[i];
        }
    }
    // The result is a constant and not the group size; it must not be used to step through the
    // records.
    return 1;
}

int32_t LogPainter::ShowValueGroupMean(const RECORD* first, int32_t& mean, int field) const
{
    const int32_t size = CoarseGroupSize(first);
    const std::span group(first, static_cast<std::size_t>(size));
    // Averages the stored codes as numbers, without the letter scores used by ShowCodeGroupMean.
    // Field 0 is the porosity code, 1 the fluorescence percentage, and any other value the cut
    // code.
    mean = GroupSum(group, [field](const RECORD& r) {
               if (field == 0)
                   return int32_t{r.porosityCode};
               if (field == 1)
                   return int32_t{r.fluorPercent};
               return int32_t{r.cutCode};
           }) /
           size;
    // One less than the group size, unlike the other methods: first plus this result is the last
    // record of the group, so a caller must add one more to reach the next row.
    return size - 1;
}
