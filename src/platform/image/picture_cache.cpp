/*
 * Keeps loaded pictures by path and wanted size, and reloads one when its file's stamp has
 * changed. The stamp is taken before loading, so a file that changes meanwhile no longer matches
 * at the next Get. Failed loads are kept too, until the stamp changes.
 */
#include "platform/image/PictureCache.h"

#include <algorithm>

namespace image {

// At least one entry, since Slot could not pick a victim from an empty list.
PictureCache::PictureCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1))
{
}

PictureCache::Lookup PictureCache::Get(std::string_view path, gfx::Size size)
{
    // A missing file has a stamp of its own, so a file that appears later is read.
    const sys::FileStamp stamp = sys::StampOf(path).value_or(sys::FileStamp{});
    ++clock_;
    for (Entry& entry : entries_) {
        if (entry.path != path || entry.size != size)
            continue;
        entry.lastUse = clock_;
        if (entry.stamp == stamp)
            return {entry.picture, false};
        entry.stamp = stamp;
        entry.picture = LoadPicture(path, size);
        ++loads_;
        return {entry.picture, true};
    }
    Entry& entry = Slot();
    entry.path = std::string(path);
    entry.size = size;
    entry.stamp = stamp;
    entry.lastUse = clock_;
    entry.picture = LoadPicture(path, size);
    ++loads_;
    return {entry.picture, true};
}

PictureCache::Entry& PictureCache::Slot()
{
    if (entries_.size() < capacity_)
        return entries_.emplace_back();
    // The least recently used entry is reused; Get then overwrites its every field.
    return *std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

void PictureCache::Clear()
{
    entries_.clear();
}

} // namespace image
