#pragma once

#include <string_view>

class LiveSharing;
class RunMode;
class WellFileCopies;

// A well file a part changed follows the well to the live-update share while this rig drills
// with the well shared live and live updates on; otherwise nothing is copied.
void CopyChangedFileToLiveShare(WellFileCopies& well, const RunMode& mode,
                                const LiveSharing& sharing, std::string_view extension);
