// "&Save Reports As Text": the latest morning report, show and DST as one text file.
#include <optional>

#include "common/TypedNumbers.h"
#include "paint/LogPainter.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/text/ReportTextFile.h"
#include "reports/text/ReportTexts.h"
#include "reports/text/TextModeFile.h"
#include "services/EditState.h"
#include "services/OpenWellStore.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/ProfileTraits.h"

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
    // The window's edit state counts a dialog's hold on the well as busy.
    if (edits_.WindowBusy()) {
        ui::Beep();
        return;
    }
    if (ProfileHas(mode_.InstalledSiteProfile(), ProfileTrait::VarianTextExport)) {
        ExportMassSpecData();
        return;
    }
    const WellStore& store = well_.Store();
    const std::string pathBase = sys::JoinPath(store.dataFolder, store.wellBaseName);
    if (WriteLatestReportsAsText(pathBase))
        ui::MessageBox("Reports saved as text to\n" + pathBase + ".txt", "Save Reports As Text");
}

namespace {

template <class Record>
std::string MorningText(WellStore& store, const LogPainter& renderer, const Record& report)
{
    WELLHEADER header;
    (void)store.LoadWellHeader(header);
    return MorningReportText(report, header, renderer.hotWireTotal);
}

// The well keeps the record form its profile chooses, unless its file is whole records of one
// form only: an older well not yet opened in the newer dialog still holds 1264-byte reports.
bool KeepsNewerReports(const WellStore& store, const LogPainter& renderer)
{
    bool newer = renderer.extendedMorningReports;
    const std::optional<uint64_t> bytes =
        sys::FileSize(sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt"));
    if (!bytes)
        return newer;
    const bool wholeNewer = *bytes % sizeof(REPORTEX) == 0;
    const bool wholeOlder = *bytes % sizeof(REPORT) == 0;
    if (wholeNewer != wholeOlder)
        newer = wholeNewer;
    return newer;
}

// The text of the well's last morning report; nothing when the well has none.
std::optional<std::string> LastMorningReportText(WellStore& store, const LogPainter& renderer)
{
    if (KeepsNewerReports(store, renderer)) {
        REPORTEX report;
        if (store.ReadLastReportEx(report, store.wellBaseName) != 1)
            return std::nullopt;
        return MorningText(store, renderer, report);
    }
    REPORT report;
    if (store.ReadLastReport(report, store.wellBaseName) != 1)
        return std::nullopt;
    return MorningText(store, renderer, report);
}

} // namespace

int ReportHost::WriteMorningReportText(std::string_view pathBase, const REPORT& report)
{
    return WriteReportTextFile(std::string(pathBase) + ".txt", MorningText(well_.Store(), renderer_, report), false);
}

bool ReportHost::WriteLatestReportsAsText(std::string_view pathBase)
{
    WellStore& store = well_.Store();
    // The well's own record keeps the numbers: an office default read in its place would carry
    // another well's numbers, and writing it back would replace this well's settings.
    WELLSETTINGS settings;
    const bool settingsRead = ReadSingleRecord(store.OwnWellSettingsPath(), settings);

    // The texts go into the file in one write, so a file that cannot be written is told once.
    const std::optional<std::string> morning = LastMorningReportText(store, renderer_);
    if (!morning)
        ui::MessageBox("No report file found", "File Error ");
    std::string text = morning.value_or(std::string());

    SHOWREPORT show;
    const bool showNew = store.ReadLastShow(show, store.wellBaseName) == 1 &&
                         show.showNumber > settings.lastShowWrittenAsText;
    if (showNew)
        text += ShowReportText(show, renderer_.hotWireTotal);
    DSTREPORT dst;
    int32_t dstNumber = 0;
    if (store.ReadLastDst(dst, store.wellBaseName) == 1)
        dstNumber = TypedInteger(report_text::S(dst.number));
    const bool dstNew = dstNumber > settings.lastDstWrittenAsText;
    if (dstNew)
        text += DstReportText(dst);
    if (!morning && !showNew && !dstNew)
        return false;
    // A file of a well this copy only reads is refused as every such save is, naming the holder.
    const std::string path = std::string(pathBase) + ".txt";
    if (!store.MaySaveAsked({path}))
        return false;
    // Without a morning report the show and DST are added to the file as it stands.
    if (WriteReportTextFile(path, text, !morning) != 1)
        return false;
    if (showNew)
        settings.lastShowWrittenAsText = show.showNumber;
    if (dstNew)
        settings.lastDstWrittenAsText = dstNumber;
    // A record that could not be read is not written back: that would replace it with zeros.
    if ((showNew || dstNew) && settingsRead)
        (void)store.SaveWellSettings(settings);
    return true;
}
