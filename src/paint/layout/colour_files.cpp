// The colour file (".clr") and the line-and-fill file (".lfg") of the open well, read through the
// well view by the colour set-up; the window writes them.
#include <cstring>
#include <string>

#include "paint/layout/ColourDefaults.h"
#include "paint/layout/ColourFileNames.h"
#include "paint/LogPainter.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

constexpr std::string_view kOfficeColourFile = "default.clr";

} // namespace

int LogPainter::ReadColourFile(ColourTable& table)
{
    const paint::WellView& well = View();
    std::string path;
    if (!well.DataFolder().empty())
        path = sys::JoinPath(well.DataFolder(), operatorPresetB
                                                    ? std::string_view(kOperatorColourFile)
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

int LogPainter::ReadLineFillFile(LFGFILE& record)
{
    record = LFGFILE{};
    const paint::WellView& well = View();
    if (well.WellBaseName().empty())
        return 0;
    const std::string path = well.ViewFilePath(LineFillName(well.WellBaseName(), operatorPresetA));
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size || *size > sizeof(LFGFILE))
        return 0;
    return ReadSingleRecord(path, record, RecordSize::UpTo) ? 1 : 0;
}

void LogPainter::DefaultFillColours(LFGFILE& record)
{
    // The eleventh colour runs on over the first text-transparent bytes, as the files have it.
    static_assert(sizeof(kDefaultFillColours) <= sizeof(LFGFILE));
    std::memcpy(static_cast<void*>(&record), kDefaultFillColours.data(),
                sizeof(kDefaultFillColours));
}
