#pragma once

#include <cstdint>

#include "app/view/LogBands.h"
#include "platform/gfx/Geometry.h"

class LogWindow;

// The steps of a double click and of a right-button press on the log, in the order the handlers
// try them; a step that answers true ends the click.
namespace log_clicks {

struct Click {
    gfx::Point point;
    int32_t depth = 0;                    // the depth under the pointer, rounded down to even
    bool control = false;
    LogBands bands;
};

// The click at the point, with the depth and the track edges it is tested against.
Click ClickAt(const LogWindow& w, const gfx::Point& point, bool control);

bool FiveInchScale(const LogWindow& w);
// Right of the description column's left edge by less than its columns of grid units.
bool InDescriptionColumn(const LogWindow& w, int32_t x);

// The in-place note or description editor, or a report dialog opened from the log, is open.
bool NoteOrMemoEditorOpen(const LogWindow& w);

// In drilling mode a WITS link's first samples are still being taken: says so; true.
bool RefusedWhileLinksWarmUp(LogWindow& w);

// ---- The double click.
// An editor, a dialog or a drag holds the log.
bool DoubleClickRefused(const LogWindow& w);
// Opens the memo editor over the memo box clicked, or for a new memo there.
bool EditMemoAtClick(LogWindow& w, const Click& click);
// Steps the gamma scale up or down when the click is on the gamma scale strip.
void StepGammaScale(LogWindow& w, const Click& click);
// Outside drilling mode: the description editor from the description column.
void OpenDescriptionsAtClick(LogWindow& w, const Click& click);
// In drilling mode: the entry of the track under the pointer, or the multi-line note editor.
void OpenEntryAtClick(LogWindow& w, const Click& click);

// ---- The right button.
// An editor, a dialog or a box drag holds the log.
bool RightButtonRefused(const LogWindow& w);
bool OpenMemoDialogAtClick(LogWindow& w, const Click& click);
bool OpenShortReportAtClick(LogWindow& w, const Click& click);
bool CustomTrackAtClick(LogWindow& w, const Click& click);
bool LabelGasAtClick(LogWindow& w, const Click& click);
bool ToggleCasingPoint(LogWindow& w, const Click& click);
// Above or below the log the window moves 500 ft up or down.
void ScrollPastLog(LogWindow& w, const Click& click);

} // namespace log_clicks
