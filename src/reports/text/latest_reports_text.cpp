// "&Save Reports As Text": the latest morning report, show and DST as one text file.
#include <optional>

#include "app/LogWindow.h"
#include "drilling/WindowBusy.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "reports/text/ReportTextFile.h"
#include "reports/text/ReportTexts.h"
#include "reports/text/TextModeFile.h"
#include "wellfile/records/SingleRecordFile.h"
#include "common/TypedNumbers.h"

int WriteReportTextFile(const std::string& path, const std::string& text, bool append)
{
    // The system's reason names the file too.
    if (const sys::Result written = WriteTextModeFile(path, text, append); !written) {
        ui::MessageBox("Unable to open file\n" + written.error, "File Error");
        return 0;
    }
    return 1;
}

void ReportHost::SaveReportsAsText()
{
    LogWindow& w = win();
    if (w.busyEditing || WindowBusy(w)) {
        ui::Beep();
        return;
    }
    if (ProfileHas(w.siteProfile, ProfileTrait::VarianTextExport)) {
        ExportMassSpecData();
        return;
    }
    const std::string pathBase = sys::JoinPath(w.dataFolder, w.wellBaseName);
    if (WriteLatestReportsAsText(pathBase))
        ui::MessageBox("Reports saved as text to\n" + pathBase + ".txt", "Save Reports As Text");
}

namespace {

template <class Record>
int WriteMorningText(LogWindow& w, std::string_view pathBase, const Record& report)
{
    WELLHEADER header;
    (void)w.LoadWellHeader(header);
    return WriteReportTextFile(std::string(pathBase) + ".txt",
                               MorningReportText(report, header, w.hotWireTotal), false);
}

// The well keeps the record form its profile chooses, unless its file is whole records of one
// form only: an older well not yet opened in the newer dialog still holds 1264-byte reports.
bool KeepsNewerReports(LogWindow& w)
{
    bool newer = w.extendedMorningReports;
    const std::optional<uint64_t> bytes = sys::FileSize(sys::JoinPath(w.wellFolder, w.wellBaseName + ".rpt"));
    if (!bytes)
        return newer;
    const bool wholeNewer = *bytes % sizeof(REPORTEX) == 0;
    const bool wholeOlder = *bytes % sizeof(REPORT) == 0;
    if (wholeNewer != wholeOlder)
        newer = wholeNewer;
    return newer;
}

// The last morning report of the well as text: whether its text was written, nothing when the
// well has none.
std::optional<bool> WriteLastMorningReportText(LogWindow& w, std::string_view pathBase)
{
    if (KeepsNewerReports(w)) {
        REPORTEX report;
        if (w.ReadLastReportEx(report, w.wellBaseName) != 1)
            return std::nullopt;
        return WriteMorningText(w, pathBase, report) == 1;
    }
    REPORT report;
    if (w.ReadLastReport(report, w.wellBaseName) != 1)
        return std::nullopt;
    return WriteMorningText(w, pathBase, report) == 1;
}

} // namespace

int ReportHost::WriteMorningReportText(std::string_view pathBase, const REPORT& report)
{
    return WriteMorningText(win(), pathBase, report);
}

int ReportHost::WriteShowReportText(std::string_view pathBase, const SHOWREPORT& show,
                                    bool append)
{
    return WriteReportTextFile(std::string(pathBase) + ".txt",
                               ShowReportText(show, win().hotWireTotal), append);
}

int ReportHost::WriteDstReportText(std::string_view pathBase, const DSTREPORT& dst, bool append)
{
    return WriteReportTextFile(std::string(pathBase) + ".txt", DstReportText(dst), append);
}

bool ReportHost::WriteLatestReportsAsText(std::string_view pathBase)
{
    LogWindow& w = win();
    // The well's own record keeps the numbers: an office default read in its place would carry
    // another well's numbers, and writing it back would replace this well's settings.
    WELLSETTINGS settings;
    const bool settingsRead = ReadSingleRecord(w.OwnWellSettingsPath(), settings);

    const std::optional<bool> morning = WriteLastMorningReportText(w, pathBase);
    const bool written = morning.value_or(false);
    if (!morning)
        ui::MessageBox("No report file found", "File Error ");

    bool remembered = false;
    SHOWREPORT show;
    if (w.ReadLastShow(show, w.wellBaseName) == 1 &&
        show.showNumber > settings.lastShowWrittenAsText &&
        WriteShowReportText(pathBase, show, true) == 1) {
        settings.lastShowWrittenAsText = show.showNumber;
        remembered = true;
    }
    DSTREPORT dst;
    if (w.ReadLastDst(dst, w.wellBaseName) == 1) {
        const int32_t number = TypedInteger(report_text::S(dst.number));
        if (number > settings.lastDstWrittenAsText && WriteDstReportText(pathBase, dst, true) == 1) {
            settings.lastDstWrittenAsText = number;
            remembered = true;
        }
    }
    // A record that could not be read is not written back: that would replace it with zeros.
    if (remembered && settingsRead)
        (void)w.SaveWellSettings(settings);
    return written || remembered;
}
