// The WITS links' plain-text logs in the data folder: their traffic in each direction and the
// unmanned depth corrections, one file per day.
#include "acquisition/Acquisition.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/LocalClock.h"
#include "services/WellSession.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/WellStore.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/link/LinkLogs.h"
#include "wits/Wits.h"

namespace {

constexpr std::size_t kLongestTrafficText = 10000;

} // namespace

int Wits::LogTraffic(std::string_view text, bool outgoing)
{
    const std::string name = std::string("witsData-") + (outgoing ? "-OUT" : "-IN") +
                             owner_.localClock.DateTag(false) + ".txt";
    const sys::SystemTime now = owner_.localClock.Now();
    std::string line(text.substr(0, kLongestTrafficText));
    line += FormatText("at %2d:%02d:%02d  len=%d   ", now.hour, now.minute, now.second,
                       static_cast<int>(text.size()));
    line += tcpStatusText;
    line += "\n\r";
    return AppendLogLine(sys::JoinPath(owner_.Store().dataFolder, name), line);
}

int TGAWITS::LogTraffic(std::string_view text, bool outgoing)
{
    return AppendLogLine(
        LinkTrafficLogPath(owner_.wellSession, owner_.localClock, "tgaWitsData-", outgoing),
        LinkTrafficLine(owner_.localClock, text, statusText));
}

void CUSTWITS::LogTraffic(std::string_view text, bool outgoing)
{
    const std::string line = LinkTrafficLine(owner_.localClock, text, statusText);
    // The link goes on without its log; the user sees what could not be kept.
    if (AppendLogLine(
            LinkTrafficLogPath(owner_.wellSession, owner_.localClock, "custWitsData-", outgoing),
            line) != 1)
        owner_.Store().TellFromIntake(line, "");
}

int Wits::LogUnmanned(std::string_view text)
{
    return AppendUnmannedLine(owner_.wellSession, owner_.localClock, text);
}
