// The interval outline dialog: a bracket with a short text down it over a depth interval, written
// into one of the two mark columns of the record file, or erased from it.
#include "entry/OutLineDlg.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ui::ControlResource kOutlineControls[] = {
    {-1, ui::ControlKind::Static, "Top of Interval", 1, 2, 50, 10},
    {-1, ui::ControlKind::Static, "Bottom of Interval", 53, 2, 62, 10},
    {OutLineDlg::kTop, ui::ControlKind::Edit, "", 1, 15, 40, 12},
    {OutLineDlg::kBottom, ui::ControlKind::Edit, "", 52, 15, 40, 12},
    {104, ui::ControlKind::GroupBox, "Position", 118, 0, 76, 46},
    {OutLineDlg::kNarrow, ui::ControlKind::RadioButton, "Narrow Position", 126, 9, 64, 10},
    {OutLineDlg::kWide, ui::ControlKind::RadioButton, "Wide Position", 126, 23, 64, 10},
    {-1, ui::ControlKind::Static, "Text", 1, 37, 30, 10},
    {OutLineDlg::kText, ui::ControlKind::Edit, "", 1, 51, 223, 12},
    {OutLineDlg::kSave, ui::ControlKind::PushButton, "Save", 113, 68, 50, 14},
    {ui::IDOK, ui::ControlKind::PushButton, "Done", 173, 68, 50, 14},
    {OutLineDlg::kDelete, ui::ControlKind::PushButton, "Delete", 3, 69, 50, 14},
};
constexpr ui::DialogResource kOutlineDialogTable = {"Interval Outline", "MS Sans Serif", 8, 231, 92,
                                               kOutlineControls};

constexpr int kOutlineDepthLimit = 10;
constexpr int kOutlineTextLimit = 100;
constexpr std::size_t kLongestOutlineText = 98;
constexpr int32_t kShortestOutlineFeet = 6;

// The codes of the mark columns besides the text's own characters.
constexpr uint16_t kOutlineNoMark = 0;
constexpr uint16_t kOutlineBracketLine = 1;
constexpr uint16_t kOutlineOpeningCorner = 2;
constexpr uint16_t kOutlineClosingCorner = 3;

// Ten characters hold depths past int32_t, which must stay out of range rather than wrap into it.
int32_t OutlineDepthIn(const std::string& text)
{
    const long depth = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(depth, INT32_MIN, INT32_MAX));
}

} // namespace

OutLineDlg::OutLineDlg(LogWindow& owner, const paint::LogGeometry& geometry, int)
    : ui::Dialog(DialogParent(owner.surface), kOutlineDialogTable), owner_(owner),
      geometry_(geometry)
{
    SetTextLimit(kTop, kOutlineDepthLimit);
    SetTextLimit(kBottom, kOutlineDepthLimit);
    SetTextLimit(kText, kOutlineTextLimit);
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
    On(kDelete, ui::Notify::Clicked, [this] { CmDelete(); });
}

void OutLineDlg::SetupWindow()
{
    Check(kNarrow, true);
    if (geometry_.AltLayout()) {
        Show(kNarrow, false);
        Show(kWide, false);
    }
    erase_ = false;
}

void OutLineDlg::CmSave()
{
    const int32_t current = owner_.currentDepth;
    // Letters are refused as they stand, never read as the depth they start with; a depth
    // outside the well gets the interval's own message below.
    for (const auto& [id, name] : {std::pair{kTop, "Top of Interval"},
                                   std::pair{kBottom, "Bottom of Interval"}}) {
        const NumberBox box{id, name, static_cast<double>(owner_.startDepth),
                            static_cast<double>(current), true};
        if (!NumberBoxTyped(*this, box))
            return;
    }
    const int32_t top = OutlineDepthIn(GetText(kTop));
    const int32_t bottom = OutlineDepthIn(GetText(kBottom));
    if (top < owner_.startDepth || top > current - kShortestOutlineFeet || top > bottom ||
        bottom > current) {
        ui::MessageBox(FormatText("Top=%d  Bottom=%d", top, bottom), "Depth out of range");
        ClearFields();
        return;
    }
    if (bottom - top < kShortestOutlineFeet) {
        ui::MessageBox("Minimum outline is 6 ft", "");
        ClearFields();
        return;
    }

    std::string text = GetText(kText).substr(0, kLongestOutlineText);
    // Two records of the interval hold the corners.
    const auto room = static_cast<std::size_t>((bottom - top) / 2 - 2);
    if (text.size() > room && !sys::EqualsNoCase(text, "ERASE")) {
        const int answer = ui::MessageBox("Text is to long to fit in outline interval\ntext will be "
                                          "truncated.\nOK to continue,cancel to return ",
                                          "ERROR", ui::MB_OKCANCEL);
        if (answer == ui::IDCANCEL)
            return;
        text.resize(room);
    }
    const bool wide = !geometry_.AltLayout() && !IsChecked(kNarrow);
    // A refused write keeps the interval and its text in the fields, to be saved again.
    if (!WriteOutline(top, bottom, wide, text))
        return;
    ClearFields();
    owner_.InvalidateWindow(true);
}

void OutLineDlg::CmDelete()
{
    erase_ = true;
    CmSave();
    erase_ = false;
}

bool OutLineDlg::WriteOutline(int32_t top, int32_t bottom, bool wide, const std::string& text)
{
    const int32_t index = (top - owner_.startDepth) / owner_.depthStep;
    const int32_t recordCount = (bottom - top) / 2;
    return owner_.UpdateDepthRecords(owner_.dvwPath, index + 1, recordCount,
                                     [&](std::span<RECORD> records) {
                                         MarkOutline(records, wide, text);
                                     });
}

void OutLineDlg::MarkOutline(std::span<RECORD> records, bool wide, const std::string& text) const
{
    const auto count = static_cast<int32_t>(records.size());
    auto length = static_cast<int32_t>(text.size());
    // A short read near the end of the file leaves less room than the interval promised.
    if (count < length)
        length = count / 2;
    const int32_t firstLetter = std::max((count - length) / 2, 1);
    const auto codeAt = [&](int32_t k) -> uint16_t {
        if (erase_)
            return kOutlineNoMark;
        if (k == count - 1)
            return kOutlineClosingCorner;
        if (k == 0)
            return kOutlineOpeningCorner;
        if (k >= firstLetter && k < firstLetter + length)
            return static_cast<unsigned char>(text[static_cast<std::size_t>(k - firstLetter)]);
        return kOutlineBracketLine;
    };
    for (int32_t k = 0; k < count; ++k) {
        RECORD& record = records[static_cast<std::size_t>(k)];
        if (wide)
            record.outlineColumn2 = codeAt(k);
        else
            record.outlineColumn1 = codeAt(k);
    }
}

void OutLineDlg::ClearFields()
{
    SetText(kTop, "");
    SetText(kBottom, "");
    SetText(kText, "");
    SetFocus(kTop);
}
