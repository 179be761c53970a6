#include "support/programs/RecordingOpener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"

RecordingOpener::RecordingOpener(const TempWellFolder& folder)
    : pipe_(folder.File("opened")), script_(folder.File("opener.sh"))
{
    folder.WriteBytes("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + pipe_ + "\"\n");
}

bool RecordingOpener::Configure() const
{
    return ::mkfifo(pipe_.c_str(), 0600) == 0 && ::chmod(script_.c_str(), 0755) == 0 &&
           static_cast<bool>(sys::RegistryFile::User().SetString(
               sys::kCommandsKey, sys::kOpenCommandValue, "\"" + script_ + "\""));
}

std::vector<std::string> RecordingOpener::Arguments() const
{
    // The pipe is read without blocking and watched until the opener has written and closed it:
    // an opener that never runs fails the test after the wait instead of hanging the suite.
    constexpr auto kLongestWait = std::chrono::seconds(30);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    std::string text;
    const int fd = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    for (bool done = fd < 0; !done;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        // End of file once a writer has been and gone; nothing yet while none has come.
        done = n == 0 && (watched.revents & POLLHUP) != 0;
    }
    if (fd >= 0)
        ::close(fd);
    std::vector<std::string> arguments;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        arguments.push_back(line);
    return arguments;
}
