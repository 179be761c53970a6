// The lag time in use as the lag table's spare bytes keep it: minutes (float) and depth (int32)
// little-endian at 0 and 4, the mark at 8 and the CRC-32 of the 16 bytes before it at 16; the
// rest zero.
#include "wellfile/companions/KeptLagTime.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "wellfile/WellStore.h"
#include "wellfile/records/Crc32.h"

namespace {

constexpr std::size_t kMinutesAt = 0;
constexpr std::size_t kDepthAt = 4;
constexpr std::size_t kMarkAt = 8;
constexpr std::size_t kCheckAt = 16;
constexpr std::array<uint8_t, 8> kMark = {'D', 'V', 'L', 'A', 'G', 'T', 'M', '1'};

// Puts the value together by shifts, so neither the machine's byte order nor the alignment of the
// spare bytes matters: 01 02 00 00 reads as 513.
uint32_t Read32(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

void Write32(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Covers bytes 0 to 15, so minutes, depth and mark, but not the check itself: the same call serves
// both writing and testing.
uint32_t CheckOf(const LAGTABLE& table)
{
    return Crc32(std::as_bytes(std::span(table.keptLagTime).first(kCheckAt)));
}

} // namespace

// Gives nothing unless mark, check and ranges all hold, so spare bytes that never took a lag time
// are not read as one.
std::optional<KeptLagTime> KeptLagTimeOf(const LAGTABLE& table)
{
    const uint8_t* bytes = table.keptLagTime;
    if (!std::equal(kMark.begin(), kMark.end(), bytes + kMarkAt) ||
        Read32(bytes + kCheckAt) != CheckOf(table))
        return std::nullopt;
    const KeptLagTime kept{std::bit_cast<float>(Read32(bytes + kMinutesAt)),
                           static_cast<int32_t>(Read32(bytes + kDepthAt))};
    // NaN compares false with both limits and would pass them, hence the separate finite test.
    if (!std::isfinite(kept.minutes) || kept.minutes < 0 || kept.minutes > kLongestLagMinutes ||
        kept.depth < 0 || kept.depth > WellStore::kDeepestRecordDepth)
        return std::nullopt;
    return kept;
}

void KeepLagTime(LAGTABLE& table, const KeptLagTime& kept)
{
    uint8_t* bytes = table.keptLagTime;
    // Clears what an earlier content left in the bytes that no field below covers.
    std::fill(std::begin(table.keptLagTime), std::end(table.keptLagTime), uint8_t{0});
    Write32(bytes + kMinutesAt, std::bit_cast<uint32_t>(kept.minutes));
    Write32(bytes + kDepthAt, static_cast<uint32_t>(kept.depth));
    std::copy(kMark.begin(), kMark.end(), bytes + kMarkAt);
    // Comes last because the check is computed over the minutes, depth and mark just written.
    Write32(bytes + kCheckAt, CheckOf(table));
}
