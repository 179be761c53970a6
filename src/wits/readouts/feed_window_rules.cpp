/*
 * The feed window's decisions without any drawing: one function rates a percentage against the one
 * before it, the other words the time of an update. Neither keeps state, so the caller supplies
 * the previous percentage and the clock time.
 */
#include "wits/readouts/FeedWindowRules.h"

#include "wellfile/records/FormatText.h"

namespace feed_window {

PercentColour ColourOf(int percent, int previous)
{
    if (percent > 70)
        return PercentColour::Green;
    // A rise from 20 to 30 gives yellow; 30 followed by 30 gives red.
    if (percent > 50 || percent > previous)
        return PercentColour::Yellow;
    return PercentColour::Red;
}

std::string UpdateStatusText(bool updated, int hour, int minute, int second)
{
    const char* half = hour < 12 ? "AM" : "PM";
    // Hour 0 shows as 12 AM, 12 stays 12 PM and 15 becomes 03 PM.
    int shown = hour > 12 ? hour - 12 : hour;
    if (shown == 0)
        shown = 12;
    return updated ? FormatText("Update At %02d:%02d:%02d %s ", shown, minute, second, half)
                   : FormatText("Update Failed At %02d:%02d:%02d %s", shown, minute, second, half);
}

} // namespace feed_window
