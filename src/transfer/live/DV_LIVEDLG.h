#pragma once

#include <cstdint>
#include <QPointer>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/ui/dialogs/Dialog.h"

class QToolBar;
class WellTransfer;

// The live wells bar: a one-line strip over the log in live-wells mode whose drop-down list
// offers the shared wells the user follows, each with its depth, the time its file last changed
// and its last gas; choosing one opens it. Filling the list keeps the user's followed wells in
// the user's profile and drops the wells that have not changed for five days.
class DV_LIVEDLG final : public ui::Dialog {
public:
    static constexpr int kResourceId = 35;
    static constexpr int kWellList = 103;
    // A followed well whose file has not changed for this long is no longer offered.
    static constexpr int64_t kStaleSeconds = 432000;
    // Only the last records of a well are searched for its last gas.
    static constexpr int32_t kGasSearchRecords = 250;
    // A well of no more records than this shows no summary.
    static constexpr int64_t kFewestSummaryRecords = 25;

    DV_LIVEDLG(WellTransfer& transfer, int resourceId);
    ~DV_LIVEDLG() override;

    // Lists the wells the user may follow, keeps them in the profile and selects the open well;
    // with none, the list's one line says why.
    void FillWellList();
    // The transfer tick's look into the shared folders: a well that appeared since the list was
    // filled fills it again.
    void RescanSharedFolders();
    // Fits the bar to its strip above the log (in a view without a main window, to the top
    // right of the view) and keeps its drop-down list inside the window.
    void PlaceAboveLog();
    // The wells of the shared folders the user may see, added to paths; their number.
    int ScanSharedFolders(std::string_view user, std::vector<std::string>& paths);
    // 1 when the followed well stays on the list: it is the open well or it changed within
    // five days. Nothing of a well that goes is deleted: only the list forgets it.
    int RetireStaleWell(const std::string& path);
    // Reads the well's last depth, last gas and modification time into the summary below; 1
    // when read, else 0 with the summary zeroed.
    int ReadWellSummary(const std::string& path);
    // "M-D-YY hh:mm AM" of a ctime text ("Thu Mar  5 23:10:00 2026"), moved by the well's time
    // zone; "" when the text is no ctime text.
    std::string FormatModTime(std::string_view ctimeText) const;
    // The line the list shows for a well of that base name, of the summary.
    std::string BarLine(std::string_view baseName) const;

    // The summary of the well read last.
    int32_t lastGasDepth = 0;
    int32_t lastGasUnits = 0;
    int32_t lastDepth = 0;
    std::string modTimeText;
    int matchedIndex = 0;                 // the list entry of the open well
    std::vector<std::string> listedWells; // the paths the list offers, in its order
    gfx::Font listFont;                   // the list's font, chosen from the log's text size

protected:
    void SetupWindow() override;

private:
    void WellChosen();
    // The wells the user may see in the shared folders, or followed when there is no such well.
    std::vector<std::string> WellsToOffer();
    std::string EmptyListReason() const;

    WellTransfer& transfer_;
    // The main window's strip the bar stands in, above the log and its heading.
    QPointer<QToolBar> strip_;
};
