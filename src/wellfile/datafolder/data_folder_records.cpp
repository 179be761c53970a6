// The fixed-size records kept beside the wells: the user profile, the shared well state, the
// e-mail copy settings and the remote-monitor configuration.
#include "app/LogWindow.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

constexpr std::string_view kTransferSettingsFile = "dvdlcfg.cfg";

std::string DataFolderFile(const LogWindow& w, std::string_view name)
{
    return sys::JoinPath(w.dataFolder, name);
}

// The shared well state says which of an open well's files this computer keeps in its data
// folder: an office's shared live well and a rig's "Use Field Settings" both store it, so it is
// kept whatever the installation.
bool KeepsSharedState(const LogWindow& w)
{
    return !w.wellBaseName.empty();
}

} // namespace

int WellStore::SaveUserProfile(const USERPROFILE& record)
{
    const LogWindow& w = win();
    return SaveRecordFile(w.UserProfilePath(w.userName), record) ? 1 : 0;
}

int WellStore::LoadSharedWellState(SHAREDWELLSTATE& record)
{
    record = SHAREDWELLSTATE{};
    const LogWindow& w = win();
    if (!KeepsSharedState(w))
        return 0;
    return ReadSingleRecord(DataFolderFile(w, wellBaseName + ".dbc"), record) ? 1 : 0;
}

int WellStore::SaveSharedWellState(const SHAREDWELLSTATE& record)
{
    const LogWindow& w = win();
    if (!KeepsSharedState(w))
        return 0;
    return SaveRecordFile(DataFolderFile(w, wellBaseName + ".dbc"), record) ? 1 : 0;
}

bool WellStore::KeepsOwnCopies() const
{
    const LogWindow& w = win();
    if (w.sharedLiveWellView)
        return true;
    return !w.officeInstallation && w.siteProfile == 23 &&
           !sys::EqualsNoCase(w.wellFolder, w.dataFolder);
}

int WellStore::SaveEmailCopySettings(const EMAILCOPYCFG& record)
{
    return SaveRecordFile(DataFolderFile(win(), wellBaseName + ".ofc"), record) ? 1 : 0;
}

int WellStore::LoadEmailCopySettings(EMAILCOPYCFG& record)
{
    const std::string path = DataFolderFile(win(), wellBaseName + ".ofc");
    return ReadSingleRecord(path, record, RecordSize::UpTo) ? 1 : 0;
}

int WellStore::LoadTransferSettings(REMOTEMONCFG& record) const
{
    return ReadSingleRecord(DataFolderFile(win(), kTransferSettingsFile), record) ? 1 : 0;
}

int WellStore::SaveTransferSettings(const REMOTEMONCFG& record)
{
    return SaveRecordFile(DataFolderFile(win(), kTransferSettingsFile), record) ? 1 : 0;
}
