// The recent-wells list "recent.lst" of the data folder: up to five paths, most recent first.
#include <algorithm>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace {

std::string RecentListPath(const WellStore& store)
{
    return sys::JoinPath(store.dataFolder, "recent.lst");
}

} // namespace

int WellStore::SaveRecentList()
{
    std::string text;
    for (const std::string& slot : recentFiles) {
        if (!slot.empty())
            text += slot + "\n";
    }
    const std::string path = RecentListPath(*this);
    // A missing file has no attribute to clear; the replace below reports real failures.
    (void)sys::ClearReadOnly(path);
    // Every opening saves the list, mostly as it was: the file is then left alone.
    return sys::ReplaceFileUnlessSame(path, text) ? 1 : 0;
}

int WellStore::LoadRecentList()
{
    const std::optional<std::string> text = sys::ReadWholeFile(RecentListPath(*this));
    if (!text)
        return 0;
    // Entry by entry, whatever their length; lines may end in CR LF (lists from Windows).
    std::size_t slot = 0;
    std::size_t start = 0;
    while (slot < recentFiles.size() && start < text->size()) {
        std::size_t end = text->find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text->size();
        if (end > start)
            recentFiles[slot++] = text->substr(start, end - start);
        start = end + 1;
    }
    return 1;
}

int WellStore::AddRecentFile(std::string_view path)
{
    // Derived wells are never offered again.
    if (path.find('~') != std::string_view::npos)
        return 0;
    for (const std::string& slot : recentFiles) {
        if (sys::EqualsNoCase(slot, path))
            return 0;
    }
    for (std::size_t i = recentFiles.size() - 1; i > 0; --i) {
        if (!recentFiles[i - 1].empty())
            recentFiles[i] = recentFiles[i - 1];
    }
    recentFiles[0] = std::string(path);
    return 1;
}

int WellStore::ForgetRecentFile(std::string_view path)
{
    const auto gone = std::find_if(recentFiles.begin(), recentFiles.end(),
                                   [path](const std::string& slot) {
                                       return sys::EqualsNoCase(slot, path);
                                   });
    if (gone == recentFiles.end())
        return 0;
    // The wells below move up a slot, keeping their order.
    std::move(gone + 1, recentFiles.end(), gone);
    recentFiles.back().clear();
    return 1;
}
