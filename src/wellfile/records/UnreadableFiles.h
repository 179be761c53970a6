#pragma once

#include <functional>
#include <string>

// A file that is there and could not be opened for reading: another owner's file, a mode that
// shuts this user out, a failing disk. It is never taken for a missing one: what it holds is not
// used, no write replaces it (sys::RefuseWriteOverUnreadable), and it is told once while the
// well is open, naming the file and the system's reason.
struct UnreadableFile {
    std::string path;
    std::string reason; // the system's words: "Permission denied"
};

namespace unreadable_files {

// Who hears of each file found unreadable, the first time it is found.
using Teller = std::function<void(const UnreadableFile&)>;

// Every open of a file for reading that finds it there and unreadable (RecordFile::Open, a
// refused write) notes it here; the teller hears of it unless it was told already.
void Note(const std::string& path, const std::string& reason);

// A well is opened (the store names it): the files told so far may be told again, and teller
// (nothing: nobody) hears of those found from now on. owner is who may stop it.
void StartOver(const void* owner, Teller teller);
// owner goes: nobody hears of files found after it, unless another owner took over since.
void StopTelling(const void* owner);

} // namespace unreadable_files
