// The fixed-size records kept beside the wells: the user profile, the shared well state, the
// e-mail copy settings and the remote-monitor configuration.
#include "wellfile/WellStore.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

constexpr std::string_view kTransferSettingsFile = "dvdlcfg.cfg";

std::string DataFolderFile(const WellStore& w, std::string_view name)
{
    return sys::JoinPath(w.dataFolder, name);
}

// The shared well state says which of an open well's files this computer keeps in its data
// folder: an office's shared live well and a rig's "Use Field Settings" both store it, so it is
// kept whatever the installation.
bool KeepsSharedState(const WellStore& w)
{
    return !w.wellBaseName.empty();
}

} // namespace

int WellStore::SaveUserProfile(const USERPROFILE& record)
{
    return SaveRecordFile(running_.OwnUserProfilePath(), record) ? 1 : 0;
}

int WellStore::LoadSharedWellState(SHAREDWELLSTATE& record)
{
    record = SHAREDWELLSTATE{};
    if (!KeepsSharedState(*this))
        return 0;
    return ReadSingleRecord(DataFolderFile(*this, wellBaseName + ".dbc"), record) ? 1 : 0;
}

int WellStore::SaveSharedWellState(const SHAREDWELLSTATE& record)
{
    if (!KeepsSharedState(*this))
        return 0;
    return SaveRecordFile(DataFolderFile(*this, wellBaseName + ".dbc"), record) ? 1 : 0;
}

bool WellStore::KeepsOwnCopies() const
{
    if (running_.ViewsSharedLiveWell())
        return true;
    return !running_.IsOfficeInstallation() && running_.InstalledSiteProfile() == 23 &&
           !sys::EqualsNoCase(wellFolder, dataFolder);
}

std::string WellStore::ViewFilePath(std::string_view fileName) const
{
    return sys::JoinPath(running_.ViewsSharedLiveWell() ? dataFolder : wellFolder, fileName);
}

int WellStore::SaveEmailCopySettings(const EMAILCOPYCFG& record)
{
    return SaveRecordFile(DataFolderFile(*this, wellBaseName + ".ofc"), record) ? 1 : 0;
}

int WellStore::LoadEmailCopySettings(EMAILCOPYCFG& record)
{
    const std::string path = DataFolderFile(*this, wellBaseName + ".ofc");
    return ReadSingleRecord(path, record, RecordSize::UpTo) ? 1 : 0;
}

int WellStore::LoadTransferSettings(REMOTEMONCFG& record) const
{
    return ReadSingleRecord(DataFolderFile(*this, kTransferSettingsFile), record) ? 1 : 0;
}

int WellStore::SaveTransferSettings(const REMOTEMONCFG& record)
{
    return SaveRecordFile(DataFolderFile(*this, kTransferSettingsFile), record) ? 1 : 0;
}
