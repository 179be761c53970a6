// The remote copy of the staged WITS samples: each staged batch goes to the copy-to folder of
// the well settings on a copy thread of its own.
#include "app/LogWindow.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FixedText.h"
#include "wits/Wits.h"

namespace {

constexpr int kRemoteCopyKind = 1;

} // namespace

std::string RemoteTargetPath(const LogWindow& w)
{
    const std::string_view folder = FixedText(w.wellSettings.copyToFolder);
    if (folder.empty())
        return {};
    return sys::JoinPath(sys::NativePath(folder), w.wellBaseName + ".zl8");
}

void Wits::EndRemoteCopy()
{
    owner_.acquisition.EndFileCopyThread(kRemoteCopyKind);
}

void Wits::StartRemoteCopy()
{
    *owner_.acquisition.remoteCopyDone = false;
    (void)owner_.acquisition.StartFileCopyThread(kRemoteCopyKind);
}
