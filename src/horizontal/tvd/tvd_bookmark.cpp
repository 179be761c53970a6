// The TVD well's bookmark file: the last interval built, in the 277-byte form; the 40-byte
// form of older programs is converted when read.
#include <cstring>

#include "horizontal/tvd/TvdLogBuild.h"
#include "horizontal/tvd/RecordStream.h"
#include "wellfile/records/RecordFile.h"

namespace tvd_build {

std::string BookmarkPath(const std::string& tvdDvwPath)
{
    // Only the name's own extension goes: a folder may hold a dot.
    const std::size_t slash = tvdDvwPath.find_last_of('/');
    const std::size_t dot = tvdDvwPath.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return tvdDvwPath + ".tvd";
    return tvdDvwPath.substr(0, dot) + ".tvd";
}

bool WriteBookmark(const std::string& tvdDvwPath, const TVDINTERVAL& bookmark)
{
    // Rewritten after every interval of a build that starts again from nothing if it is cut
    // short, so it is written in place, not flushed to disk as a well's own files are.
    RecordStream file(BookmarkPath(tvdDvwPath), RecordStream::Mode::Create);
    if (!file)
        return false;
    file.Put(bookmark);
    return file.Close();
}

TVDINTERVAL ConvertOldBookmark(const OLDTVDINTERVAL& old)
{
    TVDINTERVAL bookmark;
    bookmark.mdStart = old.mdStart;
    bookmark.mdEnd = old.mdEnd;
    bookmark.tvdStart = old.tvdStart;
    bookmark.tvdEnd = old.tvdEnd;
    bookmark.olderFormValue = old.olderFormValue;
    return bookmark;
}

int ReadBookmark(const std::string& tvdDvwPath, TVDINTERVAL& bookmark)
{
    const std::string path = BookmarkPath(tvdDvwPath);
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return 0;
    if (file.SizeInBytes() == static_cast<int64_t>(sizeof(OLDTVDINTERVAL))) {
        OLDTVDINTERVAL old;
        if (file.Read(std::span<OLDTVDINTERVAL>(&old, 1), 0) != 1)
            return 0;
        bookmark = ConvertOldBookmark(old);
        (void)WriteBookmark(tvdDvwPath, bookmark);
        return 1;
    }
    TVDINTERVAL read;
    if (file.Read(std::span<TVDINTERVAL>(&read, 1), 0) != 1)
        return 0;
    bookmark = read;
    return 1;
}

} // namespace tvd_build

bool TvdLogBuild::WriteAndCheckBookmark()
{
    if (!tvd_build::WriteBookmark(dvwPath_, bookmark_))
        return false;
    TVDINTERVAL stored;
    return tvd_build::ReadBookmark(dvwPath_, stored) == 1 &&
           std::memcmp(&stored, &bookmark_, sizeof stored) == 0;
}
