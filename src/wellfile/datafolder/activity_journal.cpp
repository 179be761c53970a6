// The activity journal: one line per user action or notable event, for support and the office.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "wellfile/WellStore.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr std::size_t kLongestText = 1800;

// Indexed by the gas system of the well settings; slots 16..19 are unnamed.
constexpr std::array<std::string_view, 20> kGasSystemNames = {
    "ANAL", "CHESSEL SERIAL", "VARIAN", "OTHER", "ANAL_METH", "ACROMAG_TCP", "TIERRA",
    "5100_TCP", "DV_CONTROL", "UDP", "WITS", "IBALL", "BLUERAY", "JTQ_WITS_DLS ", "WITS_SRI",
    "KRV_DIRECT", "", "", "", ""};

// Indexed by scale mode; mode 0 is "no mode".
constexpr std::array<std::string_view, 5> kScaleLabels = {" 0 Ft ", " 1 Ft", " 2 Ft", " 10 Ft",
                                                          " 5 Ft"};

template <std::size_t N>
std::string_view Entry(const std::array<std::string_view, N>& table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : table[0];
}

// A path names a file on a system whose names tell case apart: one starts at a '/' that opens
// a word and runs to the extension of its file's name, or to the ": " or ", " that follows it,
// or to the end of its line.
bool PathStartsAt(std::string_view line, std::size_t at)
{
    return line[at] == '/' && (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\n');
}

bool IsNameLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t PathEnd(std::string_view line, std::size_t start)
{
    std::size_t end = line.size();
    for (std::string_view stop : {": ", ", ", "\n"})
        end = std::min(end, line.find(stop, start));
    // What follows the name's extension on the line ("... x.pdf at 3000") is the line's own.
    const std::size_t name = line.substr(0, end).rfind('/');
    for (std::size_t dot = line.find('.', name); dot < end; dot = line.find('.', dot + 1)) {
        std::size_t after = dot + 1;
        while (after < end && IsNameLetter(line[after]))
            ++after;
        if (after > dot + 1 && (after == end || line[after] == ' '))
            return after;
    }
    return end;
}

// The drilling journal's capitals, with the paths it names left as they are.
std::string UpperAsciiOutsidePaths(std::string_view line)
{
    std::string upper;
    upper.reserve(line.size());
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t path = at;
        while (path < line.size() && !PathStartsAt(line, path))
            ++path;
        upper += sys::UpperAscii(line.substr(at, path - at));
        if (path == line.size())
            break;
        const std::size_t end = PathEnd(line, path);
        upper += line.substr(path, end - path);
        at = end;
    }
    return upper;
}

} // namespace

void WellStore::AppendJournal(std::string& text, int which)
{
    AppendJournal(std::string_view(text), which);
    text.clear();
}

void WellStore::AppendJournal(std::string_view text, int which)
{
    if (derivedWell || !wellFileOpen)
        return;
    WriteJournalLine(text, which);
}

void WellStore::WriteJournalLine(std::string_view text, int which)
{
    if (text.empty()) {
        if (running_.DeveloperLimits())
            ui::MessageBox("No text in save data", "");
        return;
    }

    // The line is composed apart from the caller's text, whatever its length.
    std::string line(text.size() > kLongestText ? "Invalid data. text string to long" : text);
    if (running_.RunsDrillingMode()) {
        line = UpperAsciiOutsidePaths(line);
        const bool opened = line.find("OPENED") != std::string::npos;
        const RunningFacts::DrillingFigures figures = running_.CurrentDrillingFigures();
        line += FormatText(opened ? "\n%d FPH  %d SPM %s %.2f MGD=%d"
                                  : " %d FPH  %d SPM %s %.2f MGD=%d",
                           figures.feetPerHour, averagePumpRate,
                           std::string(Entry(kGasSystemNames, running_.GasSystemInUse())).c_str(),
                           figures.hours,
                           maxGasDepth);
    }
    line += Entry(kScaleLabels, running_.ScaleModeInUse());
    line += "\n\r";

    const char* journal = which == 1 ? "startup.txt" : "dvdata.txt";
    // A journal that cannot be written is skipped: the program goes on.
    (void)sys::AppendToFile(sys::JoinPath(dataFolder, journal), line);
}
