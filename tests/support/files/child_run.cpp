/*
 * Forks children that run an operation under a limit, as another user or under ptrace, and tells
 * how they ended. Answers travel as text through a pipe: ForkAnswering starts the child, and
 * AnswerOf yields its text only after an exit with status 0. The two rename functions step a
 * traced child from system call to system call with NextCallEntry and act while it is stopped at
 * the entry, before the kernel has renamed anything. The remaining functions set the times, owners
 * and modes of files for such runs.
 */
#include "support/files/ChildRun.h"

#include <QThreadPool>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pipe may take only part of a long text at once, so each turn goes on from what was written.
void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// End of file comes only once every copy of the write end is closed, which is why ForkAnswering
// closes the parent's copy after the fork.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The bytes of address space the process holds now.
long long AddressSpaceInUse()
{
    // The first number in statm is the total size in pages: 1000 pages of 4096 bytes make 4096000.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

// Forks a child that first runs `prepare` (false: it leaves at once), then the operation, and
// hands the operation's answer to the parent through a pipe whose end the parent keeps in
// `answers`. The child's id; -1 when none could be started.
pid_t ForkAnswering(int& answers, const std::function<bool()>& prepare,
                    const std::function<std::string()>& operation)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    // The threads of Qt's pool, which fills large areas, are not in the child: a paint there would
    // wait on them forever. Ended here, they start afresh in the child.
    (void)QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Run after the fork, so that limits, tracing and dropped rights bind the child alone.
        // Status 2 makes AnswerOf return nothing.
        if (!prepare())
            ::_exit(2);
        WriteAll(pipeEnds[1], operation());
        ::close(pipeEnds[1]);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // Without a child the descriptor handed out is already closed, so callers look at the id
    // first.
    if (child < 0)
        ::close(pipeEnds[0]);
    answers = pipeEnds[0];
    return child;
}

// In the parent: the child's answer once it ran to its end.
std::optional<std::string> AnswerOf(pid_t child, int answers)
{
    // Read before waiting: a child whose answer overfills the pipe would block in its write while
    // the parent blocked in waitpid.
    std::string answer = ReadAll(answers);
    ::close(answers);
    int status = 0;
    const bool ended = ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    if (!ended)
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<std::string> RunInChild(const std::function<bool()>& limit,
                                      const std::function<std::string()>& operation)
{
    int answers = -1;
    const pid_t child = ForkAnswering(answers, limit, operation);
    if (child < 0)
        return std::nullopt;
    return AnswerOf(child, answers);
}

std::optional<std::string> RunWithMemoryLimited(long long headroomBytes,
                                                const std::function<std::string()>& operation)
{
    // Measured in the child, after the fork. Soft and hard limit are both set, so an ordinary
    // user's child cannot raise it again.
    const auto limit = [headroomBytes] {
        const auto bytes = static_cast<rlim_t>(AddressSpaceInUse() + headroomBytes);
        const rlimit addressSpace{bytes, bytes};
        return ::setrlimit(RLIMIT_AS, &addressSpace) == 0;
    };
    return RunInChild(limit, operation);
}

bool MemoryLimitsCanBeTried()
{
    return !kAddressSanitizer;
}

bool LimitFileSizes(long long bytes, bool killed)
{
    std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
    rlimit size{};
    if (::getrlimit(RLIMIT_FSIZE, &size) != 0)
        return false;
    size.rlim_cur = static_cast<rlim_t>(bytes);
    return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
}

bool KilledMidWrite(long long sizeLimit, const std::function<void()>& operation)
{
    const auto limit = [sizeLimit] { return LimitFileSizes(sizeLimit, true); };
    // The text itself is not looked at; that it arrived says the child reached its end.
    return !RunInChild(limit, [&operation] {
                operation();
                return std::string("ran to its end");
            }).has_value();
}

namespace {

bool IsRename(unsigned long long call)
{
#ifdef SYS_rename
    // Some architectures have no plain rename call, so its number is compared only where it is
    // defined.
    if (call == SYS_rename)
        return true;
#endif
    return call == SYS_renameat || call == SYS_renameat2;
}

// Waits for the traced child's next stop at a system call's entry; false when it ended instead.
bool NextCallEntry(pid_t child, unsigned long long& call)
{
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0)
            return false;
        int status = 0;
        if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status))
            return false;
        signal = 0;
        // PTRACE_O_TRACESYSGOOD sets bit 0x80 in the signal of a system call stop, so 0x05 arrives
        // as 0x85 and differs from a real SIGTRAP.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status); // the child's own signal goes on to it
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info) <= 0)
            return false;
        // A call stops the child at its entry and again at its exit; passing over the exit keeps
        // one rename from counting twice.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            call = info.entry.nr;
            return true;
        }
    }
}

} // namespace

bool KilledBeforeRename(int n, const std::function<void()>& operation)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The child stops itself after asking to be traced, so the parent can set its options
        // before the operation makes its first call.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(2);
        ::raise(SIGSTOP);
        operation();
        ::_exit(0);
    }
    if (child < 0)
        return false;
    int status = 0;
    bool killed = false;
    if (::waitpid(child, &status, 0) == child && WIFSTOPPED(status) &&
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0) {
        int renames = 0;
        for (unsigned long long call = 0; NextCallEntry(child, call);) {
            // With n = 2 the first rename goes through and the loop ends as the second is about to
            // start. Counting happens at the entry, so a rename that then fails counts too.
            if (IsRename(call) && ++renames == n) {
                killed = true;
                break;
            }
        }
    }
    ::kill(child, SIGKILL);
    (void)::waitpid(child, &status, 0);
    return killed;
}

std::optional<std::string> HeldBeforeRename(const std::function<bool()>& ready,
                                            const std::function<std::string()>& operation,
                                            const std::function<void()>& meanwhile)
{
    // When either call fails the child exits, and the wait below sees an end instead of a stop.
    const auto traced = [] {
        return ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && ::raise(SIGSTOP) == 0;
    };
    int answers = -1;
    const pid_t child = ForkAnswering(answers, traced, operation);
    if (child < 0)
        return std::nullopt;
    int status = 0;
    bool held = false;
    if (::waitpid(child, &status, 0) == child && WIFSTOPPED(status) &&
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0) {
        for (unsigned long long call = 0; NextCallEntry(child, call);) {
            // Asked in the parent while the child stands still, and only at renames, so the files
            // cannot change under it through the child.
            if (IsRename(call) && ready()) {
                held = true;
                break;
            }
        }
    }
    if (held) {
        meanwhile();
        // Detaching lets the child run on untraced; its later renames are not held.
        held = ::ptrace(PTRACE_DETACH, child, nullptr, nullptr) == 0;
    }
    // A child left stopped would keep the pipe open, and AnswerOf would read forever.
    if (!held)
        ::kill(child, SIGKILL);
    // Called without a hold too, to close the pipe and collect a killed child; that answer is
    // dropped.
    const std::optional<std::string> answer = AnswerOf(child, answers);
    return held ? answer : std::nullopt;
}

void AgeFolder(const std::string& folder)
{
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    namespace fs = std::filesystem;
    std::error_code error;
    // Links get the time themselves, since what they point to may lie outside the folder.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error))
        (void)::utimensat(AT_FDCWD, it->path().c_str(), past, AT_SYMLINK_NOFOLLOW);
    (void)::utimensat(AT_FDCWD, folder.c_str(), past, AT_SYMLINK_NOFOLLOW);
}

namespace {

constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

// Real, effective and saved ids all change, so the operation cannot take root's rights back.
bool DropToOrdinaryUser()
{
    if (::geteuid() != 0)
        return true;
    // The group first: once the user is dropped, the rights to change it are gone.
    return ::setgroups(0, nullptr) == 0 &&
           ::setresgid(kOrdinaryGroup, kOrdinaryGroup, kOrdinaryGroup) == 0 &&
           ::setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0;
}

} // namespace

std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& operation)
{
    return RunInChild(DropToOrdinaryUser, operation);
}

bool GiveToOrdinaryUser(const std::string& folder)
{
    if (::geteuid() != 0)
        return true;
    namespace fs = std::filesystem;
    std::error_code error;
    bool given = ::lchown(folder.c_str(), kOrdinaryUser, kOrdinaryGroup) == 0;
    // The lchown stands before `given`, so one failure does not keep the remaining entries from
    // being handed over.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error))
        given = ::lchown(it->path().c_str(), kOrdinaryUser, kOrdinaryGroup) == 0 && given;
    // A walk that broke off counts as a failure, even if each entry reached was handed over.
    return given && !error;
}

bool MakeUnreadableToOrdinaryUser(const std::string& path)
{
    // Mode 0 shuts out the owner as well, which is enough when the test and its child are the same
    // user.
    if (::geteuid() != 0)
        return ::chmod(path.c_str(), 0) == 0;
    return ::chown(path.c_str(), 0, 0) == 0 && ::chmod(path.c_str(), 0600) == 0;
}

bool MakeReadableToTheTest(const std::string& path)
{
    return ::geteuid() == 0 || ::chmod(path.c_str(), 0600) == 0;
}
