// The activity journal: one line per user action or notable event, for support and the office.
#include <array>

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
        line = sys::UpperAscii(line);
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
