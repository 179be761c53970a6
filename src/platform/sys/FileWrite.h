#pragma once

#include "platform/sys/Result.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace sys {

// Writes a whole file so that a crash or a failed write never leaves half of it: the bytes go
// to a temporary file in the same folder, which is flushed to disk and renamed over the old
// file, and the folder is flushed after the rename. Until Commit succeeds the old file is
// untouched; a writer dropped without Commit, or a failed Commit, removes its temporary file.
// A replaced file keeps its permissions. The target path goes through ActualPath, so a file
// that exists in another letter case is the one replaced. A target that is a symbolic link is
// written through to the file it names, beside which the temporary file is made: the link stays.
// A file that is there and cannot be read is never replaced (RefuseWriteOverUnreadable).
class AtomicWriter {
public:
    explicit AtomicWriter(std::string_view path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    // False once any write has failed; the failure is kept for Commit to report.
    [[nodiscard]] bool Write(const void* data, std::size_t size);
    [[nodiscard]] bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Where the next Write goes, for writers that come back to fill in a header (the zip
    // writer); a failed seek is kept for Commit like a failed write.
    [[nodiscard]] bool SeekTo(std::uint64_t offset);
    std::uint64_t Offset() const;

    // Copies keep the modification time of their source.
    void SetModificationTime(const timespec& time);

    // overwrite false: fails, leaving the existing file, when the target exists.
    Result Commit(bool overwrite = true);

    const std::string& Target() const { return target_; }

private:
    void Abandon();

    std::string target_;
    std::string written_; // the target, or the file its links lead to
    std::string temp_;
    int fd_ = -1;
    Result state_;
    bool hasTime_ = false;
    timespec time_{};
};

// The one way every whole-file save is written.
Result ReplaceFile(std::string_view path, const void* data, std::size_t size);
Result ReplaceFile(std::string_view path, std::string_view bytes);
// ReplaceFile for settings that are often written back as they were read: a file that already
// holds exactly these bytes is left as it is, as rewriting it would only wait for the disk.
Result ReplaceFileUnlessSame(std::string_view path, std::string_view bytes);

// The one pattern of every temporary the program makes, files and folders alike: "." + the
// target's name (as much of it as a folder takes beside the rest) + "~" + six letters or
// digits, the first three the mark of the copy that writes it (RunningCopiesLock.h). True for
// such a name whose target's name begins with `prefix`.
bool IsTemporaryName(std::string_view name, std::string_view prefix = {});
// Letters and digits of that pattern, at random.
std::string TemporaryLetters(std::size_t count);

// Makes a new, empty folder of the temporary pattern beside `target` (whose name it carries),
// for work that must not be seen until it is complete. Its path with a closing "/", or "" when
// none could be made (then `failure`, when given, names the folder and the reason).
std::string CreateTemporaryFolder(std::string_view target, Result* failure = nullptr);

// Removes a temporary folder made by CreateTemporaryFolder with whatever it holds (links as
// links); a path not of the temporary pattern is left alone. True when it is gone.
bool RemoveTemporaryFolder(std::string_view folder);

// Removes the temporaries that work killed mid-way left in `folder` for targets whose names
// begin with `prefix`: only names of the temporary pattern, only those older than this process
// and none whose mark names another copy still running, so no running write loses its file. A
// temporary folder goes with what it holds; links are removed, never followed. Answers the
// number removed.
int RemoveAbandonedTemporaries(std::string_view folder, std::string_view prefix);

// A write that would take a file past the process's file-size limit fails with "File too large"
// as any refused write does, instead of the system ending the program mid-write (SIGXFSZ): the
// program undoes what it had begun and keeps what it meant to write. Called once at the start.
void TakeFileSizeLimitAsWriteError();

// Journals and logs: open for appending (created when missing), write, close.
Result AppendToFile(std::string_view path, const void* data, std::size_t size);
Result AppendToFile(std::string_view path, std::string_view bytes);

} // namespace sys
