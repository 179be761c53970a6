/*
 * Registers a shell script as the user's open command and reads back the arguments it was started
 * with through a named pipe. Configure must succeed before anything is opened, and Arguments then
 * blocks until the script runs.
 */
#include "support/RecordingOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // mkfifo fails when the pipe already exists, so a second call returns false.
    return ::mkfifo(pipe_.c_str(), 0600) == 0 && ::chmod(script_.c_str(), 0755) == 0 &&
           static_cast<bool>(sys::RegistryFile::User().SetString(
               sys::kCommandsKey, sys::kOpenCommandValue, "\"" + script_ + "\""));
}

std::vector<std::string> RecordingOpener::Arguments() const
{
    // Opening the pipe for reading waits for the opener to open it for writing.
    std::string text;
    const int fd = ::open(pipe_.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[512];
    // The read returns 0 once the script closes its end, which finishes the loop.
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    if (fd >= 0)
        ::close(fd);
    std::vector<std::string> arguments;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        arguments.push_back(line);
    return arguments;
}
