#pragma once

#include <string>
#include <string_view>

#include "platform/archive/Extract.h"
#include "platform/sys/Result.h"

namespace archive {

// An archive unpacked in a private folder that did not exist before (".unpack~XXXXXX/" of a
// parent folder, the temporary pattern of FileWrite.h): in "files/", its checked files. Nothing reaches its
// place until the caller moves it there; the folder and whatever is left in it go with the object.
class StagedArchive {
public:
    // Extracts the archive into a fresh folder of parentFolder.
    static StagedArchive Unpack(std::string_view archivePath, std::string_view parentFolder,
                                const Limits& limits = {});

    StagedArchive(StagedArchive&& other) noexcept;
    StagedArchive& operator=(StagedArchive&&) = delete;
    ~StagedArchive();

    explicit operator bool() const { return result.ok; }
    // Where an unpacked file of that name waits.
    std::string FileOf(std::string_view name) const;

    sys::Result result;                   // why the archive was refused, when it was
    Extracted extracted;                  // the unpacked names and the failure's kind

private:
    StagedArchive() = default;
    std::string folder_;                  // "" once moved from
};

} // namespace archive
