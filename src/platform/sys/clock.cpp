#include "platform/sys/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace sys {

namespace {

std::mutex fakeMutex;
std::optional<SystemTime> fake;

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

} // namespace sys
