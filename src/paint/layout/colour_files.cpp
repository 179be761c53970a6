// The colour file (".clr") and the line-and-fill file (".lfg") of the open well: read through the
// well view by the set-up, written by the window.
#include <cstring>
#include <string>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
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

// The files' names; the store says in which folder this station keeps them.
std::string LineFillName(const std::string& baseName, bool shared)
{
    return (shared ? std::string(kSharedLineFillBase) : baseName) + ".lfg";
}

std::string WellColourName(const std::string& baseName) { return baseName + ".clr"; }

} // namespace

int LogPainter::InitColourTable(int reset)
{
    const ColourFileWrites writes = SetUpColourTable(reset);
    if (writes.lineFill)
        (void)WriteLineFillFile(*writes.lineFill);
    if (writes.colours)
        (void)WriteColourFile(*writes.colours);
    LogWindow& w = win();
    if (w.curves && !w.printing)
        w.curves->UseGammaColourItem(colourTable[colour_item::kGamma]);
    return 1;
}

int LogPainter::ReadColourFile(ColourTable& table)
{
    const paint::WellView& well = View();
    std::string path;
    if (!well.DataFolder().empty())
        path =
            sys::JoinPath(well.DataFolder(), operatorPresetB ? std::string_view(kOperatorColourFile)
                                                             : kOfficeColourFile);
    if (path.empty() || !sys::Exists(path)) {
        if (well.WellBaseName().empty())
            return 0;
        path = well.ViewFilePath(WellColourName(well.WellBaseName()));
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
    if (!w.SaveRecordFile(w.ViewFilePath(WellColourName(w.wellBaseName)), table))
        return 0;
    OfferToLiveUpdate(w, ".clr");
    return 1;
}

int LogPainter::ReadLineFillFile(LFGFILE& record)
{
    record = LFGFILE{};
    const paint::WellView& well = View();
    if (well.WellBaseName().empty())
        return 0;
    const std::string path =
        well.ViewFilePath(LineFillName(well.WellBaseName(), operatorPresetA));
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
    if (!w.SaveRecordFile(w.ViewFilePath(LineFillName(w.wellBaseName, operatorPresetA)), record))
        return 0;
    OfferToLiveUpdate(w, ".lfg");
    return 1;
}

void LogPainter::DefaultFillColours(LFGFILE& record)
{
    // The eleventh colour runs on over the first text-transparent bytes, as the files have it.
    static_assert(sizeof(kDefaultFillColours) <= sizeof(LFGFILE));
    std::memcpy(static_cast<void*>(&record), kDefaultFillColours.data(),
                sizeof(kDefaultFillColours));
}
