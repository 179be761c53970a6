// The remote copy of the staged WITS samples: each staged batch goes to the copy-to folder of
// the well settings on a copy thread of its own.
#include "acquisition/Acquisition.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"

namespace {

constexpr int kRemoteCopyKind = 1;

} // namespace

std::string RemoteTargetPath(const WellStore& well)
{
    const std::string_view folder = FixedText(well.wellSettings.copyToFolder);
    if (folder.empty())
        return {};
    return sys::JoinPath(sys::NativePath(folder), well.wellBaseName + ".zl8");
}

void Wits::EndRemoteCopy()
{
    owner_.EndFileCopyThread(kRemoteCopyKind);
}

void Wits::StartRemoteCopy()
{
    *owner_.remoteCopyDone = false;
    (void)owner_.StartFileCopyThread(kRemoteCopyKind);
}
