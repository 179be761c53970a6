// Add Note: opening the note dialog at its saved place, and closing it with Done, which keeps
// that place in the well's own settings.
#include <QPoint>
#include <QWidget>

#include "app/LogWindow.h"
#include "platform/ui/KeyboardState.h"
#include "entry/EditorRefusals.h"
#include "entry/notes/NoteDlg.h"
#include "platform/ui/MessageHost.h"
#include "services/LiveShareCopy.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

// Positions of 10 or less were never set.
constexpr int32_t kUnsetPlace = 10;

// The well's own settings record, read where the settings are written: never the data folder's
// default that stands in for them at openings outside drilling mode, so that the dialog's place
// is kept in the well and nothing else of the record changes.
bool ReadOwnWellSettings(const LogWindow& w, WELLSETTINGS& record)
{
    record = WELLSETTINGS{};
    if (w.wellBaseName.empty())
        return false;
    return ReadSingleRecord(w.OwnWellSettingsPath(), record);
}

} // namespace

void DataEntry::CmAddNote()
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    if (w.las.dataTextWindow || w.las.elogTextWindow || noteDialog || w.entryDialogOpen ||
        MouseDragOnLog(w)) {
        ui::Beep();
        return;
    }
    if (RefusedWhileDraggingGas(w))
        return;
    if (ControlKeyDown() && w.acquisition.driller) {
        OpenMultiLineNote();
        return;
    }
    DrawNoteRuler(0);

    WELLSETTINGS settings;
    (void)ReadOwnWellSettings(w, settings);
    const paint::TrackColumns tracks = geometry.Tracks();
    int32_t x = settings.noteDialogPosition[0];
    if (x <= kUnsetPlace)
        x = tracks.rateTrackX;
    if (x > tracks.logWidth)
        x = tracks.logWidth - 5 * geometry.RowHeight();
    auto* dialog = new NoteDlg(w, geometry);
    noteDialog = dialog;
    dialog->Create();
    int32_t y = settings.noteDialogPosition[1];
    if (y <= kUnsetPlace || y > geometry.VisibleBottomY())
        y = geometry.VisibleBottomY() - dialog->Window()->frameGeometry().height();
    dialog->Window()->hide();
    dialog->Window()->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->Window()->move(x, y);
    dialog->Window()->show();
}

void DataEntry::CloseNoteDialog()
{
    LogWindow& w = win();
    if (noteDialog) {
        ui::Dialog* dialog = noteDialog;
        const QPoint place = dialog->Window()->pos();
        WELLSETTINGS settings;
        if (ReadOwnWellSettings(w, settings)) {
            settings.noteDialogPosition[0] = place.x();
            settings.noteDialogPosition[1] = place.y();
            if (w.SaveWellSettings(settings) == 1) {
                w.wellSettings.noteDialogPosition[0] = place.x();
                w.wellSettings.noteDialogPosition[1] = place.y();
            }
        }
        noteDialog = nullptr;
        dialog->Window()->hide();
        dialog->DeleteLater();
    }
    w.InvalidateWindow(true);
    CopyChangedFileToLiveShare(w.windowServices, w.windowServices, w.windowServices, ".dvw");
}
