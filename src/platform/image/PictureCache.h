#pragma once

#include "platform/image/Picture.h"
#include "platform/sys/FileOps.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace image {

// Decoded pictures by path and drawn size. A file is read again only when its modification
// time or its size on disk changed, so repainting a page of pictures decodes nothing. A load
// that failed is kept as well, so its caller reports it once per version of the file.
class PictureCache {
public:
    struct Lookup {
        const LoadedPicture& picture;
        bool loadedNow;                   // the file was read by this lookup
    };

    // Holds at most `capacity` pictures; the one unused longest goes first.
    explicit PictureCache(std::size_t capacity = 64);

    Lookup Get(std::string_view path, gfx::Size size);
    void Clear();
    std::size_t Count() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }
    // How many times a file was read since the cache was made.
    std::size_t Loads() const { return loads_; }

private:
    struct Entry {
        std::string path;
        gfx::Size size;
        sys::FileStamp stamp;
        uint64_t lastUse = 0;
        LoadedPicture picture;
    };
    Entry& Slot();

    std::size_t capacity_;
    uint64_t clock_ = 0;
    std::size_t loads_ = 0;
    std::vector<Entry> entries_;
};

} // namespace image
