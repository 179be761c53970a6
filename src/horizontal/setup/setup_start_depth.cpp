// "Change File Start Depth": blank records in front of the well, so that survey stations above
// the old start can be entered and drawn on the horizontal view.
#include <cstring>

#include "app/LogWindow.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wits/text/TypedNumbers.h"

namespace {

// The prompt takes at most 6 characters.
constexpr std::size_t kStartDepthBuffer = 7;
constexpr int32_t kStartDepthProposedRise = 200;

constexpr const char* kStartDepthQuestion =
    "CHANGING FILE START DEPTH FROM %d TO %d\nCORRECTION= %d FEET\n\nTHIS FUNCTION WILL INSERT "
    "%d FEET OF BLANK RECORDS\nAT THE START OF THE FILE. THE TD WILL NOT CHANGE,\n AND NO DATA "
    "IN THE FILE WILL CHANGE.\n\nTHE ONLY REASON TO DO THIS IS TO ALLOW SURVEY DATA\nTO BE "
    "ENTERED WITH A TVD ABOVE THE CURRENT FILE START DEPTH\nALLOWING A HORIZONTAL VIEW TO BE "
    "CREATED ABOVE THE CURRENT START DEPTH\n\nIF YOU ARE NOT CERTAIN THAT THIS IS WHAT YOU WANT "
    "TO DO\nCLICK CANCEL, AND CALL YOUR SUPERVISOR, OR CALL DREVANO\nSUPPORT FOR ASSISTANCE "
    "\n\nPRESS OK TO CONTINUE, OR CANCEL TO RETURN UNCHAGNGED\n";

} // namespace

void HorzSetupDlg::CmChangeStartDepth()
{
    LogWindow& w = owner;
    EndDialog(ui::IDCANCEL);

    char typed[kStartDepthBuffer] = {};
    const std::string proposed = FormatText("%d ", w.startDepth - kStartDepthProposedRise);
    std::strncpy(typed, proposed.c_str(), sizeof typed - 1);
    if (!w.InputText("New File Start Depth", "Enter new start depth", typed, sizeof typed))
        return;

    const int32_t newStart = TypedInteger(typed);
    // Records are 2 ft apart: an odd difference loses its last foot.
    const int32_t difference = w.startDepth - newStart;
    const int32_t correction = difference - difference % 2;
    if (correction <= 0) {
        ui::MessageBox("NEW START DEPTH MUST BE LESS THAN CURRENT START DEPTH", "");
        return;
    }
    const int answer = ui::MessageBox(
        FormatText(kStartDepthQuestion, w.startDepth, newStart, correction, correction),
        "File start depth change", ui::MB_OKCANCEL);
    if (answer == ui::IDOK)
        (void)w.PrependRecords(newStart);
}
