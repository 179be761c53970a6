// The ctime() form of file times that the shared-well caption and the live wells bar show.
#include "transfer/CtimeText.h"

#include <array>

#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/FormatText.h"

namespace {

// Turns a time into ctime-style local text and takes such text apart again. CtimeFields splits
// what CtimeText builds, and CtimeMonth turns the month field back into a number using the same
// name table.
constexpr std::array<const char*, 7> kCtimeWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kCtimeMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

namespace transfer {

std::string CtimeText(int64_t secondsSince1970)
{
    const sys::SystemTime t = sys::ToLocalTime(secondsSince1970);
    // The remainders keep both indexes inside their tables: month 1 gives 12 % 12 = 0, "Jan", and
    // month 12 gives 23 % 12 = 11, "Dec".
    return FormatText("%s %s %2d %02d:%02d:%02d %d\n", kCtimeWeekdays[t.dayOfWeek % 7],
                      kCtimeMonths[(t.month + 11) % 12], int{t.day}, int{t.hour}, int{t.minute},
                      int{t.second}, int{t.year});
}

// Runs of separators yield no empty fields, so "Tue Mar  5 09:07:03 2024" gives seven fields
// despite the padded day.
std::vector<std::string> CtimeFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::string field;
    for (const char c : text) {
        if (c == ' ' || c == ':' || c == '\n' || c == '\r') {
            if (!field.empty())
                fields.push_back(std::move(field));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty())
        fields.push_back(std::move(field));
    return fields;
}

// Returns 1 to 12, or 0 when the field is no month name.
int CtimeMonth(std::string_view field)
{
    for (std::size_t i = 0; i < kCtimeMonths.size(); ++i)
        if (sys::EqualsNoCase(field, kCtimeMonths[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace transfer
