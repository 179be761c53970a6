// The caption's file time of a shared well: the record file's write time, in the well's time
// zone, on a 12-hour clock.
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdlib>
#include <vector>

#include "platform/sys/NoCase.h"
#include "services/WellSession.h"
#include "transfer/CtimeText.h"
#include "transfer/WellTransfer.h"
#include "transfer/remote/ShiftedTime.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

int FileTimeNumber(const std::string& token)
{
    return static_cast<int>(std::strtol(token.c_str(), nullptr, 10));
}

} // namespace

namespace transfer {

sys::SystemTime ShiftedByHours(const sys::SystemTime& time, int hours)
{
    const QDate date(time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, time.second);
    if (!date.isValid() || !clock.isValid())
        return time;
    // UTC: the shift is a plain count of hours, with no daylight-saving step in it.
    const QDateTime shifted = QDateTime(date, clock, Qt::UTC).addSecs(hours * 3600LL);
    sys::SystemTime out = time;
    out.year = static_cast<uint16_t>(shifted.date().year());
    out.month = static_cast<uint16_t>(shifted.date().month());
    out.day = static_cast<uint16_t>(shifted.date().day());
    out.dayOfWeek = static_cast<uint16_t>(shifted.date().dayOfWeek() % 7);
    out.hour = static_cast<uint16_t>(shifted.time().hour());
    return out;
}

std::string WellTimeLabel(int hours)
{
    return hours == 0 ? std::string() : FormatText(" (well time, %+d h)", hours);
}

} // namespace transfer

void WellTransfer::FormatFileTimeText(std::string_view ctimeText)
{
    // "Thu Jan  1 13:05:09 2026": weekday, month, day, hour, minute, second, year.
    const std::vector<std::string> tokens = transfer::CtimeFields(ctimeText);
    if (tokens.size() < 7) {
        fileTimeText.clear();
        return;
    }
    sys::SystemTime time{};
    time.month = static_cast<uint16_t>(transfer::CtimeMonth(tokens[1]));
    time.day = static_cast<uint16_t>(FileTimeNumber(tokens[2]));
    time.hour = static_cast<uint16_t>(FileTimeNumber(tokens[3]) % 24);
    time.minute = static_cast<uint16_t>(FileTimeNumber(tokens[4]) % 60);
    time.year = static_cast<uint16_t>(FileTimeNumber(tokens[6]));
    std::string day = tokens[2];

    // A whole date moves with the hours across midnight; without one only the clock wraps.
    const int offset = Session().WellTimeZone();
    int hour = ((time.hour + offset) % 24 + 24) % 24;
    if (QDate(time.year, time.month, time.day).isValid()) {
        const sys::SystemTime shifted = transfer::ShiftedByHours(time, offset);
        if (shifted.day != time.day)
            day = FormatText("%d", int{shifted.day});
        time.month = shifted.month;
        time.year = shifted.year;
        hour = shifted.hour;
    }
    std::string clock;
    (void)Store().FormatTimeOfDay(clock, hour, time.minute, 0);
    fileTimeText = FormatText("%d-%s-%d ", int{time.month}, day.c_str(), int{time.year} - 2000) +
                   clock + transfer::WellTimeLabel(offset);
}
