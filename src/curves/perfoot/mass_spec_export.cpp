// The mass-spectrometer data as a tab-separated text file, each foot with its drilling rate.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>

#include "app/LogWindow.h"
#include "curves/perfoot/PerFootFiles.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// A column of a channel: its title, exactly as the export writes it, and the channel's place.
struct ChannelColumn {
    const char* title;
    std::size_t offset;
};

// Values 1 to 4 of a line: the depth, the foot's rate in minutes per foot and in feet per hour,
// and the seconds drilled so far.
constexpr std::array<const char*, 4> kLeadTitles = {"Depth          ", "MPF         ",
                                                    "FPH         ", "TOT SEC        "};
// Values 5 to 55.
constexpr std::array<ChannelColumn, 51> kChannelColumns = {{
    {"THC         ", offsetof(FITRECORD, thc)},
    {"C1           ", offsetof(FITRECORD, c1)},
    {"C2            ", offsetof(FITRECORD, c2)},
    {"C3          ", offsetof(FITRECORD, c3)},
    {"C4            ", offsetof(FITRECORD, c4)},
    {"C5           ", offsetof(FITRECORD, c5)},
    {"C6           ", offsetof(FITRECORD, c6)},
    {"C7           ", offsetof(FITRECORD, c7)},
    {"C8          ", offsetof(FITRECORD, c8)},
    {"C9           ", offsetof(FITRECORD, c9)},
    {"C10          ", offsetof(FITRECORD, c10)},
    {"Co2           ", offsetof(FITRECORD, co2)},
    {"N2          ", offsetof(FITRECORD, n2)},
    {"Ben          ", offsetof(FITRECORD, benzene)},
    {"TOL          ", offsetof(FITRECORD, toluene)},
    {"OBMC3        ", offsetof(FITRECORD, obmC3)},
    {"OBMC4        ", offsetof(FITRECORD, obmC4)},
    {"OBMC5        ", offsetof(FITRECORD, obmC5)},
    {"OBMC6        ", offsetof(FITRECORD, obmC6)},
    {"OBMC7       ", offsetof(FITRECORD, obmC7)},
    {"OBMC8        ", offsetof(FITRECORD, obmC8)},
    {"OBMC9          ", offsetof(FITRECORD, obmC9)},
    {"H2S          ", offsetof(FITRECORD, h2s)},
    {"SO           ", offsetof(FITRECORD, so)},
    {"SO2          ", offsetof(FITRECORD, so2)},
    {"CS2           ", offsetof(FITRECORD, cs2)},
    {"HE          ", offsetof(FITRECORD, helium)},
    {"H            ", offsetof(FITRECORD, hydrogen)},
    {"H2O        ", offsetof(FITRECORD, h2o)},
    {"CO2++         ", offsetof(FITRECORD, co2PlusPlus)},
    {"O2          ", offsetof(FITRECORD, o2)},
    {"ARGON        ", offsetof(FITRECORD, argon)},
    {"T_AROM        ", offsetof(FITRECORD, totalAromatics)},
    {"NAP          ", offsetof(FITRECORD, naphthenes)},
    {"CYC4          ", offsetof(FITRECORD, cyclo4)},
    {"CYC5       ", offsetof(FITRECORD, cyclo5)},
    {"CYC6          ", offsetof(FITRECORD, cyclo6)},
    {"CYC7        ", offsetof(FITRECORD, cyclo7)},
    {"CYC8          ", offsetof(FITRECORD, cyclo8)},
    {"CYC9       ", offsetof(FITRECORD, cyclo9)},
    {"CYC10          ", offsetof(FITRECORD, cyclo10)},
    {"XYL         ", offsetof(FITRECORD, xylene)},
    {"AROM          ", offsetof(FITRECORD, aromatics)},
    {"NC4          ", offsetof(FITRECORD, nc4)},
    {"NC5          ", offsetof(FITRECORD, nc5)},
    {"R1           ", offsetof(FITRECORD, r1)},
    {"R2           ", offsetof(FITRECORD, r2)},
    {"R3          ", offsetof(FITRECORD, r3)},
    {"PARAFN      ", offsetof(FITRECORD, paraffins)},
    {"BEN/TOL     ", offsetof(FITRECORD, benzeneToToluene)},
    {"B_DB_NC6           ", offsetof(FITRECORD, benzeneToNc6)},
}};
// Values 56 and 57: the date and time the foot was stamped.
constexpr std::array<const char*, 2> kStampTitles = {"DATE                 ",
                                                     "TIME               "};
// Values 58 to 62; the last two have no title.
constexpr std::array<ChannelColumn, 5> kCustomColumns = {{
    {"CUST       ", offsetof(FITRECORD, custom1)},
    {"CUST 2       ", offsetof(FITRECORD, custom2)},
    {"CUST 3       ", offsetof(FITRECORD, custom3)},
    {nullptr, offsetof(FITRECORD, custom4)},
    {nullptr, offsetof(FITRECORD, custom5)},
}};

constexpr std::size_t kNumberWidth = 8;
constexpr std::size_t kStampWidth = 20;
// The most a value takes (a float's whole digits with two decimals), and a line of 62 of them
// with their separators.
constexpr std::size_t kLongestValue = 64;
constexpr std::size_t kLongestLine = 62 * (kLongestValue + 3) + 2;
// A line of values as most records give it, to size the text once.
constexpr std::size_t kTypicalLineBytes = 700;
// Lines end in CR LF, as the program's other text files do, so the export reads the same on
// the Windows machines it is mailed to.
constexpr std::string_view kLineEnd = "\r\n";

// One line of values written from `at` on, which has room for kLongestLine bytes; each value is
// followed by its separator: a tab after every tenth value and the last, a tab and two blanks
// after the date and the time, else a tab and a blank.
class ExportLine {
public:
    explicit ExportLine(char* at) : at_(at) {}

    // "%-8.<decimals>f", written without the locale's decimal comma.
    void Number(double value, int decimals)
    {
        char* const start = at_;
        at_ = std::to_chars(at_, at_ + kLongestValue, value, std::chars_format::fixed, decimals)
                  .ptr;
        Close(start, kNumberWidth);
    }

    // "%02d-%02d-%02d " of the three numbers, left in a field of 20.
    void Stamp(int a, int b, int c)
    {
        char* const start = at_;
        for (const int n : {a, b, c}) {
            if (n >= 0 && n < 10)
                *at_++ = '0';
            at_ = std::to_chars(at_, start + kLongestValue, n).ptr;
            *at_++ = '-';
        }
        at_[-1] = ' ';
        Close(start, kStampWidth);
    }

    // Ends the line; where the next one starts.
    char* End()
    {
        at_ = std::copy(kLineEnd.begin(), kLineEnd.end(), at_);
        return at_;
    }

private:
    // Pads the value begun at start to its width and puts its separator after it.
    void Close(char* start, std::size_t width)
    {
        while (at_ < start + width)
            *at_++ = ' ';
        ++values_;
        *at_++ = '\t';
        if (values_ == 56 || values_ == 57) {
            *at_++ = ' ';
            *at_++ = ' ';
        } else if (values_ % 10 != 0 && values_ != 62) {
            *at_++ = ' ';
        }
    }

    char* at_;
    int values_ = 0;
};

float ChannelOf(const FITRECORD& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
    return value;
}

std::string HeaderLine()
{
    std::string line;
    const auto title = [&line](const char* text) {
        line += text;
        line += "   ";
    };
    for (const char* t : kLeadTitles)
        title(t);
    for (const ChannelColumn& c : kChannelColumns)
        title(c.title);
    for (const char* t : kStampTitles)
        title(t);
    for (const ChannelColumn& c : kCustomColumns)
        if (c.title)
            title(c.title);
    return line += kLineEnd;
}

} // namespace

int CurveHost::ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count)
{
    LogWindow& w = win();
    count = static_cast<int32_t>(std::min<int64_t>(count, records.size() / sizeof(FITRECORD)));
    if (count < 100) {
        ui::MessageBox("No Mas Spec Data", "");
        return 0;
    }
    // The depth records give each foot its rate where drilling mode keeps it: the foot 2k below
    // the well's start is record k's own (+8), the foot below that the odd one of record k + 1
    // (+4). The record of the current depth is read too.
    const int32_t depthRecords = std::max((w.currentDepth - w.startDepth) / w.depthStep, 0) + 1;
    // The reader clears what the file does not fill; feet past the records read get no rate.
    const UnclearedRecords<RECORD> stored(static_cast<std::size_t>(depthRecords) + 1);
    const std::span<RECORD> rates = stored.All();
    if (w.ReadDepthRecords(rates, w.dvwPath, 0, depthRecords) <= 0)
        return 0;
    rates.back() = RECORD{};

    std::string text = HeaderLine();
    std::size_t used = text.size();
    text.resize(used + static_cast<std::size_t>(count) * kTypicalLineBytes);
    float secondsDrilled = 0;
    for (int32_t i = 0; i < count; ++i) {
        FITRECORD fit;
        std::memcpy(&fit, records.data() + static_cast<std::size_t>(i) * sizeof fit, sizeof fit);
        const RECORD& rate = rates[static_cast<std::size_t>(std::min((i + 1) / 2, depthRecords))];
        const float minutesPerFoot =
            i % 2 == 0 ? rate.drillRateDeepFoot : rate.drillRateShallowFoot;
        secondsDrilled += minutesPerFoot * 60;

        if (text.size() - used < kLongestLine)
            text.resize(std::max(2 * text.size(), used + kLongestLine));
        ExportLine line(text.data() + used);
        line.Number(fit.depth, 2);
        line.Number(minutesPerFoot, 1);
        line.Number(60 / (minutesPerFoot > 0 ? minutesPerFoot : 1.0f), 1);
        line.Number(secondsDrilled, 2);
        for (const ChannelColumn& c : kChannelColumns)
            line.Number(ChannelOf(fit, c.offset), 1);
        line.Stamp(fit.stampDay, fit.stampMonth, fit.stampYear < 2000 ? 0 : fit.stampYear - 2000);
        line.Stamp(fit.stampHour, fit.stampMinute, fit.stampSecond);
        for (const ChannelColumn& c : kCustomColumns)
            line.Number(ChannelOf(fit, c.offset), 1);
        used = static_cast<std::size_t>(line.End() - text.data());
        if (StoredWholeOr(fit.depth, 0) == w.currentDepth || w.startDepth + i >= w.currentDepth)
            break;
    }

    text.resize(used);
    const std::string path = sys::JoinPath(w.dataFolder, w.wellBaseName + "-MS.txt");
    ui::MessageBox("Saving MS Data to " + path, "Saving Mas Spec Data ");
    if (!sys::ReplaceFile(path, text)) {
        ui::MessageBox("Unable to open file", "File Error");
        return 0;
    }
    return 1;
}
