#include "services/LiveShareCopy.h"

#include "services/Installation.h"
#include "services/WellSession.h"

void CopyChangedFileToLiveShare(WellSession& well, const Installation& installation,
                                std::string_view extension)
{
    if (installation.RunsDrillingMode() && installation.SharesLiveWell() &&
        installation.CopiesLiveUpdates())
        (void)well.CopyWellFileToFolder(extension, {});
}
