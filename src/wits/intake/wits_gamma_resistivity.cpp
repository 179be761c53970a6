// Real-time gamma and resistivity of the WITS feed: gamma is stored foot by foot in pairs into
// the depth records, the resistivity peaks of each pair of feet into the extended records.
#include <algorithm>
#include <array>

#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"

namespace {

constexpr int kGammaSlot = 13;
constexpr int kGammaDepthSlot = 14;
constexpr int kGammaAlarm = 0;
// Wider than the limit for storing: a gamma of 4500 is shown and checked by the alarm, but goes
// into the depth record as 0.
constexpr float kLargestGamma = 6000;
constexpr float kLargestStoredGamma = 3000;
// Gamma is not stored in the first feet of the well file.
constexpr int32_t kShallowestGammaFeet = 50;
// Counted in records, not feet. With a depth step of 2 it matches the 50 ft limit, since 50 / 2 =
// 25.
constexpr int32_t kFirstGammaRecord = 25;
// A resistivity reading at an odd foot is offset so that both channels draw apart.
constexpr float kOddFootOffsetA = 250;
// A reading of 400 that becomes the peak at an odd foot is kept as 250 for B and as 650 for A.
constexpr float kOddFootOffsetB = -150;
// The peaks: A odd, A even, B odd, B even.
constexpr std::size_t kOddA = 0;
constexpr std::size_t kEvenA = 1;
constexpr std::size_t kOddB = 2;
constexpr std::size_t kEvenB = 3;

// An unusable value becomes 0, which StoreWitsGammaPair treats as no gamma, rather than being cut
// to the limit.
float StorableGamma(float value)
{
    return value < 0 || value > kLargestStoredGamma ? 0 : value;
}

} // namespace

// The value and its depth are set before FollowGammaDepth runs, because that method reads both
// from the members.
void Wits::TakeGamma(float value)
{
    Acquisition& acq = owner_;
    gammaValue = value < 0 || value > kLargestGamma ? 0 : value;
    // A later reading of 0 does not take this back here, so the gamma depth goes on following the
    // log once gamma has been seen.
    if (gammaValue > 0)
        gammaSeen = true;
    if (acq.gammaReadout)
        SetReadout(kGammaSlot, FormatText("%-5d", StoredWholeOr(gammaValue, 0)));
    // The sensor sits above the bit: with the log at 5000 and an offset of 42.5 ft, the gamma
    // belongs to 4957.5. Without an offset, gammaDepth is left as it stands.
    if (acq.gammaSensorOffsetFt > 0 && gammaSeen) {
        gammaDepth = static_cast<float>(acq.Store().currentDepth) - acq.gammaSensorOffsetFt;
        if (acq.gammaReadout)
            SetReadout(kGammaDepthSlot, FormatText("%-.1f", static_cast<double>(gammaDepth)));
    }
    FollowGammaDepth();
    CountGoodReply();
    EvaluateWitsAlarm(kGammaAlarm, gammaValue);
}

void Wits::FollowGammaDepth()
{
    const int32_t depth = StoredWholeOr(gammaDepth, 0);
    // The first reading at a new foot counts, and later ones at the same or a shallower foot are
    // passed over. Until one reading has been placed, the last depth means nothing and is not
    // compared.
    if (depth <= lastGammaDepth && gammaPlaced)
        return;
    gammaPlaced = true;
    if (depth % 2 != 0) {
        oddFootGamma = gammaValue;
    } else {
        // The even foot completes the pair, so this is where it is stored. A reading at foot 4957
        // only waits in its member until foot 4958 comes.
        evenFootGamma = gammaValue;
        (void)owner_.StoreWitsGammaPair(depth, oddFootGamma, evenFootGamma);
    }
    // Moves on even when the pair was refused, so the same foot is not tried again.
    lastGammaDepth = depth;
}

// Returns 1 only when the record was written; every refusal or file failure returns 0.
int WitsLinks::StoreWitsGammaPair(int32_t depth, float oddFootGamma, float evenFootGamma)
{
    Acquisition& acq = this->acq();
    if (depth < acq.Store().startDepth + kShallowestGammaFeet)
        return 0;
    // The sensor must have reached the even foot: at 4957.5 a pair for 4958 is refused.
    if (static_cast<float>(acq.Store().currentDepth) - acq.gammaSensorOffsetFt <
        static_cast<float>(depth))
        return 0;
    const float odd = StorableGamma(oddFootGamma);
    const float even = StorableGamma(evenFootGamma);
    // A pair without any gamma leaves the record alone. When only one foot has a value, the other
    // is written as 0.
    if (odd == 0 && even == 0)
        return 0;
    const int32_t index = (depth - acq.Store().startDepth) / acq.Store().depthStep;
    const int32_t currentIndex =
        (acq.Store().currentDepth - acq.Store().startDepth) / acq.Store().depthStep;
    if (index < kFirstGammaRecord || index > currentIndex)
        return 0;
    std::array<RECORD, 2> records{};
    // The whole record is read first so that writing it back changes nothing but the two gamma
    // fields.
    if (acq.Store().ReadDepthRecords(records, acq.Store().dvwPath, index, 1) < 1)
        return 0;
    records[0].gammaFirst = odd;
    records[0].gammaSecond = even;
    if (acq.Store().WriteDepthRecords(std::span<const RECORD>(records).first(1),
                                      acq.Store().dvwPath, index, 1) < 1)
        return 0;
    acq.redraws.Redraw(false);
    return 1;
}

void Wits::TakeResistivityDepth(int32_t depth)
{
    const Acquisition& acq = owner_;
    // A depth outside the drilled part of the well names no extended record.
    if (depth < acq.Store().startDepth + 2 || depth > acq.Store().currentDepth)
        return;
    // A refused depth returns before this, so the last accepted one remains in force.
    resistivityDepth = depth;
    resistivityDepthReceived = true;
}

void Wits::TakeResistivity(bool readingB, float value)
{
    const Acquisition& acq = owner_;
    if (value > 0)
        (readingB ? resistivityBSeen : resistivityASeen) = true;
    const float offset = acq.resistivitySensorOffsetFt;
    // A sensor offset takes precedence over a depth received from the feed. With neither, the
    // reading belongs to the log's current depth.
    if (!resistivityDepthReceived || offset > 0)
        resistivityDepth = StoredWholeOr(static_cast<float>(acq.Store().currentDepth) - offset, 0);
    if (resistivityDepth % 2 != 0) {
        float& peak = resistivityPeaks[readingB ? kOddB : kOddA];
        if (value > peak)
            peak = value + (readingB ? kOddFootOffsetB : kOddFootOffsetA);
        return;
    }
    float& peak = resistivityPeaks[readingB ? kEvenB : kEvenA];
    // Even feet keep the plain largest reading, without an offset.
    peak = std::max(peak, value);
}

void Wits::WriteResistivityPeaks(int32_t depth)
{
    Acquisition& acq = owner_;
    // The pair begins two records before the given depth: with the well starting at 1000, depth
    // 1010 gives records 8 and 9. A negative result means there is no full pair yet.
    const int32_t first = depth - acq.Store().startDepth - 2;
    std::array<extRecord, 3> pair{};
    if (first >= 0 && acq.Store().ReadExtRecords(pair, acq.Store().dvxPath, first, 2) == 2) {
        SetResistivityPeaks(pair[0], pair[1]);
        const bool written = acq.Store().WriteExtRecords(std::span<const extRecord>(pair).first(2),
                                                         acq.Store().dvxPath, first, 2) == 2;
        const auto at = static_cast<std::size_t>(first);
        std::vector<extRecord>& held = acq.curveData.ExtRecords();
        // The records held in memory change only after the file did, and only when both are
        // present there, so the two do not drift apart.
        if (written && at + 2 <= held.size())
            SetResistivityPeaks(held[at], held[at + 1]);
    }
    // Cleared even when nothing could be written, so the peaks of one pair never carry over into
    // the next.
    resistivityPeaks.fill(0);
}

// Reads the peaks from the member, so it must run before they are cleared.
void Wits::SetResistivityPeaks(extRecord& oddFoot, extRecord& evenFoot) const
{
    SetExtChannel(oddFoot, ext_channel::kResistivityA, resistivityPeaks[kOddA]);
    SetExtChannel(oddFoot, ext_channel::kResistivityB, resistivityPeaks[kOddB]);
    SetExtChannel(evenFoot, ext_channel::kResistivityA, resistivityPeaks[kEvenA]);
    SetExtChannel(evenFoot, ext_channel::kResistivityB, resistivityPeaks[kEvenB]);
}
