#pragma once

#include <string>

// What the WITS feed window decides, apart from drawing it.
namespace feed_window {

enum class PercentColour { Green, Yellow, Red };

// Green above 70; yellow above 50 or when rising; red otherwise.
PercentColour ColourOf(int percent, int previous);

// The update status line: "Update At 01:02:03 PM " after a good update, "Update Failed At ..."
// after a failed one, the hour on a 12-hour clock.
std::string UpdateStatusText(bool updated, int hour, int minute, int second);

// Consecutive failed updates counted by the window; the alarm sounds from the third on.
inline constexpr int kFailuresBeforeAlarm = 3;

} // namespace feed_window
