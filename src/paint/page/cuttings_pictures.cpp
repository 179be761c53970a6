// The cuttings pictures of a well: their folder, the well and page lists and depth matching.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/page/PictureNames.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/settings/HeaderText.h"

namespace {

// Pictures come in 1000 ft below the page top; farther ones wait for a page of their own.
constexpr int32_t kPageSpanFt = 1000;
// A row finds a picture from 100 ft above it on.
constexpr int32_t kPictureSearchLeadFt = 100;

} // namespace

int32_t PictureNameDepth(std::string_view name)
{
    if (const auto at = name.find('@'); at != std::string_view::npos)
        name.remove_prefix(at + 1);
    name = name.substr(0, std::min(name.find_first_of(".-"), std::string_view::size_type{80}));
    return WholeNumberValue(name);
}

void LogPainter::SetPictureFolder()
{
    if (View().OfficeInstallation()) {
        pictureFolder = sys::JoinPath(View().WellFolder(), kPictureFolderName);
        return;
    }
    if (View().WellBaseName().empty() || View().DataFolder().empty()) {
        pictureFolder.clear();
        return;
    }
    std::string name = View().WellBaseName();
    // A TVD well shows the pictures of the well it was built from, whose name record 0 keeps.
    if (name.starts_with('~')) {
        const std::string source = View().SourceWellName();
        if (!source.empty())
            name = source;
    }
    pictureFolder =
        sys::JoinPath(sys::JoinPath(View().DataFolder(), kPictureFolderName), name) + "/";
}

int LogPainter::ListPictures()
{
    picturesListed = false;
    picturesShown = false;
    if (pictureFolder.empty() || View().OfficeInstallation())
        SetPictureFolder();
    if (pictureFolder.empty() || !sys::IsFolder(pictureFolder))
        return 0;
    const std::vector<sys::FoundFile> found =
        sys::FindFiles(pictureFolder + std::string(kPicturePattern));
    wellPictures.clear();
    wellPictures.reserve(found.size() + 10);
    for (const sys::FoundFile& file : found) {
        if (file.isFolder)
            continue;
        const int32_t depth = PictureNameDepth(file.name);
        if (View().StartDepth() + 50 < depth && depth <= View().CurrentDepth())
            wellPictures.push_back({depth, file.name, 0});
    }
    SortPictures();
    SelectPagePictures();
    picturesListed = true;
    return 1;
}

void LogPainter::SortPictures()
{
    std::stable_sort(wellPictures.begin(), wellPictures.end(),
                     [](const PictureEntry& a, const PictureEntry& b) {
                         if ((a.depth == 0) != (b.depth == 0))
                             return b.depth == 0;
                         return a.depth < b.depth;
                     });
}

void LogPainter::SelectPagePictures()
{
    const int32_t top = Request().topDepth;
    hits.pictures.clear();
    for (const PictureEntry& entry : wellPictures) {
        if (top + 2 < entry.depth && entry.depth < top + kPageSpanFt &&
            sys::ContainsNoCase(entry.fileName, View().WellBaseName()))
            hits.pictures.push_back(entry);
    }
}

int LogPainter::FindPictureAtDepth(int32_t depth, int32_t startIndex) const
{
    // Before the list is built no index can name a picture.
    if (!picturesListed)
        return -1;
    const auto count = static_cast<int32_t>(wellPictures.size());
    int32_t i = std::max(startIndex, 0);
    while (i < count && wellPictures[static_cast<std::size_t>(i)].depth < depth - kPictureSearchLeadFt)
        ++i;
    for (; i < count; ++i) {
        const int32_t pictureDepth = wellPictures[static_cast<std::size_t>(i)].depth;
        if (pictureDepth >= depth - 1 && pictureDepth <= depth + 1)
            return i;
    }
    return -1;
}
