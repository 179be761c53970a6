/*
 * Computes a CRC-32 with one lookup per byte in a table built at compile time.
 */
#include "wellfile/records/Crc32.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
        uint32_t c = n;
        // The polynomial is bit-reversed, so bits leave from the low end.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

} // namespace

uint32_t Crc32(std::span<const std::byte> bytes)
{
    // Starting from all ones makes leading zero bytes count; an empty span gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (const std::byte b : bytes)
        crc = kTable[(crc ^ static_cast<uint32_t>(b)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
