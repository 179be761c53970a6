#pragma once

#include <string_view>

class Installation;
class WellSession;

// A well file a part changed follows the well to the live-update share while this rig drills
// with the well shared live and live updates on; otherwise nothing is copied.
void CopyChangedFileToLiveShare(WellSession& well, const Installation& installation,
                                std::string_view extension);
