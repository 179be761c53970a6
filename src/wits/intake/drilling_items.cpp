// The drilling items of the rig's feed, one table for the WITS link and the custom link: where
// each goes, the range each link keeps, and the feed window's slot.
#include "wits/intake/DrillingItems.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "wellfile/records/FormatText.h"
#include "wits/intake/ItemValues.h"

namespace {

// The largest finite double, so no finite value falls outside a range that uses it. The width of
// the sample's field still limits what is stored.
constexpr double kUnbounded = std::numeric_limits<double>::max();
// The first pump's field. Items 124 and 125 add 2 and 4 bytes to it, one 16-bit field for each
// further pump, so these steps must follow the field's width.
constexpr std::size_t kPumpSpm = offsetof(WITSSAMPLE, pumpSpm);

// Both limits belong to the range. Under Kept(0, 600, ...) a value of 600 stays and 601 is stored
// as 0, not cut back to 600.
constexpr ItemRule Kept(double low, double high, bool toRecord)
{
    return {true, low, high, toRecord};
}

// No range of its own, so a float field takes negative values too. A 16-bit field still refuses
// what it cannot hold: 40000 for the signed block position becomes 0.
constexpr ItemRule Any(bool toRecord)
{
    return {true, -kUnbounded, kUnbounded, toRecord};
}

// The default rule has taken false, so FindDrillingItem passes over the row for that link.
constexpr ItemRule kNotTaken{};
constexpr bool kRecord = true;
constexpr bool kSampleOnly = false;

using K = ItemKind;
using R = ItemReadout;

// The WITS link keeps the rig's values within what a drilling value can be: torque within
// 0..100000 and above 60000 none, rotary speed 0..600, standpipe pressure 0..20000 and above
// 10000 none; the custom link keeps what the field holds. Neither keeps a value its 16-bit
// field cannot hold.
constexpr DrillingItem kDrillingItems[] = {
    {108, offsetof(WITSSAMPLE, bitDepth), K::Float, Any(kRecord), Any(kSampleOnly), 10,
     R::TwoDecimals},
    {808, offsetof(WITSSAMPLE, bitDepth), K::Float, Any(kRecord), kNotTaken, 10, R::TwoDecimals},
    {1208, offsetof(WITSSAMPLE, bitDepth), K::Float, Any(kRecord), kNotTaken, 10, R::TwoDecimals},
    {112, offsetof(WITSSAMPLE, blockPosition), K::Signed16, Kept(0, 600, kRecord), Any(kRecord)},
    {113, offsetof(WITSSAMPLE, ropFeetPerHour), K::Float, kNotTaken, Any(kSampleOnly)},
    {114, offsetof(WITSSAMPLE, hookload), K::Float, Kept(0, kUnbounded, kRecord), kNotTaken},
    {115, offsetof(WITSSAMPLE, hookloadMaximum), K::Float, Kept(0, kUnbounded, kRecord),
     kNotTaken},
    {116, offsetof(WITSSAMPLE, weightOnBit), K::Unsigned16, Kept(0, 120000, kRecord),
     Any(kRecord), 0, R::WholeLeft},
    {117, offsetof(WITSSAMPLE, weightOnBit), K::Unsigned16, Kept(0, 120000, kRecord),
     Any(kRecord), 0, R::WholeLeft},
    {118, offsetof(WITSSAMPLE, torque), K::Unsigned16, Kept(0, 60000, kRecord), Any(kRecord), 4,
     R::Whole},
    {119, offsetof(WITSSAMPLE, torque), K::Unsigned16, Kept(0, 60000, kRecord), Any(kRecord), 4,
     R::Whole},
    {120, offsetof(WITSSAMPLE, rotarySpeed), K::Unsigned16, Kept(0, 600, kRecord), Any(kRecord), 1,
     R::Whole},
    {121, offsetof(WITSSAMPLE, standpipePressure), K::Unsigned16, Kept(0, 10000, kRecord),
     Kept(-kUnbounded, 10000, kRecord), 2, R::Whole},
    // The drilling state's record keeps the largest casing pressure (KeepLargestCasingPressure).
    {122, offsetof(WITSSAMPLE, casingPressure), K::Float, Kept(0, 100000, kSampleOnly),
     Any(kSampleOnly)},
    {123, kPumpSpm, K::Unsigned16, Kept(0, 500, kRecord), Any(kRecord), 3, R::Whole},
    {124, kPumpSpm + 2, K::Unsigned16, Kept(0, 500, kRecord), Any(kRecord), 6, R::Whole},
    {125, kPumpSpm + 4, K::Unsigned16, Kept(0, 500, kRecord), Any(kRecord), 9, R::Whole},
    // The WITS link's drilling state keeps the tank volume as received.
    {126, offsetof(WITSSAMPLE, pitVolume), K::Float, Kept(0, 100000, kSampleOnly), Any(kRecord),
     11, R::Whole},
    {127, offsetof(WITSSAMPLE, pitVolumeChange), K::Float, Any(kRecord), Any(kRecord), 12,
     R::OneDecimal},
    {128, offsetof(WITSSAMPLE, flowOut), K::Unsigned16, Kept(0, 60000, kRecord), Any(kRecord), 8,
     R::Whole},
    {130, offsetof(WITSSAMPLE, flowIn), K::Float, Any(kRecord), Any(kSampleOnly)},
    {131, offsetof(WITSSAMPLE, item0131), K::Float, Any(kRecord), Any(kSampleOnly)},
    {132, offsetof(WITSSAMPLE, item0132), K::Float, Any(kRecord), Any(kSampleOnly)},
    {134, offsetof(WITSSAMPLE, item0134), K::Float, Any(kRecord), Any(kSampleOnly)},
    {137, offsetof(WITSSAMPLE, item0137), K::Float, Any(kRecord), Any(kSampleOnly)},
    {141, offsetof(WITSSAMPLE, item0141), K::Float, Any(kRecord), Any(kRecord)},
    // Items 0142, 0145 and 0146 reach these fields of the WITS link under site profile 23 only.
    {142, offsetof(WITSSAMPLE, item0142), K::Float, kNotTaken, Any(kSampleOnly)},
    {143, offsetof(WITSSAMPLE, item0143), K::Float, Kept(0, 60000, kRecord), Any(kSampleOnly)},
    {145, offsetof(WITSSAMPLE, item0145), K::Signed16, Kept(0, 60000, kRecord),
     Kept(0, 60000, kSampleOnly)},
    {146, offsetof(WITSSAMPLE, item0146), K::Float, Any(kRecord), Any(kSampleOnly)},
    {835, offsetof(WITSSAMPLE, items0835And0836), K::Signed16, Kept(0, 60000, kRecord), kNotTaken},
    {836, offsetof(WITSSAMPLE, items0835And0836), K::Signed16, Kept(0, 60000, kRecord), kNotTaken},
    {1819, offsetof(WITSSAMPLE, items0835And0836), K::Signed16, kNotTaken, Any(kSampleOnly)},
};

// Lookup and storing both choose the rule here and must be given the same link. An untaken rule
// has the range 0 to 0, so storing through it would turn a nonzero value into 0.
const ItemRule& RuleOf(const DrillingItem& item, WitsLinkKind link)
{
    return link == WitsLinkKind::Wits ? item.wits : item.custom;
}

// Writes at a byte offset, so the type of value must have exactly the width of the field there. A
// table row with the wrong kind would overwrite the neighbouring field or fill only part of its
// own.
template <class Field>
void PutField(WITSSAMPLE& sample, std::size_t offset, Field value)
{
    // Copying bytes avoids reading the struct through a pointer of another type, which the
    // language does not allow in general.
    std::memcpy(reinterpret_cast<unsigned char*>(&sample) + offset, &value, sizeof value);
}

// Returns the value after it was narrowed to the field's type, so a whole-number readout shows
// what the sample really holds.
template <class Field>
double Put(const DrillingItem& item, bool toRecord, Field value, WITSSAMPLE& sample,
           WITSSAMPLE* record)
{
    PutField(sample, item.offset, value);
    // The record is the same struct as the sample, so one offset serves both. It may be null, and
    // then only the sample is filled.
    if (toRecord && record)
        PutField(*record, item.offset, value);
    return static_cast<double>(value);
}

} // namespace

// The result points into the constant table: it stays valid for the whole run and the caller must
// not free it. Item 113 gives null for the WITS link and item 808 gives null for the custom link.
const DrillingItem* FindDrillingItem(int32_t code, WitsLinkKind link)
{
    const auto* found = std::find_if(std::begin(kDrillingItems), std::end(kDrillingItems),
                                     [&](const DrillingItem& item) {
                                         // The link's rule is part of the match, so a row the link
                                         // does not take never hides a later row with the same
                                         // code.
                                         return item.code == code && RuleOf(item, link).taken;
                                     });
    return found == std::end(kDrillingItems) ? nullptr : found;
}

// A value passes two checks, first the link's range and then the width of the field, and the
// result keeps the outcome of each. Weight on bit 70000 on the WITS link lies within 0 to 120000,
// so kept is 70000, but it does not fit 16 unsigned bits, so stored is 0.
StoredItem StoreDrillingItem(const DrillingItem& item, WitsLinkKind link, double value,
                             WITSSAMPLE& sample, WITSSAMPLE* record)
{
    const ItemRule& rule = RuleOf(item, link);
    StoredItem result;
    // A value outside the range becomes 0 before the field's kind is looked at, so the sample, the
    // record and the readouts all agree on it.
    result.kept = value < rule.low || value > rule.high ? 0 : value;
    switch (item.kind) {
    case ItemKind::Float:
        result.stored =
            Put(item, rule.toRecord, static_cast<float>(result.kept), sample, record);
        break;
    case ItemKind::Unsigned16:
        // The fraction is dropped here: a rotary speed of 120.7 is stored as 120 while kept
        // remains 120.7.
        result.stored = Put(item, rule.toRecord, Whole16<uint16_t>(result.kept), sample, record);
        break;
    case ItemKind::Signed16:
        result.stored = Put(item, rule.toRecord, Whole16<int16_t>(result.kept), sample, record);
        break;
    }
    return result;
}

// The whole-number readouts show the stored value and the decimal ones show the kept value, before
// it is rounded to a float.
std::string DrillingReadout(const DrillingItem& item, const StoredItem& value)
{
    switch (item.readout) {
    case ItemReadout::Whole:
        return FormatText("%d", StoredWholeOr(value.stored, 0));
    case ItemReadout::WholeLeft:
        // Padded on the right to five characters, so 850 is followed by two spaces.
        return FormatText("%-5d", StoredWholeOr(value.stored, 0));
    case ItemReadout::TwoDecimals:
        return FormatText("%5.2f", value.kept);
    case ItemReadout::OneDecimal:
        return FormatText("%2.1f", value.kept);
    case ItemReadout::None:
        break;
    }
    return {};
}

// The record's value only rises here. With 900 in the record, a new pressure of 700 and a limit of
// 800, the record stays at 900 and the condition is set although the new pressure is below the
// limit.
void KeepLargestCasingPressure(WITSSAMPLE& record, float pressure, LogAlarm* alarms)
{
    const float largest = std::max(record.casingPressure, pressure);
    record.casingPressure = largest;
    // A limit of 0 means that none is set, and the condition is then left as it was, neither
    // raised nor cleared.
    if (alarms && alarms->settings.casingPressureLimit != 0)
        alarms->SetCondition(LogAlarm::kCasingPressure,
                             largest >= static_cast<float>(alarms->settings.casingPressureLimit));
}

// The pump number indexes the stroke periods directly, so it must be a valid index of that array.
void FollowPumpStrokes(Acquisition& acq, std::size_t pump, uint16_t spm)
{
    // Each pointer is tested before the next is followed, so a missing driller or clock simply
    // counts as not counting.
    const bool counting = acq.driller && acq.driller->rigClock && acq.driller->rigClock->strokes;
    // The period is in whole milliseconds: 70 strokes per minute give 60000 / 70 = 857. Testing
    // for 0 first also avoids a division by zero. When strokes do not come from WITS the old
    // period stays.
    if (counting && acq.strokesFromWits != 0)
        acq.witsStrokePeriodMs[pump] = spm == 0 ? -1 : 60000 / spm;
}
