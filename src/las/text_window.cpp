// The data-as-text window: its resource, set-up and CLOSE.
#include "las/TextDlg.h"

#include <QWidget>

#include <memory>

#include "app/LogWindow.h"
#include "common/DialogParent.h"

namespace {

constexpr ui::ControlResource kDataTextControls[] = {
    {TextDlg::kRowList, ui::ControlKind::RowListBox, "", 0, 0, 360, 108, ui::VScroll},
    {TextDlg::kClose, ui::ControlKind::PushButton, "CLOSE", 330, 99, 38, 12},
};
// The fixed-pitch font lines the columns up.
constexpr ui::DialogResource kDataTextDialog = {"Data as Text", "Courier New", 8, 370, 113,
                                                  kDataTextControls};
constexpr int kDataTextWindowX = 5;
constexpr int kDataTextWindowY = 365;

// The records of a depth-record list before the depth-0 record that ends what was read.
int32_t DepthRecordsBeforeEnd(const std::vector<RECORD>& records)
{
    int32_t count = 0;
    while (static_cast<std::size_t>(count) < records.size() && records[count].depth != 0)
        ++count;
    return count;
}

} // namespace

TextDlg::TextDlg(LogWindow& owner, int /*resourceId*/, int kind)
    : ui::Dialog(DialogParent(owner.surface), kDataTextDialog), owner_(owner), kind_(kind)
{
    // A caption bar and no system menu: CLOSE is the way out.
    Window()->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    On(kClose, ui::Notify::Clicked, [this] { CmClose(); });
}

TextDlg::~TextDlg() = default;

void TextDlg::SetupWindow()
{
    PlaceAt(kDataTextWindowX, kDataTextWindowY);
    if (kind_ == kDepthRecords) {
        // The opening command keeps the records it read but not how many.
        rows_ = records.data();
        count_ = DepthRecordsBeforeEnd(records);
    }
    FillRows(rows_, count_, kind_);
    owner_.JournalCommand(kind_ == kCurveRecords ? "Open View Elog Data As Text at  %d  %s  "
                                                 : "Open View Data As Text at  %d  %s  ");
}

void TextDlg::Escape() { CmClose(); }

bool TextDlg::CanClose()
{
    CmClose();
    return false;
}

void TextDlg::CmClose()
{
    LogWindow& w = owner_;
    if (w.las.dataTextWindow.get() != this && w.las.elogTextWindow.get() != this)
        return; // closed already, its deletion pending
    w.JournalCommand(kind_ == kCurveRecords ? "Close View Elog Data As Text at  %d  %s  "
                                            : "Close View Data As Text at  %d  %s  ");
    // Both slots go, whichever holds this window; the window itself goes once its click is over.
    for (std::unique_ptr<TextDlg>* slot : {&w.las.dataTextWindow, &w.las.elogTextWindow}) {
        if (!*slot)
            continue;
        TextDlg* window = slot->release();
        window->Window()->hide();
        window->DeleteLater();
    }
}
