// The header stamp: while drilling, the header's end depth and end date follow the well.
#include "app/LogWindow.h"
#include "platform/sys/Clock.h"
#include "settings/HeaderFields.h"
#include "wellfile/records/FormatText.h"

namespace {

using namespace header_control;

// This profile writes the year of the end date in full.
constexpr uint16_t kFullYearProfile = 35;

bool HasFootMark(std::string_view text)
{
    return text.find('\'') != std::string_view::npos;
}

} // namespace

void SettingsHost::StampHeaderDepthAndDate()
{
    LogWindow& w = win();
    if (w.openedSettings.headerStampOption == 0 || !w.drillingMode)
        return;
    WELLHEADER header{};
    // Written back whole, a header that could not be read would lose every other field.
    if (!w.LoadWellHeader(header))
        return;
    w.localTime = sys::LocalTime();

    SetHeaderFieldText(header, kEndDepth, FormatText("%d", w.currentDepth));
    if (HasFootMark(HeaderFieldText(header, kStartDepth)))
        AppendFootMark(header, kEndDepth);
    if (OperatorPresetOn(OperatorPreset::FootMarks)) {
        for (int control : {kStartDepth, kEndDepth, kGroundLevel, kKellyBushing, kOffsetElogKb})
            AppendFootMark(header, control);
    }

    const sys::SystemTime& today = w.localTime;
    const int year = w.siteProfile == kFullYearProfile ? today.year : today.year - 2000;
    const char* format = w.siteProfile == kFullYearProfile ? "%d-%d-%d" : "%d-%d-%02d";
    SetHeaderFieldText(header, kEndDate, FormatText(format, today.month, today.day, year));
    (void)w.SaveWellHeader(header);
}
