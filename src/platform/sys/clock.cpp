/*
 * Gives the local time, a monotonic reading and sleep, either from the system or from one
 * process-wide fake time while `fake` holds a value. LocalTime, MonotonicMilliseconds and Sleep
 * look at the fake under fakeMutex first and let the mutex go before they turn to the system.
 * Under a fake, a sleep only moves the time on, so both readings advance together without waiting.
 * A FakeClock puts back the fake it found, so nested ones must end in reverse order.
 */
#include "platform/sys/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

namespace sys {

namespace {

std::mutex fakeMutex;
std::optional<SystemTime> fake;

// A fake's fields counted as one running number, and back: the fake's monotonic clock.
std::int64_t FieldMilliseconds(const SystemTime& t)
{
    using namespace std::chrono;
    // The fields are counted as if they were UTC, so no time zone or clock change enters; the
    // weekday is not used.
    const sys_days date = year_month_day{year{t.year}, month{t.month}, day{t.day}};
    return duration_cast<milliseconds>(date.time_since_epoch()).count() +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.milliseconds;
}

SystemTime FromFieldMilliseconds(std::int64_t ms)
{
    using namespace std::chrono;
    // floor, not truncation, keeps the rest non-negative before 1970: -1 ms falls on 1969-12-31
    // with 86399999 ms left, which is 23:59:59.999.
    const sys_days date = floor<days>(sys_time<milliseconds>(milliseconds(ms)));
    const year_month_day ymd{date};
    std::int64_t rest = ms - duration_cast<milliseconds>(date.time_since_epoch()).count();
    // Takes the whole units out of rest and leaves the remainder, so the calls must run from the
    // largest unit down: 3723004 gives 1 h, 2 min, 3 s, and 4 ms stay.
    const auto field = [&rest](std::int64_t unit) {
        const auto value = static_cast<std::uint16_t>(rest / unit);
        rest %= unit;
        return value;
    };
    const std::uint16_t hour = field(3600000);
    const std::uint16_t minute = field(60000);
    const std::uint16_t second = field(1000);
    return SystemTime{static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
                      static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
                      static_cast<std::uint16_t>(weekday{date}.c_encoding()),
                      static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day())),
                      hour, minute, second, static_cast<std::uint16_t>(rest)};
}

} // namespace

SystemTime ToLocalTime(std::int64_t unixSeconds, int milliseconds)
{
    const time_t seconds = static_cast<time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    return SystemTime{static_cast<std::uint16_t>(local.tm_year + 1900),
                      static_cast<std::uint16_t>(local.tm_mon + 1),
                      static_cast<std::uint16_t>(local.tm_wday),
                      static_cast<std::uint16_t>(local.tm_mday),
                      static_cast<std::uint16_t>(local.tm_hour),
                      static_cast<std::uint16_t>(local.tm_min),
                      static_cast<std::uint16_t>(local.tm_sec),
                      static_cast<std::uint16_t>(milliseconds)};
}

SystemTime LocalTime()
{
    {
        std::lock_guard lock(fakeMutex);
        if (fake)
            return *fake;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return ToLocalTime(now.tv_sec, static_cast<int>(now.tv_nsec / 1000000));
}

std::int64_t MonotonicMilliseconds()
{
    {
        std::lock_guard lock(fakeMutex);
        // Counted from 1970, not from the start of CLOCK_MONOTONIC, so a reading under a fake
        // cannot be compared with one taken without.
        if (fake)
            return FieldMilliseconds(*fake);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Sleep(int milliseconds)
{
    {
        std::lock_guard lock(fakeMutex);
        if (fake) {
            // Going through the running number carries into the date and weekday: 23:59:59.900
            // plus 200 ms is 00:00:00.100 of the next day.
            fake = FromFieldMilliseconds(FieldMilliseconds(*fake) + milliseconds);
            return;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

FakeClock::FakeClock(const SystemTime& time)
{
    std::lock_guard lock(fakeMutex);
    hadOuter_ = fake.has_value();
    if (hadOuter_)
        outer_ = *fake;
    fake = time;
}

FakeClock::~FakeClock()
{
    std::lock_guard lock(fakeMutex);
    if (hadOuter_)
        fake = outer_;
    else
        fake.reset();
}

void FakeClock::Set(const SystemTime& time)
{
    std::lock_guard lock(fakeMutex);
    fake = time;
}

void FakeClock::Advance(std::int64_t milliseconds)
{
    std::lock_guard lock(fakeMutex);
    // Without a fake there is nothing to move, and the system's clock is left alone.
    if (fake)
        fake = FromFieldMilliseconds(FieldMilliseconds(*fake) + milliseconds);
}

} // namespace sys
