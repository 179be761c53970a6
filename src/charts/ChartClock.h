#pragma once

class SharedFolderModes;
class WellClockZone;

// Hours both chart windows add to the clock when placing "now": the time zone of a shared live
// well that an office views (-3 .. 3, else 0); other wells chart their own clock.
int ChartTimeOffset(const SharedFolderModes& sharedFolders, const WellClockZone& wellClock);
