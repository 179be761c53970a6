// The LAS export command: the interval asked for (or the send file's), the file named, written
// and finished with its message and viewer, or copied for the send package.
#include <algorithm>
#include <string>

#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "las/LasFrame.h"
#include "las/LasHost.h"
#include "las/export/LasFileSink.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/dialogs/Dialog.h"
#include "services/EditState.h"
#include "services/Notices.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// No export starts within the first 50 ft of the well.
constexpr int32_t kLasStartBelowFileStart = 50;
// The installation whose send files carry their gas in PPM.
constexpr uint16_t kPpmSendFileProfile = 88;

// "<name>.las", or under the operator's names "<To>_<name>_DV.las" so that exports to other
// depths are kept.
std::string LasFileName(const WellStore& w, int32_t toDepth)
{
    if (w.prefixedNamesPreset)
        return FormatText("%d_%s_DV.las", toDepth, w.wellBaseName.c_str());
    return w.wellBaseName + ".las";
}

} // namespace

void LasHost::CmCreateLasFile()
{
    CreateLasFile(false);
}

void LasHost::CreateLasFile(bool sendFile)
{
    WellStore& w = Store();
    const int32_t shallowest = w.startDepth + kLasStartBelowFileStart;
    std::string fromText = FormatText("%d", shallowest);
    std::string toText = FormatText("%d", w.currentDepth);
    int32_t las3Flag = -1;
    int32_t tabFlag = 1;
    const bool ppmSendFile =
        sendFile && Mode().InstalledSiteProfile() == kPpmSendFileProfile;
    int32_t ppmFlag =
        w.wellSettings.lasGasPpmInSendFile != 0 || w.prefixedNamesPreset || ppmSendFile ? 1 : 0;
    if (!sendFile) {
        RangeDlg dialog(DialogParent(Frame().Surface()), w, Frame().GasSystem(), fromText,
                        toText, "From", "", "To", "Create LOG ASCII STANDARD file", shallowest,
                        w.currentDepth, &las3Flag, &tabFlag, &ppmFlag);
        if (dialog.Execute() != ui::IDOK)
            return;
    }
    w.wellSettings.lasGasPpmInSendFile = ppmFlag != 0 ? 1 : 0;

    const int32_t fromDepth = std::max(WholeNumberValue(fromText), shallowest);
    const int32_t toDepth = WholeNumberValue(toText);
    // A well less than 50 ft deep, or an interval typed upside down, has no rows to give.
    if (toDepth < fromDepth) {
        ui::MessageBox(FormatText("No LAS file was written: the end depth %d ft is above the "
                                  "start depth %d ft.",
                                  toDepth, fromDepth),
                       "Create Las File", ui::MB_OK);
        return;
    }

    if (w.wellSettings.customLas) {
        (void)WriteCustomLas(fromDepth, toDepth, sendFile ? 1 : 0, 0);
        Told().JournalCommand("Create Custom Las at  %d  %s");
        return;
    }

    Told().JournalCommand("Open Create Las at  %d  %s");
    const las_export::BusyExport busy(Edits());
    const std::string folder = DataSubfolder(w.dataFolder, kMudlogLasFolderName);
    (void)sys::CreateFolders(folder);
    const std::string path = folder + LasFileName(w, toDepth);
    WELLHEADER header;
    if (!w.LoadWellHeader(header))
        ui::MessageBox("NO HEADER FILE", "ERROR", ui::MB_OK);

    sys::Result saved;
    // The rows the file holds, an odd From starting a foot above it; the interval until written.
    las_export::LasRowSpan rows{fromDepth, toDepth};
    {
        const ui::WaitCursor wait;
        // The file is written aside and replaces the old one only once whole.
        sys::AtomicWriter file(path);
        // A failed write is kept by the writer: the commit reports it with the path and why.
        rows = WriteStandardLas(file, fromDepth, toDepth, ppmFlag != 0, header).value_or(rows);
        saved = file.Commit();
    }
    if (!saved) {
        ui::MessageBox(las_export::LasCreateFailedText(saved), "ERROR", ui::MB_OK);
        return;
    }

    if (sendFile) {
        // The send package carries what it finds: a copy that failed is left out.
        (void)sys::CopyFile(path, DataSubfolder(w.dataFolder, kSendFolderName) + LasFileName(w, toDepth), true);
        (void)sys::CopyFile(path, w.dataFolder + w.wellBaseName + ".las", true);
    } else {
        ui::MessageBox(FormatText("Created %s  from  %d to  %d \n %s", path.c_str(), rows.first,
                                  rows.last, " File may be viewed from any text editor"),
                       "Create Las File", ui::MB_OK);
        // The viewer takes the path as one argument: no quotes are needed around it.
        (void)sys::OpenDocument(path);
    }
    Told().JournalCommand("Close Create LAS at  %d  %s");
}

namespace las_export {

BusyExport::BusyExport(EditState& edits) : edits_(edits) { edits_.SetBusyEditing(true); }

BusyExport::~BusyExport() { edits_.SetBusyEditing(false); }

} // namespace las_export
