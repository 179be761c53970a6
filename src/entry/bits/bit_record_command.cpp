// The Bit Record command (kCmBitRecord).
#include "app/LogWindow.h"
#include "entry/bits/BITDLG.h"

namespace {

constexpr int kBitRecordDialog = 26;

} // namespace

void DataEntry::CmBitRecord()
{
    BITDLG dialog(win(), win().PageGeometry(), kBitRecordDialog);
    dialog.Execute();
}
