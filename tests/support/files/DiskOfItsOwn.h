#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A folder as a disk of its own: in a forked child, a small memory file system is mounted over
// the folder (in the child's own mount namespace, so nothing else sees it) holding what the
// folder held, and the operation runs on it. The system itself then refuses the writes, with
// its own reasons, as a real full or write-protected disk does.
enum class DiskState {
    Full,            // not one block is left: writes fail with "No space left on device"
    WriteProtected,  // mounted read-only: "Read-only file system"
};

// The operation's answer; nothing when the child did not run to its end.
std::optional<std::string> RunOnDisk(const std::string& folder, DiskState state,
                                     const std::function<std::string()>& operation);

// As RunOnDisk with a disk that has `room` bytes left (in whole pages) beyond what the folder
// holds: a nearly full drive, where small writes still go and the first large one is refused.
std::optional<std::string> RunOnDiskWithRoom(const std::string& folder, std::uint64_t room,
                                             const std::function<std::string()>& operation);

// False where this machine lets no test mount a file system (no mount namespace to be had).
bool DisksCanBeMounted();
