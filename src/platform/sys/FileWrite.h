#pragma once

#include "platform/sys/Result.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace sys {

// Writes a whole file so that a crash or a failed write never leaves half of it: the bytes go
// to a temporary file in the same folder, which is flushed to disk and renamed over the old
// file, and the folder is flushed after the rename. Until Commit succeeds the old file is
// untouched; a writer dropped without Commit, or a failed Commit, removes its temporary file.
// A replaced file keeps its permissions. The target path goes through ActualPath, so a file
// that exists in another letter case is the one replaced.
class AtomicWriter {
public:
    explicit AtomicWriter(std::string_view path);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    // False once any write has failed; the failure is kept for Commit to report.
    [[nodiscard]] bool Write(const void* data, std::size_t size);
    [[nodiscard]] bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

    // Copies keep the modification time of their source.
    void SetModificationTime(const timespec& time);

    // overwrite false: fails, leaving the existing file, when the target exists.
    Result Commit(bool overwrite = true);

    const std::string& Target() const { return target_; }

private:
    void Abandon();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    Result state_;
    bool hasTime_ = false;
    timespec time_{};
};

// The one way every whole-file save is written.
Result ReplaceFile(std::string_view path, const void* data, std::size_t size);
Result ReplaceFile(std::string_view path, std::string_view bytes);

// Removes the temporary files that writes killed mid-way left in `folder` for targets whose
// names begin with `prefix`: only names of the writer's own pattern ("." + target + "~" + six
// letters or digits), and only files older than this process, so no running write loses its
// file. Answers the number removed.
int RemoveAbandonedTemporaries(std::string_view folder, std::string_view prefix);

// Journals and logs: open for appending (created when missing), write, close.
Result AppendToFile(std::string_view path, const void* data, std::size_t size);
Result AppendToFile(std::string_view path, std::string_view bytes);

} // namespace sys
