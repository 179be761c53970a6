#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs an operation in a forked child of the test program: the child first applies its limits
// (false when it could not: the run fails), then runs the operation and hands its answer to the
// parent as text. The child leaves through _exit, so none of the test program's own teardown
// runs twice. Nothing comes back when the child did not run to its end.
std::optional<std::string> RunInChild(const std::function<bool()>& limit,
                                      const std::function<std::string()>& operation);

// As RunInChild, with the child's address space limited to what it uses now plus headroom
// bytes, so that a large allocation fails as it does on a machine short of memory.
std::optional<std::string> RunWithMemoryLimited(long long headroomBytes,
                                                const std::function<std::string()>& operation);
// False under AddressSanitizer, whose shadow memory cannot live with such a limit.
bool MemoryLimitsCanBeTried();
