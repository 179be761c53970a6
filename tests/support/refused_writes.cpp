#include "support/RefusedWrites.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

// The child: limits itself, runs the operation and hands the answer to the parent. It leaves
// through _exit, so none of the test program's own teardown runs twice.
[[noreturn]] void RunChild(int out, std::int64_t sizeLimit,
                           const std::function<std::string()>& operation)
{
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, so that LiftWritesRefusal may raise the limit again.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(2);
    limit.rlim_cur = static_cast<rlim_t>(sizeLimit);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(2);
    WriteAll(out, operation());
    ::close(out);
    ::_exit(0);
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

} // namespace

void LiftWritesRefusal(const std::string& folder)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        (void)::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::chmod(folder.c_str(), 0755);
}

std::optional<std::string> RunWithWritesRefused(const std::string& folder, std::int64_t sizeLimit,
                                                const std::function<std::string()>& operation)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    ::chmod(folder.c_str(), 0555);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        RunChild(pipeEnds[1], sizeLimit, operation);
    }
    ::close(pipeEnds[1]);
    std::string answer = child > 0 ? ReadAll(pipeEnds[0]) : std::string();
    ::close(pipeEnds[0]);
    int status = 0;
    const bool ended = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    ::chmod(folder.c_str(), 0755);
    if (!ended)
        return std::nullopt;
    return answer;
}
