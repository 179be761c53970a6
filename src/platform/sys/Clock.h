#pragma once

#include <cstddef>
#include <cstdint>

namespace sys {

// A moment in local time, field by field, as the program formats it and as records store it
// (16 bytes, the layout of the Windows SYSTEMTIME). dayOfWeek: 0 is Sunday.
#pragma pack(push, 1)
struct SystemTime {
    std::uint16_t year;
    std::uint16_t month; // 1..12
    std::uint16_t dayOfWeek;
    std::uint16_t day;
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint16_t milliseconds;
};
#pragma pack(pop)
static_assert(sizeof(SystemTime) == 16);
static_assert(offsetof(SystemTime, day) == 6 && offsetof(SystemTime, milliseconds) == 14);

// The program's clock: the local time now, or the time a FakeClock holds.
SystemTime LocalTime();

// A moment given as seconds since 1970 (UTC), in local time.
SystemTime ToLocalTime(std::int64_t unixSeconds, int milliseconds = 0);

// Milliseconds of a clock that never runs backwards, for timing spans; only differences mean
// anything. Under a FakeClock they follow its time, so setting the fake moves them too.
std::int64_t MonotonicMilliseconds();

// Waits `milliseconds`; under a FakeClock it only moves the fake time on by that much.
void Sleep(int milliseconds);

// While one exists, LocalTime answers its time, on every thread. Nested fakes restore the
// time of the one outside them.
class FakeClock {
public:
    explicit FakeClock(const SystemTime& time);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(const SystemTime& time);
    // Moves the fake time on, across midnight and month ends as a real clock would.
    void Advance(std::int64_t milliseconds);

private:
    bool hadOuter_ = false;
    SystemTime outer_{};
};

} // namespace sys
