// "Descriptions...": the start depth, the record window under the description column, and the
// in-place editor or the large description box over it.
#include "entry/DataEntry.h"

#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "app/dialogs/NumberPrompt.h"
#include "entry/DescEdit.h"
#include "entry/EditorRefusals.h"
#include "entry/EditorText.h"
#include "entry/InPlaceEditorButtons.h"
#include "entry/descriptions/DescriptionBox.h"
#include "entry/descriptions/EditorClosing.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

// The description editor's windows: at least this many records, on the one-inch log more.
constexpr int32_t kLeastDescriptionRecords = 200;
constexpr int32_t kLeastOneInchRecords = 500;

// The large box's line width in characters.
int32_t DescriptionBoxColumns(const LogWindow& w)
{
    // This count gets 2 added in the default case, so an ordinary profile has 25 columns, profile
    // 8 has 26 and profile 25 has 28.
    int32_t columns = 23;
    if (ProfileSet{{8}, {31}}.Contains(w.siteProfile))
        columns = 24;
    if (ProfileSet{{25}, {58}, {47}}.Contains(w.siteProfile))
        columns = 26;
    // Tested before the switch, so the plate font's 34 columns override the widths of profiles 60,
    // 110 and 16.
    if (w.plateFontDescriptions)
        return 34;
    switch (w.siteProfile) {
    case 60: return 26;
    case 110: return 30;
    case 16: return 29;
    default: return columns + 2;
    }
}

// The font the large box is measured and typed in.
gfx::Font DescriptionBoxFont(bool plateFont)
{
    gfx::Font font;
    font.weight = 400;
    if (plateFont) {
        font.face = "CopperPlate Gothic Bold";
        font.height = -9;
        font.width = -8;
    } else {
        font.face = "Courier New";
        font.height = 13;
        font.width = 13;
    }
    return font;
}

// The start depth typed at the prompt, asked again while it lies outside the well; none when the
// logger cancels.
std::optional<int32_t> AskDescriptionStart(LogWindow& w, int32_t proposed)
{
    // A depth at or outside the ends of the well is not offered, and the prompt opens empty. In a
    // well from 1000 to 5000 a proposed 1000 is left out.
    const bool offered = proposed > w.startDepth && proposed < w.currentDepth;
    const NumberBox depthBox{0, "Depth", static_cast<double>(w.startDepth + 10),
                             static_cast<double>(w.currentDepth), true};
    const std::optional<double> depth =
        InputNumber(w, "StartDepth", "Enter Depth to start descriptions",
                    offered ? FormatText("%5d", proposed) : std::string{}, depthBox, 5);
    if (!depth)
        return std::nullopt;
    // The cast drops any fraction, so 5010.7 starts at 5010.
    return static_cast<int32_t>(*depth);
}

} // namespace

// Settles the start depth, reads the records around it, and only then changes the view and opens
// an editor. The refusals come first and leave the page as it was.
void DataEntry::CmEditDescriptions()
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    if (w.scaleMode == 4) {
        ui::MessageBox("Rate Mode must be 5 Inch, or 1 Inch to enter descriptions", "");
        return;
    }
    if (LogHeldAgainstInPlaceEditor(w) || w.las.dataTextWindow || w.las.elogTextWindow) {
        ui::Beep();
        return;
    }
    if (RefusedWhileDraggingGas(w))
        return;
    w.JournalCommand("Edit Descriptions at %d  %s");
    savedViewTopDepth = w.windowTopDepth;
    int32_t& nextDescriptionDepth = w.depthFacts.lastDescribedDepth;
    int32_t start = w.currentDepth - 100;
    // With no more than 10 ft described there is no depth worth continuing from, so the logger is
    // asked and the in-place editor is used. In a well from 1000 this holds up to a described
    // depth of 1010.
    if (w.startDepth + 10 >= nextDescriptionDepth) {
        presetStartDepth = false;
        if (largeDescriptionBox) {
            w.ApplyLogLayout(w.siteProfile, 0);
            w.BuildGridBitmaps();
            w.InvalidateWindow(true);
        }
        largeDescriptionBox = false;
    }
    // Kept before the switch is turned on; RestoreDescriptionSwitch is called when the prompt is
    // cancelled or the records can't be read.
    savedDescriptionSwitch = w.Options().trackSwitches[LogPainter::kSwitchDescriptions];
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
    if (presetStartDepth) {
        start = nextDescriptionDepth;
    } else {
        const std::optional<int32_t> asked = AskDescriptionStart(w, nextDescriptionDepth);
        if (!asked) {
            RestoreDescriptionSwitch();
            return;
        }
        start = *asked;
    }

    // The old buttons go before the new ones are built; assignment alone would have both sets
    // alive for a moment.
    editorButtons.reset();
    const int32_t descriptionX = geometry.Tracks().descriptionTrackX;
    editorButtons = std::make_unique<InPlaceEditorButtons>(
        w, descriptionX + geometry.RowHeight(), descriptionX + 15 * geometry.CharWidth(),
        geometry.LogTopY() - 2 * geometry.RowHeight());
    // The preset serves one opening only; the next one asks for a depth unless it is set again.
    presetStartDepth = false;
    // With 12 ft kept, the view top 10 ft higher still lies inside the well and the first index
    // can't be negative.
    start = std::max(start, w.startDepth + 12);
    // The in-place editor needs 10 ft of context above its first line: at a step of 2 ft that is
    // the five records kFirstDescriptionRecord skips. The large box shows no context and begins at
    // the start depth.
    int32_t viewTop = largeDescriptionBox ? start : start - 10;
    int32_t firstIndex = (viewTop - w.startDepth) / w.depthStep;
    int32_t count = std::max((w.currentDepth - viewTop) / w.depthStep, kLeastDescriptionRecords);
    if (w.scaleMode == 3) {
        largeDescriptionBox = false;
        // The one-inch log begins 20 ft higher, on a multiple of 10 so that rows fall on round
        // depths. A start of 5007 becomes 4987, then 4980. In a well from 1000 at a step of 2 ft
        // the first index is 1990 - 5 = 1985.
        start = std::max(start - 20, w.startDepth + 20);
        while (start % 10 != 0 && start > w.startDepth + 10)
            --start;
        count = std::max((w.currentDepth - start + 10) / 2, kLeastOneInchRecords);
        viewTop = start;
        firstIndex = std::max((start - w.startDepth) / w.depthStep - 5, 0);
    }
    if (!ReadInPlaceWindow(firstIndex, count)) {
        editorButtons.reset();
        RestoreDescriptionSwitch();
        return;
    }
    // The view and the open flags change only after the records are read, so a failed read has
    // just the buttons and the switch to undo.
    w.windowTopDepth = viewTop;
    w.inPlaceEditorOpen = true;
    w.entryDialogOpen = true;
    w.InvalidateWindow(true);
    editorButtons->Show();

    const int32_t columns = DescriptionBoxColumns(w);
    // Must come before the box is built, since its constructor is given the upper-case option.
    if (w.plateFontDescriptions) {
        paint::DisplayOptions options = w.Options();
        options.upperCaseDescriptions = true;
        w.TakeOptions(options);
    }
    const gfx::Font boxFont = DescriptionBoxFont(w.plateFontDescriptions);
    const int32_t averageWidth = EditorFontMetrics(boxFont).averageCharWidth;
    // The in-place editor is also taken while a large box already exists, so that box isn't
    // replaced.
    if (!largeDescriptionBox || descriptionBox) {
        // The editor gets a view of the records, not its own copy, so the vector must not be
        // resized while the editor uses them.
        descriptionEditor =
            std::make_unique<DescEdit>(w, geometry, std::span<RECORD>(inPlaceRecords));
        w.descriptionEditorOpen = true;
        FocusLog(w);
        descriptionEditor->Initialize();
        return;
    }
    // The same column count sets the width and the wrapping: 25 columns of an 8-pixel average
    // character make a box 200 pixels wide. Six spare rows are added below the records.
    descriptionBox = std::make_unique<DescriptionBox>(
        w,
        gfx::Rect{descriptionX, geometry.LogTopY(), descriptionX + columns * averageWidth,
                  geometry.LogTopY() + (editRecordCount + 6) * geometry.RowHeight()},
        columns, boxFont, w.Options().upperCaseDescriptions);
    FillDescriptionBox();
}
