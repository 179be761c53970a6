// Notes on the gas chart: picked, dragged to another row or place, typed in a small editor, and
// stored in the day file on display.
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

#include "charts/ChartHost.h"
#include "charts/gas/ChartDlg.h"
#include "charts/gas/ChartNoteEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Windows1252.h"
#include "platform/ui/VirtualKeys.h"
#include "services/RunMode.h"

namespace {

// Lets the user move, edit and add notes with the mouse, each note living in the sample record of
// its row. A left press on a note box starts a drag, moves shift its outline, and the release
// copies the note to the row under the pointer. A right click opens a ChartNoteEdit over the note,
// and a double click in the plot opens an empty one in drilling mode. Its KeyBox passes Enter and
// Escape to NoteEditorKey. Changes go through SetNote into day and then through WriteDayRecords to
// the file; noteEditorOpen meanwhile keeps AppendSamples from redrawing the curves.
bool StrictlyInside(const gfx::Rect& r, const gfx::Point& p)
{
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

bool InsideOrOnEdge(const gfx::Rect& r, const gfx::Point& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Cuts the text to leave room for a closing zero. The text must not point into s.note, because the
// field is wiped before the copy.
void SetNote(CHARTSAMPLE& s, std::string_view text, int16_t noteX)
{
    std::memset(s.note, 0, sizeof s.note);
    std::memcpy(s.note, text.data(), std::min(text.size(), sizeof s.note - 1));
    s.noteX = noteX;
}

} // namespace

// The note editor's box: Enter and Escape go to the chart, other keys edit the note.
class ChartNoteEdit::KeyBox final : public QLineEdit {
public:
    explicit KeyBox(ChartDlg& chart) : QLineEdit(chart.Window()), chart_(chart) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const uint32_t key = ui::VirtualKeyFromQt(event->key());
        if (key == ui::VK_ESCAPE || key == ui::VK_RETURN || event->key() == Qt::Key_Enter) {
            event->accept();
            // Escape destroys the ChartNoteEdit during this call. The box itself lives on until
            // deleteLater takes effect, but nothing here may rely on the editor afterwards.
            chart_.NoteEditorKey(key == ui::VK_ESCAPE ? ui::VK_ESCAPE : ui::VK_RETURN);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    ChartDlg& chart_;
};

ChartNoteEdit::ChartNoteEdit(ChartDlg& chart, const gfx::Point& at, std::string_view text)
    : box_(new KeyBox(chart))
{
    box_->setMaxLength(kMostCharacters);
    box_->setText(gfx::FromWindows1252(text));
    // The position is in the chart window's coordinates, so Place() gives a y that SlotAt can turn
    // into a row.
    box_->setGeometry(at.x, at.y, kWidth, kHeight);
    box_->show();
    box_->setFocus();
}

ChartNoteEdit::~ChartNoteEdit()
{
    if (!box_)
        return;
    // The editor may be in the middle of its own key event.
    box_->hide();
    box_->deleteLater();
}

gfx::Point ChartNoteEdit::Place() const
{
    return {box_->x(), box_->y()};
}

std::string ChartNoteEdit::Text() const
{
    return gfx::ToWindows1252(box_->text());
}

QLineEdit* ChartNoteEdit::Box() const { return box_; }

// There is one editor at a time; opening another drops the text of the first without storing it.
void ChartDlg::OpenNoteEditor(const gfx::Point& at, const std::string& text)
{
    noteEditorOpen = true;
    DeleteNoteEditor();
    noteEditor_ = std::make_unique<ChartNoteEdit>(*this, at, text);
}

void ChartDlg::DeleteNoteEditor() { noteEditor_.reset(); }

void ChartDlg::OutlineBox(const gfx::Rect& box)
{
    if (!dc_)
        return;
    dc_->Save();
    // Not inverts the pixels, so drawing the same rectangle a second time erases it. The drag
    // depends on these paired calls.
    dc_->SetRop2(gfx::Rop2::Not);
    dc_->SetBrush(gfx::Brush::Null());
    dc_->Rectangle(box);
    dc_->Restore();
    Window()->update();
}

// Keeps the range inside the day: first -3 with count 10 writes slots 0 to 9. Each record is
// stamped with its own index, so a row that never had a sample still goes out with the right slot.
void ChartDlg::WriteDayRecords(int32_t first, int count)
{
    first = std::clamp(first, 0, kDaySlots - 1);
    count = std::min(count, kDaySlots - first);
    for (int32_t i = first; i < first + count; ++i)
        day[static_cast<std::size_t>(i)].slot = i;
    // The day on display takes its own notes, whichever day that is.
    (void)host.WriteChartSamples(&day[static_cast<std::size_t>(first)], dayFilePath, count);
}

void ChartDlg::EvLButtonDown(const gfx::Point& point)
{
    for (int b = 0; b < noteBoxCount; ++b) {
        const gfx::Rect& box = noteBoxes[static_cast<std::size_t>(b)].box;
        if (!StrictlyInside(box, point))
            continue;
        OutlineBox(box);
        dragOutline_ = box;
        boxSelected = true;
        selectedBox = b;
        return;
    }
}

void ChartDlg::EvMouseMove(const gfx::Point& point)
{
    if (!boxSelected)
        return;
    // Erases the outline at its old place before dragOutline_ changes; the other order would leave
    // a trail of outlines.
    OutlineBox(dragOutline_);
    dragOutline_ = {point.x, point.y, point.x + dragOutline_.Width(), point.y + dragOutline_.Height()};
    OutlineBox(dragOutline_);
}

void ChartDlg::EvLButtonUp(const gfx::Point& point)
{
    if (!boxSelected)
        return;
    boxSelected = false;
    const int32_t from = noteBoxes[static_cast<std::size_t>(selectedBox)].slot;
    const int32_t to = std::clamp(SlotAt(point.y), 0, kDaySlots - 1);
    // The place is stored in chart units, not pixels, so it follows the scale: x 300 at 1.5 pixels
    // per unit is kept as 200. The clamp keeps the cast within int16_t.
    const auto noteX = static_cast<int16_t>(std::clamp(point.x / pixelsPerUnit, -32768.0f, 32767.0f));
    // A copy of its own, because SetNote wipes the target first, and on a move along one row the
    // target is also the source.
    const std::string text(ChartNoteText(day[static_cast<std::size_t>(from)]));
    SetNote(day[static_cast<std::size_t>(to)], text, noteX);
    // The new row is written before the old one is cleared, so an interruption in between leaves
    // the note twice rather than nowhere.
    WriteDayRecords(to, 1);
    // A note moved along its own row only changes its place.
    if (from != to) {
        SetNote(day[static_cast<std::size_t>(from)], "", day[static_cast<std::size_t>(from)].noteX);
        WriteDayRecords(from, 1);
    }
    DrawCurves();
    DrawScaleLabels();
}

void ChartDlg::EvRButtonDown(const gfx::Point& point)
{
    for (int b = 0; b < noteBoxCount; ++b) {
        const NoteBox& hit = noteBoxes[static_cast<std::size_t>(b)];
        if (!InsideOrOnEdge(hit.box, point))
            continue;
        OutlineBox(hit.box);
        OpenNoteEditor({hit.box.left, hit.box.top},
                       std::string(ChartNoteText(day[static_cast<std::size_t>(hit.slot)])));
        return;
    }
    noteEditorOpen = false;
}

void ChartDlg::EvLButtonDblClk(const gfx::Point& point)
{
    if (!logarithmic && point.y > kPlotTop - 20 && point.y < kPlotTop + 5) {
        const int steps = static_cast<int>(kFullScaleSteps.size());
        // Adding steps - 1 goes one scale back without a negative remainder: with 5 steps, index 0
        // becomes 4.
        scaleIndex = (scaleIndex + (point.x >= 100 ? 1 : steps - 1)) % steps;
        DrawCurves();
        DrawScaleLabels();
        return;
    }
    if (host.Mode().RunsDrillingMode() && point.y > kPlotTop + 20)
        OpenNoteEditor({point.x, point.y - 20}, "");
}

void ChartDlg::NoteEditorKey(uint32_t key)
{
    if (!noteEditor_)
        return;
    if (key == ui::VK_ESCAPE) {
        DeleteNoteEditor();
        noteEditorOpen = false;
        return;
    }
    if (key != ui::VK_RETURN)
        return;
    const gfx::Point at = noteEditor_->Place();
    // The row comes from the editor's top edge, which a double click puts 20 pixels above the
    // pointer.
    const int32_t slot = std::clamp(SlotAt(at.y), 0, kDaySlots - 1);
    const auto noteX = static_cast<int16_t>(std::clamp(at.x / pixelsPerUnit, -32768.0f, 32767.0f));
    // Enter on an emptied editor stores an empty note, which removes the old one.
    SetNote(day[static_cast<std::size_t>(slot)], noteEditor_->Text(), noteX);
    WriteDayRecords(slot - 5, 10);
    noteEditorOpen = false;
    Redraw();
}
