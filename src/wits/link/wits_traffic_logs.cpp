// The WITS links' plain-text logs in the data folder: their traffic in each direction and the
// unmanned depth corrections, one file per day.
#include "app/LogWindow.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/link/LinkFileAppends.h"
#include "wits/Wits.h"

namespace {

constexpr std::size_t kLongestTrafficText = 10000;

// The logs are text files as a Windows reader expects them: every line feed, the closing one of
// "\n\r" too, goes out as carriage return and line feed.
std::string AsTextFile(std::string_view line)
{
    std::string bytes;
    bytes.reserve(line.size() + line.size() / 16 + 2);
    for (const char c : line) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

int AppendLine(const std::string& path, std::string_view line)
{
    return sys::AppendToFile(path, AsTextFile(line)) ? 1 : 0;
}

// The day's log of a link's traffic in one direction: prefix, "OUT-" or "IN-", the date tag.
std::string LinkTrafficLogPath(LogWindow& w, const char* prefix, bool outgoing)
{
    std::string tag;
    w.MakeDateTag(tag, false);
    return sys::JoinPath(w.dataFolder,
                         std::string(prefix) + (outgoing ? "OUT-" : "IN-") + tag + ".txt");
}

// The text, then its time and length, then the link's status text.
std::string LinkTrafficLine(std::string_view text, std::string_view status)
{
    const sys::SystemTime now = sys::LocalTime();
    std::string line(text);
    line += FormatText(" at %2d:%02d:%02d  len=%d   ", now.hour, now.minute, now.second,
                       static_cast<int>(text.size()));
    line += status;
    line += "\n\r";
    return line;
}

} // namespace

int Wits::LogTraffic(std::string_view text, bool outgoing)
{
    LogWindow& w = owner_;
    std::string tag;
    w.MakeDateTag(tag, false);
    const std::string name =
        std::string("witsData-") + (outgoing ? "-OUT" : "-IN") + tag + ".txt";
    const sys::SystemTime now = sys::LocalTime();
    std::string line(text.substr(0, kLongestTrafficText));
    line += FormatText("at %2d:%02d:%02d  len=%d   ", now.hour, now.minute, now.second,
                       static_cast<int>(text.size()));
    line += tcpStatusText;
    line += "\n\r";
    return AppendLine(sys::JoinPath(w.dataFolder, name), line);
}

int TGAWITS::LogTraffic(std::string_view text, bool outgoing)
{
    LogWindow& w = owner_;
    return AppendLine(LinkTrafficLogPath(w, "tgaWitsData-", outgoing),
                      LinkTrafficLine(text, statusText));
}

void CUSTWITS::LogTraffic(std::string_view text, bool outgoing)
{
    LogWindow& w = owner_;
    const std::string line = LinkTrafficLine(text, statusText);
    // The link goes on without its log; the user sees what could not be kept.
    if (AppendLine(LinkTrafficLogPath(w, "custWitsData-", outgoing), line) != 1)
        ui::MessageBox(line, "");
}

int Wits::LogUnmanned(std::string_view text)
{
    return AppendUnmannedLine(owner_, text);
}

int AppendUnmannedLine(LogWindow& w, std::string_view text)
{
    std::string tag;
    w.MakeDateTag(tag, false);
    return AppendLine(sys::JoinPath(w.dataFolder, "unmanned" + tag + ".txt"),
                      std::string(text) + "\n\r");
}
