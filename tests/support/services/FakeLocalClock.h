/*
 * Gives code under test a fixed time and builds date tags from it; the time stays put until a test
 * changes the public field.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "services/LocalClock.h"

// A clock that shows the time a test sets, whatever the machine's clock says.
class FakeLocalClock final : public LocalClock {
public:
    explicit FakeLocalClock(const sys::SystemTime& time) : now(time) {}

    sys::SystemTime Now() const override { return now; }
    std::string DateTag(bool yesterday) const override
    {
        using namespace std::chrono;
        year_month_day day{year{now.year}, month{now.month}, std::chrono::day{now.day}};
        // Going through sys_days carries across months and years: the day before 1 March 2024
        // gives "@2-29-24".
        if (yesterday)
            day = year_month_day{sys_days{day} - days{1}};
        char tag[32];
        std::snprintf(tag, sizeof tag, "@%u-%02u-%02d", static_cast<unsigned>(day.month()),
                      static_cast<unsigned>(day.day()), static_cast<int>(day.year()) - 2000);
        return tag;
    }

    sys::SystemTime now;
};
