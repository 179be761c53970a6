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

// In a child: no file may grow past `bytes` (RLIMIT_FSIZE; the hard limit stays, so the limit
// may be raised again). A write past it kills the child (SIGXFSZ) when killed is true, else it
// fails with EFBIG. False when the limit could not be set.
bool LimitFileSizes(long long bytes, bool killed);

// Runs the operation in a child that the system kills (SIGXFSZ) at its first write that would
// make a file larger than sizeLimit bytes: the operation stops mid-write, as at a power cut or a
// kill. True when the child was killed rather than running to its end.
bool KilledMidWrite(long long sizeLimit, const std::function<void()>& operation);

// Runs the operation in a traced child that the parent kills (SIGKILL) just before its n-th
// rename of a file or folder is carried out, as a kill or a power cut stops work between two
// steps of moving files into place. True when the child was killed there; false when it ran to
// its end with fewer renames, or could not be traced.
bool KilledBeforeRename(int n, const std::function<void()>& operation);

// Runs the operation in a traced child that is held just before the first of its renames of a
// file or folder at which `ready` answers true (the work under way stands between two of its
// steps, its files as the parent sees them), while `meanwhile` runs in the parent (another copy
// starts, say); the child then goes on. The operation's answer once it ran to its end; nothing
// when it was never held, did not end, or could not be traced.
std::optional<std::string> HeldBeforeRename(const std::function<bool()>& ready,
                                            const std::function<std::string()>& operation,
                                            const std::function<void()>& meanwhile);

// Sets the modification time of everything beneath the folder (the folder too) to a time long
// past, as the files of a run that ended before this process began look to its start-up.
void AgeFolder(const std::string& folder);

// As RunInChild, with the child's address space limited to what it uses now plus headroom
// bytes, so that a large allocation fails as it does on a machine short of memory.
std::optional<std::string> RunWithMemoryLimited(long long headroomBytes,
                                                const std::function<std::string()>& operation);
// False under AddressSanitizer, whose shadow memory cannot live with such a limit.
bool MemoryLimitsCanBeTried();

// Runs the operation in a child that has given up root's rights for those of an ordinary user
// (user and group 65534, no supplementary group), so that a file's mode refuses it as it refuses
// a logger. Run by any other user the child keeps its user, whom modes already bind.
std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& operation);

// Hands the folder and everything below it to that ordinary user, as a logger's data folder is
// his own. Nothing to do for a user who is not root.
bool GiveToOrdinaryUser(const std::string& folder);

// Makes the file one the ordinary user cannot read, in a folder he may write: root's own with
// mode 600 under root, mode 000 for any other user.
bool MakeUnreadableToOrdinaryUser(const std::string& path);
// Lets the test read such a file again to check its bytes: nothing to do under root, whom modes
// do not bind.
bool MakeReadableToTheTest(const std::string& path);
