// What the live wells bar learns of a shared well: where it is, whether it is still followed,
// its depth, gas and modification time.
#include "transfer/live/DV_LIVEDLG.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <ctime>

#include "transfer/remote/ShiftedTime.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "services/WellSession.h"
#include "transfer/CtimeText.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace {


// The program's clock (a test's fake included) as seconds since 1970.
int64_t LiveClockSeconds()
{
    const sys::SystemTime now = sys::LocalTime();
    std::tm fields{};
    // The C structure counts years from 1900 and months from 0, so March 2024 is stored as 124 and
    // 2.
    fields.tm_year = now.year - 1900;
    fields.tm_mon = now.month - 1;
    fields.tm_mday = now.day;
    fields.tm_hour = now.hour;
    fields.tm_min = now.minute;
    fields.tm_sec = now.second;
    // A negative value lets mktime work out for itself whether daylight saving applies to this
    // local time.
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

// Text that is no whole number gives -1, which makes the date or time built from it invalid, and
// FormatModTime then returns an empty text.
int LiveWholeField(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? value : -1;
}

} // namespace

// Appends to paths without clearing it and returns how many were added. The patterns are joined
// straight onto the root, so it must end in a separator.
int DV_LIVEDLG::ScanSharedFolders(std::string_view user, std::vector<std::string>& paths)
{
    const std::string root = LiveWellRoot(transfer_.liveWells, user);
    if (root.empty())
        return 0;
    const bool allFolders = IsPrivilegedLiveUser(transfer_.liveWells, user);
    // An empty code would be found in every name, so for a user without full access it has to
    // match nothing. With the code "ABC", the folder "abc_one" is taken and "ABC_CHARTS" is not,
    // since chart folders are skipped even for privileged users.
    const std::string code = sys::UpperAscii(LiveClientCode(transfer_.liveWells, user));
    int added = 0;
    for (const sys::FoundFile& entry : sys::FindFiles(root + "*")) {
        const std::string name = sys::UpperAscii(entry.name);
        // Any folder holding a well is a shared well, however short its name.
        const bool wanted = allFolders || (!code.empty() && name.find(code) != std::string::npos);
        if (!entry.isFolder || !wanted || name.find("CHART") != std::string::npos)
            continue;
        const std::string folder = root + entry.name + "/";
        // One well is taken from each folder, the first match; a folder without a .dvw file is
        // passed over.
        const std::string well = sys::FirstMatchingFile(folder + "*.dvw");
        if (well.empty())
            continue;
        paths.push_back(folder + well);
        ++added;
    }
    return added;
}

// Returns 1 for a well to keep and 0 for a stale one. The open well is kept whatever its age,
// recognised by its base name appearing anywhere in the path.
int DV_LIVEDLG::RetireStaleWell(const std::string& path)
{
    const WellStore& w = transfer_.Store();
    if (!w.wellBaseName.empty() &&
        sys::UpperAscii(path).find(sys::UpperAscii(w.wellBaseName)) != std::string::npos)
        return 1;
    const std::optional<int64_t> modified = sys::ModificationTime(path);
    // A file whose time cannot be read counts as stale. One stamped later than the clock has a
    // negative age and is kept.
    return modified && LiveClockSeconds() - *modified < kStaleSeconds ? 1 : 0;
}

int DV_LIVEDLG::ReadWellSummary(const std::string& path)
{
    // Reset before any early return: FillWellList ignores the result and prints these fields, so a
    // failed read shows zeros and no time instead of the figures of the well before.
    lastGasDepth = 0;
    lastGasUnits = 0;
    lastDepth = 0;
    modTimeText.clear();
    if (path.empty())
        return 0;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return 0;
    const int64_t count = file.WholeRecords<RECORD>();
    if (count <= kFewestSummaryRecords)
        return 0;

    // Only the last records are read: the gas search and the last depth need no more.
    const int64_t first = std::max<int64_t>(0, count - kGasSearchRecords);
    // In a file with fewer records than the search covers, first is 0 and the whole file is read.
    std::vector<RECORD> records(static_cast<std::size_t>(count - first));
    const int32_t read = file.Read<RECORD>(records, first);
    if (read <= 0)
        return 0;
    // Cut to what was really read, so that back() below is a record from the file and not a blank
    // one.
    records.resize(static_cast<std::size_t>(read));
    for (const RECORD& record : records) {
        const float gas = record.totalGas;
        // The loop runs on after a hit, so the deepest-placed record in the file wins: readings of
        // 0.5, 12, 3 and 0.8 leave 3. When none exceeds 1, depth and units stay 0.
        if (gas > 1.0f) {
            lastGasDepth = record.depth;
            lastGasUnits = StoredWholeOr(gas, 0);
        }
    }
    lastDepth = records.back().depth;
    if (const std::optional<int64_t> modified = sys::ModificationTime(path))
        modTimeText = FormatModTime(transfer::CtimeText(*modified));
    return 1;
}

std::string DV_LIVEDLG::FormatModTime(std::string_view ctimeText) const
{
    const std::vector<std::string> fields = transfer::CtimeFields(ctimeText);
    // Field 6, the year, is the last one used, so fewer than seven fields cannot be read.
    if (fields.size() < 7)
        return {};
    const int month = transfer::CtimeMonth(fields[1]);
    const QDate date(LiveWholeField(fields[6]), month, LiveWholeField(fields[2]));
    const QTime time(LiveWholeField(fields[3]), LiveWholeField(fields[4]),
                     LiveWholeField(fields[5]));
    if (!date.isValid() || !time.isValid())
        return {};
    // The well's time zone may move the time across midnight: the date follows it.
    const QDateTime shifted =
        QDateTime(date, time, Qt::UTC).addSecs(int64_t{transfer_.Session().WellTimeZone()} * 3600);
    // Turned into a 12-hour clock: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    int hour = shifted.time().hour();
    const char* half = "AM";
    if (hour == 12) {
        half = "PM";
    } else if (hour > 12) {
        hour -= 12;
        half = "PM";
    } else if (hour == 0) {
        hour = 12;
    }
    // The year is printed as its distance from 2000, so 2024 appears as 24.
    return FormatText("%d-%d-%d %2d:%02d %s", shifted.date().month(), shifted.date().day(),
                      shifted.date().year() - 2000, hour, shifted.time().minute(), half) +
           transfer::WellTimeLabel(transfer_.Session().WellTimeZone());
}

// The depth, gas and time come from the last ReadWellSummary, so that call must be made for the
// same well just before this one.
std::string DV_LIVEDLG::BarLine(std::string_view baseName) const
{
    const std::string name(baseName);
    return FormatText("%-25s at %-6d Mod %s  Gas at %-6d=%dU   %-s", name.c_str(), lastDepth,
                      modTimeText.c_str(), lastGasDepth, lastGasUnits, "");
}
