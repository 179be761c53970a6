#pragma once

#include <string>
#include <string_view>

namespace sys {

// An exclusive flock() on a small file that says who holds it. The system drops the lock when
// the holding process ends in any way, a crash or a kill included, so a dead holder never blocks
// the next one; what the file still says is only read while someone holds it. The lock is not
// handed to programs the holder starts.
class LockFile {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere, // another process, or another lock of this one, holds it
        Failed,        // the file could not be made or locked at all: Error() says why
    };

    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock of the file (made when missing; its folder is not made) and writes `holder`
    // into it; lets go of a lock held before. HeldElsewhere leaves what the holder wrote in
    // Holder().
    Outcome Take(std::string_view path, std::string_view holder);
    enum class Look {
        Free,       // missing, or nobody holds it
        Held,       // a lock of another process (or another LockFile of this one) holds it
        Unreadable, // there, but it cannot be opened: whether it is held is not known
    };
    // Whether the file is locked now, without taking it. Held leaves what the holder wrote in
    // holder; Unreadable leaves why it cannot be opened in holder.
    static Look LookAt(std::string_view path, std::string& holder);
    // removeFile: the file goes before the lock, so an orderly holder leaves nothing behind.
    void Release(bool removeFile);

    bool Held() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    const std::string& Holder() const { return holder_; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string path_;
    std::string holder_;
    std::string error_;
};

// How this process names itself to a later one that finds its lock: "jane on rig-7 (process
// 4242)".
std::string ThisProcessAsHolder();

} // namespace sys
