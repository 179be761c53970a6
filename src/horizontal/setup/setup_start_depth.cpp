// "Change File Start Depth": blank records in front of the well, so that survey stations above
// the old start can be entered and drawn on the horizontal view.
#include <optional>

#include "app/LogWindow.h"
#include "app/dialogs/NumberPrompt.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

// The prompt takes at most 6 characters.
constexpr int kStartDepthCharacters = 6;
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

    // Text that is no depth is asked again, never taken as a start at 0 ft.
    const NumberBox startBox{0, "New Start Depth", 0, static_cast<double>(w.startDepth), true};
    const std::optional<double> typed =
        InputNumber(w, "New File Start Depth", "Enter new start depth",
                    FormatText("%d ", w.startDepth - kStartDepthProposedRise), startBox,
                    kStartDepthCharacters);
    if (!typed)
        return;

    const auto newStart = static_cast<int32_t>(*typed);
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
