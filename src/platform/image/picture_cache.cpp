#include "platform/image/PictureCache.h"

#include "platform/sys/CaseLookup.h"

#include <algorithm>
#include <sys/stat.h>

namespace image {

PictureCache::PictureCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1))
{
}

PictureCache::FileStamp PictureCache::StampOf(std::string_view path)
{
    struct stat info{};
    if (::stat(sys::ActualPath(path).c_str(), &info) != 0)
        return {};
    return {static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            static_cast<int64_t>(info.st_size)};
}

PictureCache::Lookup PictureCache::Get(std::string_view path, gfx::Size size)
{
    const FileStamp stamp = StampOf(path);
    ++clock_;
    for (Entry& entry : entries_) {
        if (entry.path != path || entry.size != size)
            continue;
        entry.lastUse = clock_;
        if (entry.stamp == stamp)
            return {entry.picture, false};
        entry.stamp = stamp;
        entry.picture = LoadPicture(path, size);
        return {entry.picture, true};
    }
    Entry& entry = Slot();
    entry.path = std::string(path);
    entry.size = size;
    entry.stamp = stamp;
    entry.lastUse = clock_;
    entry.picture = LoadPicture(path, size);
    return {entry.picture, true};
}

PictureCache::Entry& PictureCache::Slot()
{
    if (entries_.size() < capacity_)
        return entries_.emplace_back();
    return *std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

void PictureCache::Clear()
{
    entries_.clear();
}

} // namespace image
