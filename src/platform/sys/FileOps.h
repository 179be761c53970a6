#pragma once

#include "platform/sys/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// Every path here goes through ActualPath (CaseLookup.h): stored Windows paths and names in
// the wrong letter case reach the files they mean.

std::optional<std::string> ReadWholeFile(std::string_view path);

// Why a file that is there cannot be opened for reading, in the system's words ("Permission
// denied"): another owner's file, a mode that shuts this user out, a failing disk. Nothing for a
// file that can be read or is not there. No write replaces such a file or moves another over
// it: what it holds would be lost unseen.
std::optional<std::string> WhyUnreadable(std::string_view path);
// Every replace of a file passes here (a whole-file write, a copy or a move onto it): a file
// that is there and cannot be read is refused, "cannot write <path>: it cannot be read
// (<reason>)"; any other path may be written.
Result RefuseWriteOverUnreadable(std::string_view path);

// The Windows read-only attribute is the owner's write permission here: this gives it back.
Result ClearReadOnly(std::string_view path);
// Sets the read-only attribute: nobody may write the file until it is cleared again.
Result MarkReadOnly(std::string_view path);

std::optional<std::uint64_t> FileSize(std::string_view path);

// True for a regular file that is not a link: what a copy may read without being led elsewhere.
bool IsPlainFile(std::string_view path);

// The path a link leads to, through every link in turn (a relative link is read from its own
// folder): the file a write that keeps the link must replace. The path itself when it names no
// link, whether or not it exists; nothing when a link cannot be read or the links go round in
// a circle.
std::optional<std::string> LinkedPath(std::string_view path);

// A digest of the file's bytes (hexadecimal SHA-1), to tell whether two files hold the same
// bytes without keeping either; nothing when the file cannot be read.
std::optional<std::string> FileDigest(std::string_view path);

// Seconds since 1970, UTC; ToLocalTime (Clock.h) gives the fields.
std::optional<std::int64_t> ModificationTime(std::string_view path);

// What tells one version of a file from the next: its modification time to the nanosecond and
// its size. Whole seconds miss a rewrite within the same second.
struct FileStamp {
    std::int64_t modifiedNs = 0;
    std::int64_t bytes = -1;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// Nothing for a path that names nothing.
std::optional<FileStamp> StampOf(std::string_view path);

// Copies bytes and modification time through an AtomicWriter, so a failed copy leaves the
// destination as it was. Without overwrite an existing destination (in any case) is an error.
Result CopyFile(std::string_view from, std::string_view to, bool overwrite);

// Renames, or copies and deletes across file systems. Without overwrite an existing
// destination is an error. A change of letter case alone renames the file.
Result MoveFile(std::string_view from, std::string_view to, bool overwrite = false);

Result DeleteFile(std::string_view path);

// Creates the folder and every missing folder above it; an existing folder is success, and so
// is "", the current folder.
Result CreateFolders(std::string_view path);

bool IsFolder(std::string_view path);

// Removes an empty folder.
Result RemoveFolder(std::string_view path);

} // namespace sys
