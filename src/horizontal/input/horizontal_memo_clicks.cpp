// Double and right clicks on the horizontal view: removing a pattern stamp, opening the in-place
// editor on a memo or for a new one, the memo dialog on a memo, and the station read-out box.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "app/LogWindow.h"
#include "entry/memos/MemoLines.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/input/HTEXTDLG.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "paint/hits/RectContains.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"

namespace horizontal_memo_clicks {
namespace {

constexpr int32_t kStampHitFeet = 5;
constexpr int32_t kNewMemoWidth = 200;
constexpr int32_t kNewMemoHeight = 125;
// What a memo holds, its soft line breaks counted: the editor takes nothing it could not store.
constexpr auto kEditorLimit = static_cast<int32_t>(HTEXTEX::kTextLimit);
constexpr int kEditorId = 1;
constexpr int kStationInfoId = 1002;
constexpr int32_t kStationInfoWidth = 180;
constexpr int32_t kStationInfoHeight = 140;
constexpr uint16_t kUpperCaseProfile = 21;

} // namespace
} // namespace horizontal_memo_clicks

gfx::Rect HorzDlg::MemoClickFrame(const HTEXTEX& memo) const
{
    gfx::Rect frame{memo.positions[0], memo.positions[1], memo.positions[2], memo.positions[3]};
    if (settings.drawTextInOwnTrack != 0 && memo.isDescription != 0) {
        frame.top = layout.textTrackTop;
        frame.bottom = layout.textTrackBottom;
    }
    return frame;
}

bool HorzDlg::RemoveStampAt(const gfx::Point& point)
{
    const int32_t md = MdAtX(point.x);
    for (int32_t i = 0; i < settings.stampCount; ++i) {
        HORZSTAMP& stamp = settings.stamps[static_cast<std::size_t>(i)];
        const int32_t m = stamp.md;
        if (stamp.pattern == 0 || md < m || md > m + horizontal_memo_clicks::kStampHitFeet)
            continue;
        stamp = HORZSTAMP{};
        auto record = std::make_unique<HORZSTATE>();
        if (ReadStateForUpdate(*record)) {
            record->stamps[static_cast<std::size_t>(i)] = HORZSTAMP{};
            (void)WriteState(*record);
        }
        (void)Recompute(false);
        return true;
    }
    return false;
}

void HorzDlg::EvLButtonDblClk(uint32_t, const gfx::Point& point)
{
    using namespace horizontal_memo_clicks;
    if (memoDialog)
        return;
    if (scale < 5) {
        ui::MessageBox("All edits must be done on 5 inch view", "");
        return;
    }
    if (!InEditMode()) {
        ui::MessageBox("Memos are typed on this view in drilling mode", "INFO");
        SetFocus();
        return;
    }
    if (settings.drawCustomTracks != 0) {
        ui::MessageBox("All edits must be done with custom tracks off", "INFO");
        SetFocus();
        return;
    }
    if (settings.stampCount > 0 && point.x > leftMargin && point.y > layout.sectionPlotTop &&
        point.y < imageHeight && RemoveStampAt(point))
        return;
    if (settings.drawMemos == 0)
        return;
    // Memo frames are in image pixels: the click is taken there whatever the offset.
    const gfx::Point at{ImageX(point.x), point.y};
    if (at.x <= leftMargin)
        return;
    const int32_t count = std::min<int32_t>(memoCount, static_cast<int32_t>(memos.size()));
    for (int32_t i = 0; i < count; ++i) {
        const HTEXTEX& memo = memos[static_cast<std::size_t>(i)];
        const gfx::Rect frame = MemoClickFrame(memo);
        if (memo.depth == 0 || !RectContains(frame, at))
            continue;
        noteEditor_.reset();
        gfx::Canvas& dc = ImageDc();
        const gfx::Font previous = dc.SetFont(normalFont);
        const int32_t lineHeight = dc.GetTextMetrics().height;
        const auto lines = static_cast<int32_t>(
            LayOutMemoText(dc, FixedText(memo.text), kMemoLinesShown * 20).lines.size());
        dc.SetFont(previous);
        CloseImageDc();
        const int32_t left = leftMargin + (memo.depth - firstMd) * scale - (at.x - point.x);
        const gfx::Rect place{left, frame.top, left + frame.Width(),
                              frame.top + std::max(lines, 1) * lineHeight};
        OpenMemoEditor(place, FixedText(memo.text), i);
        return;
    }
    if (point.y > client.top + 15 && point.x > leftMargin + 2) {
        OpenMemoEditor({point.x, point.y, point.x + kNewMemoWidth, point.y + kNewMemoHeight}, "",
                       -1);
        newMemo = true;
    }
}

void HorzDlg::OpenMemoEditor(const gfx::Rect& place, std::string_view text, int32_t memo)
{
    using namespace horizontal_memo_clicks;
    const LogWindow& w = owner;
    noteEditor_.reset();
    // The editor's paste starts from nothing, as in the log's own memo editor.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
    editedMemo = memo;
    editRect = place;
    noteEditor_ = std::make_unique<HorzNoteEdit>(*this, kEditorId, text, place.left, place.top,
                                                 place.Width(), place.Height(), kEditorLimit);
    noteEditor_->SetUpperCase(w.siteProfile == kUpperCaseProfile);
    // The box is as wide as the memo shows in its own font: in a wider font the text would wrap
    // where the memo does not, and the stored text would take those line breaks.
    const bool edited = memo >= 0 && static_cast<std::size_t>(memo) < memos.size();
    const HTEXTEX* look = edited ? &memos[static_cast<std::size_t>(memo)]
                                 : w.horizontalMemoTemplate.get();
    noteEditor_->SetFont(MemoFont(look ? *look : HTEXTEX{}));
    noteEditor_->Show(true);
    noteEditor_->SetFocus();
}

void HorzDlg::CloseMemoEditor()
{
    if (!editorText.empty() && editedMemo >= 0 &&
        static_cast<std::size_t>(editedMemo) < memos.size())
        SetFixedText(memos[static_cast<std::size_t>(editedMemo)].text, editorText);
    editorText.clear();
    editRect = {};
    EndMemoResize();
    noteEditor_.reset();
    editedMemo = -1;
    newMemo = false;
    // The window where the editor and a resize's rubber band stood shows the image again.
    if (!released_ && !workingImage.IsNull()) {
        surfaceStale = true;
        Window()->update();
    }
}

void HorzDlg::SettleMemoEditor()
{
    // The question runs its own event loop: a scroll bar's repeat or a rebuild may ask again
    // meanwhile, and the first answer may already have stored the memo and ended the editor.
    if (!noteEditor_ || settlingEditor_)
        return;
    settlingEditor_ = true;
    const bool keep = noteEditor_->KeepTypedText();
    settlingEditor_ = false;
    if (!noteEditor_)
        return;
    if (keep)
        noteEditor_->Store();
    else
        CloseMemoEditor();
}

void HorzDlg::EvRButtonDown(uint32_t, const gfx::Point& point)
{
    using namespace horizontal_memo_clicks;
    if (memoDialog)
        return;
    if (InEditMode() && scale == 5 && settings.drawMemos != 0) {
        // The dialog changes the memo array under the editor's index: what was typed is settled
        // first, as a click away would.
        SettleMemoEditor();
        const gfx::Point at{ImageX(point.x), point.y};
        const int32_t count = std::min<int32_t>(memoCount, static_cast<int32_t>(memos.size()));
        for (int32_t i = std::max(firstDrawnMemo, 0); i < count; ++i) {
            if (memos[static_cast<std::size_t>(i)].depth == 0 ||
                !RectContains(MemoClickFrame(memos[static_cast<std::size_t>(i)]), at))
                continue;
            HTEXTDLG dialog(owner, Window(), memos, i, memoCount);
            memoDialog = &dialog;
            const int result = dialog.Execute();
            memoDialog = nullptr;
            if (result == ui::IDOK) {
                (void)ReadMemos();
                RefreshMemos();
            }
            break;
        }
        SetFocus();
        return;
    }
    if (point.x > leftMargin && StationInfoShown()) {
        stationInfo_->deleteLater();
        stationInfo_ = nullptr;
        return;
    }
    if (!stationInfo_) {
        auto* box = new QLabel(Window());
        box->setObjectName(QString::number(kStationInfoId));
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setAutoFillBackground(true);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->resize(kStationInfoWidth, kStationInfoHeight);
        stationInfo_ = box;
    }
    stationInfo_->move(horizontalOffset < 1 ? point.x - 20 : point.x, point.y);
    ShowStationInfo(point.x < leftMargin ? -1 : RowAtX(point.x));
}

bool HorzDlg::StationInfoShown() const
{
    return stationInfo_ && !stationInfo_->isHidden();
}

std::string HorzDlg::StationInfoText() const
{
    return stationInfo_ ? stationInfo_->text().toStdString() : std::string();
}
