#pragma once

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// A real second process: a forked child runs `work`, sends back its one-line report through a
// pipe and then either stays alive until killed (a running copy holding a lock) or exits.
class ChildProcess {
public:
    enum class After { Exit, StayAlive };

    ChildProcess(const std::function<std::string()>& work, After after)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            close(fds[0]);
            const std::string report = work() + "\n";
            (void)!write(fds[1], report.data(), report.size());
            close(fds[1]);
            if (after == After::StayAlive) {
                for (;;)
                    pause();
            }
            _exit(0);
        }
        close(fds[1]);
        fd_ = fds[0];
    }

    ~ChildProcess()
    {
        if (pid_ > 0)
            Kill();
        if (fd_ >= 0)
            close(fd_);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Blocks until the child has reported.
    std::string Report()
    {
        std::string line;
        char c;
        while (read(fd_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    // SIGKILL: the child gets no chance to clean up, as in a crash.
    void Kill()
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};
