/*
 * Names the day's log files in the well's data folder, builds their lines and appends them. For
 * link traffic the caller gets the path and the line separately and passes both to AppendLogLine;
 * an unmanned line takes the same way in a single call. Line ends are converted only at the
 * append, so callers pass plain line feeds.
 */
#include "wits/link/LinkLogs.h"

#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "services/LocalClock.h"
#include "services/OpenWellStore.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// The logs are text files as a Windows reader expects them: every line feed, the closing one of
// "\n\r" too, goes out as carriage return and line feed.
std::string AsTextFile(std::string_view line)
{
    std::string bytes;
    bytes.reserve(line.size() + line.size() / 16 + 2);
    for (const char c : line) {
        // "a\n\r" goes out as "a\r\n\r"; a text that already holds "\r\n" would get a second
        // carriage return.
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

} // namespace

std::string LinkTrafficLogPath(const OpenWellStore& well, const LocalClock& clock,
                               std::string_view prefix, bool outgoing)
{
    return sys::JoinPath(well.Store().dataFolder, std::string(prefix) +
                                                      (outgoing ? "OUT-" : "IN-") +
                                                      clock.DateTag(false) + ".txt");
}

std::string LinkTrafficLine(const LocalClock& clock, std::string_view text,
                            std::string_view status)
{
    const sys::SystemTime now = clock.Now();
    std::string line(text);
    // The length is that of the text alone, before the stamp is added and line ends are converted.
    // Twelve characters at five past nine give " at  9:05:00  len=12   ".
    line += FormatText(" at %2d:%02d:%02d  len=%d   ", now.hour, now.minute, now.second,
                       static_cast<int>(text.size()));
    line += status;
    line += "\n\r";
    return line;
}

int AppendLogLine(const std::string& path, std::string_view line)
{
    return sys::AppendToFile(path, AsTextFile(line)) ? 1 : 0;
}

int AppendUnmannedLine(const OpenWellStore& well, const LocalClock& clock, std::string_view text)
{
    return AppendLogLine(
        sys::JoinPath(well.Store().dataFolder, "unmanned" + clock.DateTag(false) + ".txt"),
        std::string(text) + "\n\r");
}
