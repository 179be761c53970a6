// The Log Colors command: the pen colours dialog on the window's colour table, and what "Save"
// writes and rebuilds.
#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "curves/elog/Curves.h"
#include "platform/ui/StandardIds.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

void SettingsHost::SaveEditedColours(LFGFILE& record, const GridPens& gridBefore)
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    const ColourTable& table = w.colourTable;
    for (int fill = 0; fill < colour_item::kFillCount; ++fill) {
        const COLORITEM& item = table[colour_item::kRedShale + fill];
        record.fillColours[fill] = item.colour;
        record.textTransparent[fill] = item.textTransparent;
        record.plusSymbol[fill] = item.plusSymbol;
        record.washSymbol[fill] = item.washSymbol;
        record.lithologySymbol[fill] = item.lithologySymbol;
    }
    for (int custom = 0; custom < colour_item::kCustomLithologyCount; ++custom)
        SetFixedText(record.labels[custom],
                     FixedText(table[colour_item::kCustomLithology1 + custom].lithologyLabel));
    // A well this copy only reads is told once, and keeps the colours edited here on screen.
    if (w.MaySaveAsked({w.LineFillFilePath(), w.ColourFilePath()})) {
        (void)w.WriteLineFillFile(record);
        (void)w.WriteColourFile(table);
        w.InitColourTable(0);
    }
    if (w.curves)
        (void)w.curves->SetupPens(geometry.RowHeight(), 0);
    // Only the grid pens are in the grid bitmaps; fill colours are drawn row by row.
    if (w.GridPenState() != gridBefore)
        w.BuildGridBitmaps();
    if (w.surface)
        w.surface->Invalidate(true);
}

void SettingsHost::EditLogColours()
{
    LogWindow& w = win();
    const GridPens gridBefore = w.GridPenState();
    LFGFILE record;
    (void)w.ReadLineFillFile(record);
    if (ExecutePenColorDlg(w.colourTable) == ui::IDOK)
        SaveEditedColours(record, gridBefore);
    std::string time;
    w.FormatTimeOfDay(time, -1, 0, 0);
    w.AppendJournal(FormatText("Edit Colors at  %d  %s  ", w.currentDepth, time.c_str()), 0);
}
