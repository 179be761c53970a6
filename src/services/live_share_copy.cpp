/*
 * Passes one file of the open well on to the live-update share while drilling mode and both
 * sharing options are on.
 */
#include "services/LiveShareCopy.h"

#include "services/LiveSharing.h"
#include "services/RunMode.h"
#include "services/WellFileCopies.h"

void CopyChangedFileToLiveShare(WellFileCopies& well, const RunMode& mode,
                                const LiveSharing& sharing, std::string_view extension)
{
    // The copy's result is dropped, so a failed copy neither stops the caller nor is reported to
    // it.
    if (mode.RunsDrillingMode() && sharing.SharesLiveWell() && sharing.CopiesLiveUpdates())
        (void)well.CopyWellFileToFolder(extension, {});
}
