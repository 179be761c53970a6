// Save To File: the day on display as a text table beside its day file, opened in a viewer.
#include <string>

#include "charts/wits/WitsChartDlg.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Process.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The table's lines end in "\n\r" written in text mode: the bytes 13, 10, 13.
constexpr const char* kLineEnd = "\r\n\r";
constexpr const char* kHeading =
    "TIME      DATE       DEPTH     BIT DEPTH   FPH       WOB  RPM   PP  SPM1  SPM2 SPM3 TORQ "
    "FLOW PITVOL GAINLOSS  MSE     TG";

double Decimal(float value)
{
    return static_cast<double>(value);
}

std::string TextLine(const WITSSAMPLE& s)
{
    return FormatText("%02d:%02d:%02d\t%d-%02d-%02d\t%-8.2f\t%-8.2f\t%-6.2f\t%-5d\t%-5d\t%-5d\t"
                      "%-5d\t%-5d\t%-5d\t%-5d\t%-5d\t%-5d\t   %-5d  %-.2f\t  %-5d",
                      s.hour, s.minute, s.second, s.month, s.day, s.yearSince2000,
                      Decimal(s.holeDepth), Decimal(s.bitDepth), Decimal(s.ropFeetPerHour),
                      s.weightOnBit, s.rotarySpeed, s.standpipePressure, s.pumpSpm[0],
                      s.pumpSpm[1], s.pumpSpm[2], s.torque, s.flowOut, Whole(s.pitVolume),
                      Whole(s.pitVolumeChange), Decimal(s.item0141), Whole(s.totalGas)) +
           kLineEnd;
}

// The day file's name with ".txt" in place of its extension, in the day file's own folder.
std::string TextPathOf(const std::string& dayFile)
{
    std::string name = sys::NameOf(dayFile);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.resize(dot);
    return sys::JoinPath(sys::FolderOf(dayFile), name + ".txt");
}

} // namespace

void WitsChartDlg::CmSaveToFile()
{
    if (recordCount <= 0)
        return;
    const std::string path = TextPathOf(dayFilePath);
    {
        ui::WaitCursor wait;
        std::string text = std::string(kHeading) + kLineEnd;
        for (int32_t i = 0; i + 1 < recordCount; ++i)
            text += TextLine(day[static_cast<std::size_t>(i)]);
        if (!sys::ReplaceFile(path, text)) {
            ui::MessageBox("FILE NOT FOUND", "ERROR");
            return;
        }
    }
    ui::MessageBox(FormatText("Created %s \n %s", sys::NameOf(path).c_str(),
                              " File may be viewed from any text editor"),
                   "Create Las File");
    (void)sys::OpenDocument(path);
}
