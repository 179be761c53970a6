#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Runs an operation in a child process whose writes are refused as a read-only well folder
// refuses them. The folder's mode is 0555 while it runs; since root writes into such a folder
// all the same, the child also may not make any file larger than sizeLimit bytes (RLIMIT_FSIZE,
// with SIGXFSZ ignored so that the write fails instead of the child), so the same test holds
// for every user. The child's answer comes back as text; nothing when it did not run to its end.
std::optional<std::string> RunWithWritesRefused(const std::string& folder, std::int64_t sizeLimit,
                                                const std::function<std::string()>& operation);

// Inside such an operation: the folder and the disk take writes again, as when the logger has
// freed the disk or fixed the rights, so the operation can try its save once more.
void LiftWritesRefusal(const std::string& folder);
