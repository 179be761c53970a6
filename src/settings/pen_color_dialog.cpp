// The pen colours dialog: its resource, the list of the colour table's entries, and the
// controls that change the selected entry in place.
#include "settings/PenColorDlg.h"

#include <string_view>

#include "app/LogWindow.h"
#include "dialogs/ColourText.h"
#include "common/DialogParent.h"
#include "wellfile/records/FixedText.h"

namespace {

using ui::ControlKind;
using PD = PenColorDlg;

// Each row gives id, kind, text, x, y, width, height and flags. The options that depend on the
// kind of entry mostly start hidden; SetupWindow hides the label pair as well, and EvLineSelected
// shows what the chosen entry can use.
constexpr ui::ControlResource kPenColorControls[] = {
    {-1, ControlKind::Static, "Select Line", 8, 8, 60, 8},
    {PD::kLine, ControlKind::ComboBox, "", 8, 18, 124, 120, ui::DropList | ui::VScroll},
    {PD::kChooseColour, ControlKind::PushButton, "Choose Color", 144, 18, 64, 14},
    {PD::kColourText, ControlKind::Static, "", 144, 36, 110, 8},
    {104, ControlKind::GroupBox, "Style", 8, 40, 62, 40},
    {PD::kSolid, ControlKind::RadioButton, "Solid", 14, 52, 50, 10},
    {PD::kDashed, ControlKind::RadioButton, "Dashed", 14, 64, 50, 10},
    {103, ControlKind::GroupBox, "Line Width", 78, 40, 72, 52},
    {PD::kThin, ControlKind::RadioButton, "Thin Line", 84, 52, 60, 10},
    {PD::kMedium, ControlKind::RadioButton, "Medium Line", 84, 64, 60, 10},
    {PD::kHeavy, ControlKind::RadioButton, "Heavy Line", 84, 76, 60, 10},
    {PD::kRectangle, ControlKind::CheckBox, "Draw Rectangle Around Text", 8, 98, 124, 10,
     ui::Hidden},
    {PD::kTransparent, ControlKind::CheckBox, "Draw Text Transparent", 8, 110, 124, 10, ui::Hidden},
    {PD::kPlusSymbol, ControlKind::CheckBox, "Use + symbol", 144, 98, 90, 10, ui::Hidden},
    {PD::kWashSymbol, ControlKind::CheckBox, "Use  Wash Symbol", 144, 110, 90, 10, ui::Hidden},
    {PD::kLithLabelCaption, ControlKind::Static, "Lith Label", 8, 128, 50, 8},
    {PD::kLithLabel, ControlKind::Edit, "", 62, 126, 90, 12},
    {PD::kLithSymbolCaption, ControlKind::Static, "Select Lith Symbol", 8, 144, 70, 8, ui::Hidden},
    {PD::kLithSymbol, ControlKind::ComboBox, "", 80, 142, 72, 100,
     ui::DropList | ui::VScroll | ui::Hidden},
    {PD::kLithCharacterCaption, ControlKind::Static, "Select Lith Character", 164, 128, 84, 8,
     ui::Hidden},
    {PD::kLithCharacter, ControlKind::Edit, "", 164, 140, 40, 12, ui::Hidden},
    {PD::kSetToDefault, ControlKind::PushButton, "Set To Default", 8, 168, 64, 14},
    {ui::IDOK, ControlKind::DefPushButton, "Save", 136, 168, 50, 14},
    {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 192, 168, 50, 14},
};

constexpr ui::DialogResource kPenColorDialog = {"Pen Colors", "MS Sans Serif", 8, 256, 190,
                                                kPenColorControls};

constexpr int kPenLabelChars = 20;
constexpr int kPenCharacterChars = 10;

// The custom lithologies' symbols, by position in the list.
constexpr const char* kCustomLithSymbols[] = {
    "Shale", "DOL",  "SS",   "ANHY", "LS",        "CHT",  "SILT",      "CONG", "GRAN",
    "VOLC",  "SALT", "META", "COARSE SS", "CLAY", "WASH", "Plus Sign", "None"};

// Takes a position in the line list. That equals the index in the colour table because SetupWindow
// adds the names in table order without skipping any.
bool IsCustomLithologyEntry(int n)
{
    return n >= colour_item::kCustomLithology1 && n <= colour_item::kCustomLithology6;
}

// Names read in capitals from the list on; only the letters change, in the table itself.
void UpperCaseItemName(COLORITEM& item)
{
    // The loop is bounded by the array itself, so a name that fills its field without a terminator
    // is handled too. Only the letters a to z change.
    for (char& c : item.name) {
        if (c == '\0')
            return;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

// The value written for a dashed pen. Reading is wider: ShowStyleAndWidth shows any style other
// than 0 as dashed.
constexpr int kDashedPenStyle = 2;

} // namespace

// Shared by all instances, so colours mixed in the chooser are still offered when the dialog is
// opened again in the same run.
ui::CustomColours PenColorDlg::customColours_{};

// The handlers write to the table as the user clicks, not when Save is pressed. Save only ends the
// dialog with IDOK, on which the caller stores the table.
PenColorDlg::PenColorDlg(LogWindow& owner, ColourTable& table)
    : ui::Dialog(DialogParent(owner.surface), kPenColorDialog), owner_(owner), table_(table)
{
    SetTextLimit(kLithLabel, kPenLabelChars);
    SetTextLimit(kLithCharacter, kPenCharacterChars);
    On(kChooseColour, ui::Notify::Clicked, [this] { CmChooseColor(); });
    On(kLine, ui::Notify::SelChange, [this] { EvLineSelected(); });
    // The buttons of a group share one handler, which reads the checked state and so need not know
    // which button was clicked.
    for (int id : {kSolid, kDashed})
        On(id, ui::Notify::Clicked, [this] { EvStyleClicked(); });
    for (int id : {kThin, kMedium, kHeavy})
        On(id, ui::Notify::Clicked, [this] { EvWidthClicked(); });
    On(kRectangle, ui::Notify::Clicked, [this] { EvLithOptionsChanged(); });
    On(kWashSymbol, ui::Notify::Clicked, [this] { EvLithOptionsChanged(); });
    // The label is taken over when the edit box loses the focus, not at each key.
    On(kLithLabel, ui::Notify::KillFocus, [this] { EvLithOptionsChanged(); });
    On(kTransparent, ui::Notify::Clicked, [this] { EvTransparentClicked(); });
    On(kLithSymbol, ui::Notify::SelChange, [this] { EvSymbolSelected(); });
    On(kSetToDefault, ui::Notify::Clicked, [this] { CmSetToDefault(); });
}

void PenColorDlg::SetupWindow()
{
    for (int id : {kPlusSymbol, kWashSymbol, kLithLabelCaption, kLithLabel})
        Show(id, false);
    // The entries after the first spare one are not offered.
    for (COLORITEM& item : table_) {
        // Done before the search below, so an entry named "Spare" in small letters ends the list
        // as well.
        UpperCaseItemName(item);
        const std::string_view name = FixedText(item.name);
        // Ending the list, and not just leaving out the spare entry, keeps list position and table
        // index equal. If one entry were skipped, each later choice would edit the entry before
        // the one named.
        if (name.find("SPARE") != std::string_view::npos)
            break;
        AddString(kLine, name);
    }
    // The position in this list is what lithologySymbol stores, for instance 3 for ANHY and 16 for
    // None. Inserting or reordering names would change the meaning of stored values.
    for (const char* symbol : kCustomLithSymbols)
        AddString(kLithSymbol, symbol);
    // The selection must be set first, since both calls below read their entry through Selected().
    SetSelIndex(kLine, 0);
    ShowColourText();
    ShowStyleAndWidth();
}

int PenColorDlg::Selected() const
{
    // With nothing chosen (a table whose first entry is spare) the first entry is the one shown.
    const int n = GetSelIndex(kLine);
    return n < 0 ? 0 : n;
}

// The entry is looked up anew at each call, so it follows the list. A reference taken from it
// stays with the old entry if the selection changes.
COLORITEM& PenColorDlg::Item() { return table_[static_cast<std::size_t>(Selected())]; }

void PenColorDlg::ShowColourText()
{
    const uint32_t colour = Item().colour;
    SetText(kColourText, ColourText(colour));
}

// Only shows the values. A width that is neither 1 nor 2 appears as heavy, but stays as stored
// until a width button is clicked.
void PenColorDlg::ShowStyleAndWidth()
{
    const COLORITEM& item = Item();
    Check(kSolid, item.style == 0);
    Check(kDashed, item.style != 0);
    const int32_t width = item.width;
    Check(kThin, width == 1);
    Check(kMedium, width == 2);
    Check(kHeavy, width != 1 && width != 2);
}

// Covers the label, symbol and character controls. The plus and wash boxes are not included, so
// callers deal with them separately.
void PenColorDlg::HideLithologyControls()
{
    for (int id : {kLithLabelCaption, kLithLabel, kLithSymbolCaption, kLithSymbol,
                   kLithCharacterCaption, kLithCharacter})
        Show(id, false);
}

// Loads the options of the newly chosen entry into the controls. The branches follow the kind of
// entry: header text has the transparent option, notes and survey data add the rectangle, and
// custom lithologies have a label and a symbol.
void PenColorDlg::EvLineSelected()
{
    const int n = Selected();
    COLORITEM& item = Item();
    ShowColourText();
    if (n == colour_item::kHeaderText) {
        Show(kRectangle, false);
        Show(kTransparent, true);
        Check(kTransparent, item.textTransparent != 0);
    } else if (n == colour_item::kNotes || n == colour_item::kSurveyData) {
        Show(kRectangle, true);
        Check(kRectangle, item.rectangleAroundText != 0);
        Show(kTransparent, true);
        Check(kTransparent, item.textTransparent != 0);
    } else if (IsCustomLithologyEntry(n)) {
        Show(kRectangle, false);
        Show(kLithSymbol, true);
        SetSelIndex(kLithSymbol, item.lithologySymbol);
        Show(kLithLabelCaption, true);
        Show(kLithLabel, true);
        SetText(kLithLabel, FixedText(item.lithologyLabel));
        // EvLithOptionsChanged disables this box when the rectangle is clicked for an entry that
        // is no lithology, so it has to be enabled again here.
        Enable(kWashSymbol, true);
        Check(kWashSymbol, item.washSymbol != 0);
        Show(kLithSymbolCaption, true);
    } else {
        // A pen without text options: its flags are set to the plain drawing.
        Show(kPlusSymbol, false);
        Show(kWashSymbol, false);
        Check(kRectangle, false);
        SetText(kTransparent, "Draw Transparent");
        Show(kRectangle, false);
        item.rectangleAroundText = 1;
        Check(kTransparent, false);
        Show(kTransparent, false);
        item.textTransparent = 0;
        HideLithologyControls();
    }
    // The state of the solid button stands for all five style and width buttons, which are enabled
    // together.
    if (!IsEnabled(kSolid)) {
        for (int id : {kSolid, kDashed, kThin, kMedium, kHeavy})
            Enable(id, true);
    }
    ShowStyleAndWidth();
}

void PenColorDlg::CmChooseColor()
{
    COLORITEM& item = Item();
    // Without a chosen colour the entry keeps the one it has, and the text below is simply shown
    // again.
    if (const std::optional<uint32_t> chosen = ui::ChooseColour(item.colour, customColours_))
        item.colour = *chosen;
    ShowColourText();
}

void PenColorDlg::EvStyleClicked() { Item().style = IsChecked(kSolid) ? 0 : kDashedPenStyle; }

void PenColorDlg::EvWidthClicked()
{
    // Heavy is what remains when neither of the other two is checked, and it is stored as 3.
    Item().width = IsChecked(kThin) ? 1 : IsChecked(kMedium) ? 2 : 3;
}

// Shared by the rectangle box, the wash box and the label. The rectangle and transparent flags are
// taken for whatever entry is selected; what follows the early return is for custom lithologies
// only.
void PenColorDlg::EvLithOptionsChanged()
{
    const int n = Selected();
    COLORITEM& item = Item();
    item.rectangleAroundText = IsChecked(kRectangle) ? 1 : 0;
    item.textTransparent = IsChecked(kTransparent) ? 1 : 0;
    // Returning here keeps the label and symbol controls, which may still hold another entry's
    // values, from being stored in an entry that has no lithology.
    if (!IsCustomLithologyEntry(n)) {
        Check(kWashSymbol, false);
        Enable(kWashSymbol, false);
        HideLithologyControls();
        return;
    }
    // Overrides the value read from the box above: a custom lithology gets no rectangle through
    // this handler.
    item.rectangleAroundText = 0;
    item.plusSymbol = IsChecked(kPlusSymbol) ? 1 : 0;
    // Heavy dashes and the plus sign are never drawn together.
    Check(kPlusSymbol, item.textTransparent == 0 && item.plusSymbol != 0);
    SetFixedText(item.lithologyLabel, GetText(kLithLabel));
    for (int id : {kLithLabelCaption, kLithLabel, kLithSymbolCaption, kLithSymbol})
        Show(id, true);
    // Read back from the entry, so that the edit box shows the label as it is now held.
    SetText(kLithLabel, FixedText(item.lithologyLabel));
    // This cannot lose a fresh choice, because EvSymbolSelected stores the symbol as soon as it is
    // picked.
    SetSelIndex(kLithSymbol, item.lithologySymbol);
    Enable(kWashSymbol, true);
    item.washSymbol = IsChecked(kWashSymbol) ? 1 : 0;
}

// Stores this one flag without going through EvLithOptionsChanged, so the label and the other
// options are not touched.
void PenColorDlg::EvTransparentClicked()
{
    Item().textTransparent = IsChecked(kTransparent) ? 1 : 0;
}

void PenColorDlg::EvSymbolSelected()
{
    const int symbol = GetSelIndex(kLithSymbol);
    // A negative index means nothing is selected; the entry then keeps its symbol.
    if (symbol >= 0)
        Item().lithologySymbol = symbol;
}

// The controls keep showing the values from before: the list and boxes are not read again.
void PenColorDlg::CmSetToDefault() { owner_.InitColourTable(1); }

// Runs the dialog on the caller's table and answers the id that closed it; EditLogColours writes
// the files only for IDOK.
int SettingsHost::ExecutePenColorDlg(ColourTable& table)
{
    PenColorDlg dialog(win(), table);
    return dialog.Execute();
}
