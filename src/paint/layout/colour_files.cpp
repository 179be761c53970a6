// The colour file (".clr") and the line-and-fill file (".lfg") of the open well.
#include <cstring>
#include <string>

#include "app/LogWindow.h"
#include "paint/layout/ColourDefaults.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

constexpr std::string_view kOfficeColourFile = "default.clr";
// The line-and-fill file that the operators of the shared option keep for all their wells.
constexpr std::string_view kSharedLineFillBase = "ZKVLOG";

// Changed colour files follow the well to the live-update folder while drilling.
void OfferToLiveUpdate(LogWindow& w, std::string_view extension)
{
    if (w.drillingMode && w.liveWellSharing && w.liveUpdateOn)
        (void)w.CopyWellFileToFolder(extension, {});
}

std::string LineFillPath(const LogWindow& w)
{
    const std::string base = w.operatorPresetA ? std::string(kSharedLineFillBase) : w.wellBaseName;
    return w.ViewFilePath(base + ".lfg");
}

std::string WellColourPath(const LogWindow& w)
{
    return w.ViewFilePath(w.wellBaseName + ".clr");
}

} // namespace

int LogPainter::ReadColourFile(ColourTable& table)
{
    const LogWindow& w = win();
    std::string path;
    if (!w.dataFolder.empty())
        path = sys::JoinPath(w.dataFolder,
                             operatorPresetB ? std::string_view(kOperatorColourFile) : kOfficeColourFile);
    if (path.empty() || !sys::Exists(path)) {
        if (w.wellBaseName.empty())
            return 0;
        path = WellColourPath(w);
    }
    ColourTable read;
    if (!ReadSingleRecord(path, read))
        return 0;
    table = read;
    return 1;
}

int LogPainter::WriteColourFile(const ColourTable& table)
{
    LogWindow& w = win();
    if (w.wellBaseName.empty())
        return 0;
    if (!w.SaveRecordFile(WellColourPath(w), table))
        return 0;
    OfferToLiveUpdate(w, ".clr");
    return 1;
}

int LogPainter::ReadLineFillFile(LFGFILE& record)
{
    record = LFGFILE{};
    const LogWindow& w = win();
    if (w.wellBaseName.empty())
        return 0;
    const std::string path = LineFillPath(w);
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size || *size > sizeof(LFGFILE))
        return 0;
    return ReadSingleRecord(path, record, RecordSize::UpTo) ? 1 : 0;
}

int LogPainter::WriteLineFillFile(const LFGFILE& record)
{
    LogWindow& w = win();
    if (w.wellBaseName.empty())
        return 0;
    if (!w.SaveRecordFile(LineFillPath(w), record))
        return 0;
    OfferToLiveUpdate(w, ".lfg");
    return 1;
}

int LogPainter::DefaultFillColours(LFGFILE& record)
{
    // The eleventh colour runs on over the first text-transparent bytes, as the files have it.
    static_assert(sizeof(kDefaultFillColours) <= sizeof(LFGFILE));
    std::memcpy(static_cast<void*>(&record), kDefaultFillColours.data(), sizeof(kDefaultFillColours));
    (void)WriteLineFillFile(record);
    return 1;
}
