// The tops lithology dialog: one lithology per formation top, stored in the tops file.
#include "horizontal/setup/TVDLITHDLG.h"

#include "app/LogWindow.h"
#include "wellfile/records/FixedText.h"

namespace {

using TopsLithologyKind = ui::ControlKind;

// SAVE stores the choice and leaves the dialog open, while CLOSE carries IDOK and stores nothing:
// a lithology picked but not saved is dropped.
constexpr ui::ControlResource kTopsLithologyControls[] = {
    {-1, TopsLithologyKind::Static,
     "Choose a top, then the lithology drawn between it and the next top when \"Draw Lithology "
     "Overlay\" is on, and press SAVE.",
     6, 6, 188, 26},
    {-1, TopsLithologyKind::Static, "Top", 6, 36, 90, 9},
    {TVDLITHDLG::kTop, TopsLithologyKind::ComboBox, "", 6, 46, 90, 100, ui::DropList | ui::VScroll},
    {-1, TopsLithologyKind::Static, "Lithology", 104, 36, 90, 9},
    {TVDLITHDLG::kLithology, TopsLithologyKind::ComboBox, "", 104, 46, 90, 100,
     ui::DropList | ui::VScroll},
    {TVDLITHDLG::kSave, TopsLithologyKind::PushButton, "SAVE", 6, 70, 50, 14},
    {ui::IDOK, TopsLithologyKind::DefPushButton, "CLOSE", 144, 70, 50, 14},
};

constexpr ui::DialogResource kTopsLithologyDialog = {
    "TVD Lithology", "MS Sans Serif", 8, 200, 90, kTopsLithologyControls};

// A name's position is the number kept in a top's patternIndex, from 0 for "None" to 8 for "Cust
// 2". Reordering the list would change the meaning of tops already saved.
constexpr const char* kTopsLithologyNames[] = {"None", "Lime",       "Dolomite", "Shale", "Chert",
                                               "Sand", "Carb Shale", "Cust 1",   "Cust 2"};

} // namespace

TVDLITHDLG::TVDLITHDLG(LogWindow& w, QWidget* parent, int /*resourceId*/)
    : ui::Dialog(parent, kTopsLithologyDialog), owner_(w)
{
    On(kTop, ui::Notify::SelChange, [this] { CbnSelectTop(); });
    On(kSave, ui::Notify::Clicked, [this] { CmSave(); });
}

// Adds one entry per top in the order of w.tops, so that an index in the list is also an index
// into w.tops. The other methods rely on this.
void TVDLITHDLG::SetupWindow()
{
    const LogWindow& w = owner_;
    ClearList(kTop);
    currentTop = -1;
    for (std::size_t i = 0; i < w.tops.size(); ++i) {
        const TOPSEX& top = w.tops[i];
        std::string_view label = FixedText(top.menuName);
        if (label.empty())
            label = FixedText(top.text);
        // A top with neither name still gets an entry, or the entries after it would point at the
        // wrong tops.
        AddString(kTop, label.empty() ? "no label" : label);
        // The first top shown on the horizontal view is preselected, and without one the first of
        // the list.
        if (currentTop < 0 && top.onHorizontal > 0)
            currentTop = static_cast<int>(i);
    }
    if (currentTop < 0)
        currentTop = 0;
    SetSelIndex(kTop, currentTop);
    // The names must be in the list before ShowLithology selects one of them.
    ClearList(kLithology);
    for (const char* name : kTopsLithologyNames)
        AddString(kLithology, name);
    ShowLithology();
}

// A value outside the list (an older or damaged file) shows as "None".
void TVDLITHDLG::ShowLithology()
{
    const LogWindow& w = owner_;
    if (currentTop < 0 || static_cast<std::size_t>(currentTop) >= w.tops.size())
        return;
    const int32_t lithology = w.tops[static_cast<std::size_t>(currentTop)].patternIndex;
    const bool listed =
        lithology >= 1 && lithology < static_cast<int32_t>(std::size(kTopsLithologyNames));
    // Only the display falls back: with 12 stored, "None" is shown and the top keeps 12 until SAVE
    // writes 0.
    SetSelIndex(kLithology, listed ? lithology : 0);
}

void TVDLITHDLG::CbnSelectTop()
{
    currentTop = GetSelIndex(kTop);
    ShowLithology();
}

void TVDLITHDLG::CmSave()
{
    LogWindow& w = owner_;
    currentTop = GetSelIndex(kTop);
    const int lithology = GetSelIndex(kLithology);
    // An empty selection or a top index outside w.tops leaves both the tops and their file as they
    // were.
    if (currentTop < 0 || static_cast<std::size_t>(currentTop) >= w.tops.size() || lithology < 0)
        return;
    w.tops[static_cast<std::size_t>(currentTop)].patternIndex = lithology;
    ShowLithology();
    (void)w.SaveTops();
}
