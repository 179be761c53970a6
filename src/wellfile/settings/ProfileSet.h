#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

// One number or an inclusive run of site profile numbers, as the layout tables list them.
struct ProfileRange {
    constexpr ProfileRange(uint16_t only) : first(only), last(only) {}
    constexpr ProfileRange(uint16_t from, uint16_t to) : first(from), last(to) {}
    uint16_t first;
    uint16_t last;
};

// A set of site profile numbers, built at compile time from the runs the tables are written in.
// Runs may reach past the table end ("155 and above").
class ProfileSet {
public:
    constexpr ProfileSet(std::initializer_list<ProfileRange> ranges)
    {
        for (const ProfileRange& r : ranges) {
            for (uint32_t p = r.first; p <= r.last && p < kBits; ++p)
                words_[p / 64] |= uint64_t{1} << (p % 64);
            if (r.last >= kBits && (openFrom_ == 0 || r.first < openFrom_))
                openFrom_ = r.first < kBits ? kBits : r.first;
        }
    }

    constexpr bool Contains(uint16_t profile) const
    {
        if (profile < kBits)
            return (words_[profile / 64] >> (profile % 64)) & 1;
        return openFrom_ != 0 && profile >= openFrom_;
    }

private:
    static constexpr uint32_t kBits = 192;
    std::array<uint64_t, kBits / 64> words_{};
    uint32_t openFrom_ = 0;
};

// Every profile number.
inline constexpr ProfileSet kAllProfiles{{0, 65535}};
