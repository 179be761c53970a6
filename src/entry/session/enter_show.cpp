// The show entry dialog: four show columns, each with its own cursor, redrawn row by row.
#include "entry/session/EnterShow.h"

#include <cctype>
#include <cstdlib>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/OneOf.h"
#include "entry/session/EntryEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "entry/session/EntryRows.h"

namespace {

constexpr ui::ControlResource kShowControls[] = {
    {ui::IDOK, ui::ControlKind::PushButton, "Done", 84, 54, 30, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 84, 72, 30, 12},
    {EnterShow::kEdit, ui::ControlKind::Edit, "", 2, 15, 34, 12, ui::MultiLine},
    {EnterShow::kPrompt, ui::ControlKind::Static, "", 2, 1, 118, 12},
    {102, ui::ControlKind::GroupBox, "Select", 8, 29, 64, 51},
    {EnterShow::kPorosity, ui::ControlKind::RadioButton, "Porosity", 12, 39, 50, 10},
    {EnterShow::kFluorescence, ui::ControlKind::RadioButton, "Fluoresence", 12, 49, 50, 10},
    {EnterShow::kCut, ui::ControlKind::RadioButton, "Cut", 12, 59, 50, 10},
    {EnterShow::kCalcimeter, ui::ControlKind::RadioButton, "Calcimeter", 12, 69, 50, 10},
    {EnterShow::kHint, ui::ControlKind::Static, "", 43, 15, 77, 12},
    {EnterShow::kColour, ui::ControlKind::PushButton, "Color", 83, 35, 30, 10},
};
constexpr ui::DialogResource kShowDialog = {"Enter Show", "MS Sans Serif", 10, 132, 89,
                                            kShowControls};

constexpr std::size_t kLineSize = 80;
// A colour field holds this when its value is 0.
constexpr uint32_t kNoColour = 0x01000000;
constexpr unsigned kHighestPercent = 100;
// The grid bands of the four show columns, POR to HD/CA.
constexpr int kColumnGridBands[] = {4, 5, 6, 7};
constexpr int kCutGridBand = 6;

// The valid codes and the search for a fluorescence letter know lower-case letters only, so typed
// lines pass through here first. The cast to unsigned char is needed because tolower is undefined
// for negative char values.
std::string Lowered(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

} // namespace

// Static, so the custom colours handed to the colour picker outlive a single dialog and are shared
// by every instance.
ui::CustomColours EnterShow::customColours_{};

EnterShow::EnterShow(LogWindow& owner, const paint::LogGeometry& geometry,
                     std::span<RECORD> records)
    : ui::Dialog(DialogParent(owner.surface), kShowDialog), owner_(owner), geometry_(geometry),
      records_(records)
{
    SetTextLimit(kEdit, kLineSize);
    new ShowEdit(owner, *this,
                 [this](std::uint32_t key, const std::string& line) { KeyStep(key, line); });
    On(kPorosity, ui::Notify::Clicked, [this] { SelectPorosity(); });
    On(kFluorescence, ui::Notify::Clicked, [this] { SelectFluorescence(); });
    On(kCut, ui::Notify::Clicked, [this] { SelectCut(); });
    On(kCalcimeter, ui::Notify::Clicked, [this] { SelectCalcimeter(); });
    On(kColour, ui::Notify::Clicked, [this] { ChooseColour(); });
}

// Tells whether the cut column takes numbers and is named GAS. The setup, the hints, the names and
// the code parsing all ask this one test, so they stay in agreement.
bool EnterShow::NumericVariant() const
{
    return OneOf(owner_.siteProfile, {115, 116}) || owner_.numericCutCodes;
}

// Builds the dialog for the site profile. The porosity defaults come first and the profile blocks
// after them override labels, buttons and the starting column, so their order matters. Wherever
// column_ is changed, the matching radio button has to be checked too, since column_ decides where
// an entry is stored.
void EnterShow::SetupWindow()
{
    const int profile = owner_.siteProfile;
    const bool hardness = owner_.wellSettings.hardnessLabel != 0;
    const bool oilInHdCa = profile == 115 || owner_.numericCutCodes;
    column_ = Por;
    if (hardness)
        SetText(kCalcimeter, "Hardness");
    if (!geometry_.SwitchOn(LogWindow::kSwitchCalcimeterHardness) && !oilInHdCa)
        Show(kCalcimeter, false);
    // This has to follow the hiding above it: OIL replaces the calcimeter or hardness label and is
    // offered whatever the calcimeter switch says.
    if (oilInHdCa) {
        SetText(kCalcimeter, "OIL");
        Show(kCalcimeter, true);
    }
    Enable(kColour, false);
    if (profile == 11) {
        SetText(kCut, "Show");
        Enable(kFluorescence, false);
    }
    Check(kPorosity, true);
    Check(kFluorescence, false);
    Check(kCut, false);
    if (NumericVariant()) {
        if (profile == 116)
            SetText(kFluorescence, "OIL");
        SetText(kCut, "GAS");
        column_ = Flu;
        Check(kFluorescence, true);
        Check(kCut, false);
        Check(kPorosity, false);
        Show(kPorosity, false);
        Enable(kColour, true);
    }
    if (OneOf(profile, {17, 78})) {
        column_ = Flu;
        Check(kFluorescence, true);
        Enable(kCut, false);
        Enable(kPorosity, false);
    } else if (profile == 20) {
        column_ = Flu;
        Check(kFluorescence, true);
        Enable(kPorosity, false);
        Show(kPorosity, false);
    } else if (profile == 9) {
        column_ = Flu;
        Check(kFluorescence, true);
        Check(kPorosity, false);
        Check(kCut, false);
    }

    // Each column keeps its own cursor and pixel row, so the user can be at different depths in
    // different columns. An entry in cursors_ and its partner in rowY_ must always move together.
    cursors_.fill(kFirstEntryRecord);
    // The colours start from the ones last used on accepted entries, which the Apply methods write
    // back to depthFacts.
    fluorColour_ = owner_.depthFacts.fluorColour;
    cutColour_ = owner_.depthFacts.cutColour;
    hdcaColour_ = owner_.depthFacts.hdcaColour;
    firstDepth_ = records_[kFirstEntryRecord].depth;

    // Indexed by column_, so the order must follow the column values. The names appear in the
    // prompt and are also passed to the number checks.
    names_ = {"POR", "FLU", "CUT", hardness ? "Hardness" : "CACO3"};
    if (NumericVariant()) {
        if (profile == 116)
            names_[Flu] = "OIL";
        names_[Cut] = "GAS";
    }
    if (profile == 11)
        names_[Cut] = "SHOW";
    if (oilInHdCa)
        names_[HdCa] = "OIL";
    rowY_.fill(geometry_.LogTopY() + (kFirstEntryRecord - 1) * geometry_.RowHeight());

    SetCaption("Enter Show");
    ShowPrompt();
    if (OneOf(profile, {8, 31}))
        SetText(kHint, "1-10");
    else if (profile == 37)
        SetText(kHint, " p f g");
    else if (NumericVariant())
        SetText(kHint, "1-20 ");
    else
        SetText(kHint, " t p f g");
    // These profiles start in the fluorescence column, so its selection handler runs to replace
    // the general hint and to turn on the colour button. It has to come after the hints above,
    // which would otherwise win.
    if (OneOf(profile, {17, 20, 78}) || NumericVariant())
        SelectFluorescence();
    // Typing goes to the entry box from the start, not to the first button of the table.
    SetFocus(kEdit);
}

// Uses the selected column's own cursor, so switching columns also switches the depth in the
// prompt. Text not yet entered is cleared and does not carry over to the other column.
void EnterShow::ShowPrompt()
{
    const int32_t depth = records_[cursors_[column_]].depth;
    SetText(kPrompt, FormatText("Enter %s  for %5d", names_[column_].c_str(), depth));
    SetText(kEdit, "");
}

// Porosity entries carry no colour, so the colour button is hidden here; the other selection
// handlers bring it back where their column uses one.
void EnterShow::SelectPorosity()
{
    column_ = Por;
    Enable(kColour, false);
    Show(kColour, false);
    ShowPrompt();
    const int profile = owner_.siteProfile;
    SetText(kHint, OneOf(profile, {8, 31}) ? "1-10" : profile == 37 ? "p f g" : " t p f g");
    SetFocus(kEdit);
}

// Profile 11 has no fluorescence entry. Returning before column_ changes keeps the column that was
// active.
void EnterShow::SelectFluorescence()
{
    const int profile = owner_.siteProfile;
    if (profile == 11)
        return;
    column_ = Flu;
    Show(kColour, true);
    Enable(kColour, true);
    ShowPrompt();
    if (profile == 116)
        SetText(kHint, "1-20 ");
    else if (OneOf(profile, {8, 31}))
        SetText(kHint, "1-10");
    else if (profile == 37 || NumericVariant())
        SetText(kHint, " perc");
    else
        SetText(kHint, " perc+ p f g");
    SetFocus(kEdit);
}

void EnterShow::SelectCut()
{
    column_ = Cut;
    Show(kColour, true);
    Enable(kColour, true);
    ShowPrompt();
    const int profile = owner_.siteProfile;
    if (NumericVariant()) {
        SetText(kHint, "1-20 ");
        if (profile == 115)
            Show(kColour, false);
    } else {
        SetText(kHint, OneOf(profile, {8, 31}) ? "1-10" : " t p f g");
    }
    SetFocus(kEdit);
}

// When the column holds oil, the colour button shown a few lines earlier is hidden again. The
// condition is the one SetupWindow uses for the OIL label, and the two have to stay the same.
void EnterShow::SelectCalcimeter()
{
    column_ = HdCa;
    Show(kColour, true);
    Enable(kColour, true);
    ShowPrompt();
    if (owner_.siteProfile == 115 || owner_.numericCutCodes) {
        SetText(kHint, "0-20 ");
        Show(kColour, false);
    } else if (owner_.wellSettings.hardnessLabel != 0) {
        SetText(kHint, "0-100 ");
        SetText(kCalcimeter, "Hardness");
    } else {
        SetText(kHint, " perc");
    }
    SetFocus(kEdit);
}

// The choice is only held in the dialog for the selected column. It reaches a record, and
// depthFacts, with the next accepted entry. Cancelling the picker leaves the earlier colour in
// place.
void EnterShow::ChooseColour()
{
    const std::optional<uint32_t> chosen = ui::ChooseColour(0, customColours_);
    if (!chosen)
        return;
    const uint32_t colour = chosen.value();
    if (column_ == Flu)
        fluorColour_ = colour;
    else if (column_ == Cut)
        cutColour_ = colour;
    else if (column_ == HdCa)
        hdcaColour_ = colour;
    SetFocus(kEdit);
}

// Moves the selected column's cursor or enters its line; the other three columns stay where they
// are.
void EnterShow::KeyStep(std::uint32_t key, const std::string& typed)
{
    const int at = cursors_[column_];
    const RECORD& record = records_[at];
    const RECORD& above = records_[at - 1];
    if (key == ui::VK_UP) {
        if (above.depth < firstDepth_) {
            ui::Beep();
            return;
        }
        --cursors_[column_];
        rowY_[column_] -= geometry_.RowHeight();
        ShowPrompt();
        return;
    }
    if (key == ui::VK_DOWN) {
        // Down stops at a blank record, at the first record that reaches the current depth, and at
        // the end of the span, so the cursor never leaves the records.
        if (record.depth == 0 || record.depth >= owner_.currentDepth ||
            static_cast<std::size_t>(at + 1) >= records_.size()) {
            ui::Beep();
            return;
        }
        ++cursors_[column_];
        rowY_[column_] += geometry_.RowHeight();
        ShowPrompt();
        return;
    }
    if (key == ui::VK_RETURN)
        Enter(Lowered(typed));
}

void EnterShow::Enter(const std::string& line)
{
    const int at = cursors_[column_];
    RECORD& record = records_[at];
    const RECORD& above = records_[at - 1];
    // A record may be entered while the one above it is still shallower than the current depth.
    // With a current depth of 1001, the record at 1002 is accepted because 1000 lies above it, and
    // the next one is refused. A following record must exist as well, because the cursor steps
    // onto it and a fluorescence entry writes its colour there.
    if (above.depth >= owner_.currentDepth || record.depth == 0 ||
        static_cast<std::size_t>(at + 1) >= records_.size()) {
        ui::Beep();
        return;
    }
    bool accepted = false;
    switch (column_) {
    case Por: accepted = ApplyPorosity(record, above, line); break;
    case Flu: accepted = ApplyFluorescence(at, above, line); break;
    case Cut: accepted = ApplyCut(record, above, line); break;
    case HdCa: accepted = ApplyHdCa(record, above, line); break;
    }
    // A refused entry leaves the cursor and the row in place, so the user can try again at the
    // same depth.
    if (!accepted)
        return;
    // DrawRow takes its position from rowY_, so it must run before the row is advanced.
    DrawRow(at);
    ++cursors_[column_];
    rowY_[column_] += geometry_.RowHeight();
    ShowPrompt();
}

// Turns a typed line into the stored code. The line must be lower case and not empty, because the
// first character decides the case; callers handle the empty line themselves. The code is written
// only on success, so after a refusal it still holds what the caller put there.
bool EnterShow::ReadShowCode(const std::string& line, bool numeric, bool porosity,
                             uint16_t& code)
{
    const char first = line[0];
    if (numeric) {
        if (!std::isdigit(static_cast<unsigned char>(first)))
            return false;
    } else {
        const bool profile37 = porosity && owner_.siteProfile == 37;
        const std::string_view valid = profile37 ? "0pfg" : "0tpfg";
        if (valid.find(first) == std::string_view::npos) {
            ui::Beep();
            ui::MessageBox(profile37 ? "Valid entries = 0, p,f or g" : "Valid entries = 0, t,p,f or g",
                           "");
            SetText(kEdit, "");
            return false;
        }
    }
    if (first == '0') {
        code = 0;
    } else if (OneOf(owner_.siteProfile, {8, 31}) || (!porosity && NumericVariant())) {
        // The code is the whole text, in the range the hint shows: "3x" is no code 3, and
        // 70000 would wrap into another code.
        const double highest = OneOf(owner_.siteProfile, {8, 31}) ? 10 : 20;
        // The range is 0 to 10 for profiles 8 and 31 and 0 to 20 otherwise. The box carries the
        // column's name and limits to the shared number check.
        const NumberBox box{kEdit, names_[static_cast<std::size_t>(column_)], 0, highest, true};
        if (!NumberTextHolds(line, box)) {
            SetFocus(kEdit);
            return false;
        }
        // The dereference relies on the range check just passed; an empty optional would have no
        // value to read.
        code = static_cast<uint16_t>(*TypedNumberOnly(line));
    } else {
        // A letter code is stored as its character value, so p is kept as 112.
        code = static_cast<uint16_t>(first);
    }
    return true;
}

// An empty line copies the code of the record above. The record is written only after the line has
// been accepted, so a refusal leaves it unchanged.
bool EnterShow::ApplyPorosity(RECORD& record, const RECORD& above, const std::string& line)
{
    uint16_t code = above.porosityCode;
    const bool numeric = OneOf(owner_.siteProfile, {8, 31}) || NumericVariant();
    if (!line.empty() && !ReadShowCode(line, numeric, true, code))
        return false;
    record.porosityCode = code;
    return true;
}

// An empty line copies only the code from above; the colour is the one currently chosen in the
// dialog. Code 0 gets the no-colour mark and leaves the remembered colour alone, so clearing one
// depth does not lose it for the next.
bool EnterShow::ApplyCut(RECORD& record, const RECORD& above, const std::string& line)
{
    uint16_t code = above.cutCode;
    const bool numeric = OneOf(owner_.siteProfile, {8, 31}) || NumericVariant();
    if (!line.empty() && !ReadShowCode(line, numeric, false, code))
        return false;
    record.cutCode = code;
    if (code == 0) {
        record.cutColour = kNoColour;
        return true;
    }
    record.cutColour = cutColour_;
    owner_.depthFacts.cutColour = cutColour_;
    return true;
}

// The value is unsigned, so a negative number wraps to a huge one and is refused by the same
// comparison: -5 becomes 4294967291.
bool EnterShow::InRange(unsigned value, int column)
{
    if (value <= kHighestPercent)
        return true;
    ui::Beep();
    const NumberBox box{kEdit, names_[static_cast<std::size_t>(column)], 0, kHighestPercent, true};
    ui::MessageBox(NumberBoxRefusal(box), kNumberBoxCaption);
    return false;
}

// Takes the index instead of the record because it also writes to the record below. An empty line
// repeats the percentage and kind from above but uses the dialog's current colour.
bool EnterShow::ApplyFluorescence(int at, const RECORD& above, const std::string& line)
{
    RECORD& record = records_[at];
    unsigned percent = above.fluorPercent;
    uint16_t kind = above.fluorQuality;
    if (!line.empty()) {
        // The digits before the first letter are the percentage, the letter the kind.
        const std::string head = line.substr(0, 4);
        const std::size_t letter = head.find_first_of("abcdefghijklmnopqrstuvwxyz");
        // For 45p the letter is at position 2, giving 45 and p. A letter alone leaves no digits,
        // and atoi turns the empty text into 0. Without a letter the whole head is read as the
        // number.
        percent = static_cast<unsigned>(std::atoi(head.substr(0, letter).c_str()));
        if (letter != std::string::npos)
            kind = static_cast<uint16_t>(head[letter]);
        else
            kind = NumericVariant() ? 0 : 'g';
        if (owner_.siteProfile == 37)
            kind = 'g';
    }
    if (!InRange(percent, Flu))
        return false;
    record.fluorPercent = static_cast<uint16_t>(percent);
    record.fluorQuality = kind;
    record.fluorColour = percent != 0 ? fluorColour_ : kNoColour;
    const int32_t depth = record.depth;
    // The record below takes the colour ahead of its own entry, as long as this record is above
    // the current depth. Enter has already made sure that the index at + 1 exists.
    if (depth > 0 && depth < owner_.currentDepth)
        records_[static_cast<std::size_t>(at) + 1].fluorColour = fluorColour_;
    owner_.depthFacts.fluorColour = fluorColour_;
    return true;
}

// Works like the cut entry, with a percentage in place of a code: an empty line repeats the value
// above, and 0 gets the no-colour mark while the remembered colour stays.
bool EnterShow::ApplyHdCa(RECORD& record, const RECORD& above, const std::string& line)
{
    unsigned percent = above.hdcaPercent;
    if (!line.empty()) {
        // Letters are refused as they stand, never stored as 0 %; a number past 100 gets the
        // column's own message below.
        const NumberBox box{kEdit, names_[HdCa], 0, kHighestPercent, true};
        if (!NumberTextTyped(line, box)) {
            SetFocus(kEdit);
            return false;
        }
        percent = static_cast<unsigned>(std::atoi(line.c_str()));
    }
    if (!InRange(percent, HdCa))
        return false;
    record.hdcaPercent = static_cast<uint16_t>(percent);
    if (percent == 0) {
        record.hdcaColour = kNoColour;
        return true;
    }
    record.hdcaColour = hdcaColour_;
    owner_.depthFacts.hdcaColour = hdcaColour_;
    return true;
}

void EnterShow::DrawRow(int at)
{
    const RECORD* record = &records_[at];
    const int column = column_;
    const int32_t y = rowY_[column];
    const int32_t h = geometry_.RowHeight();
    // Under numeric cut codes the HD/CA bar is drawn in the cut column.
    const int band = column == HdCa && owner_.numericCutCodes ? kCutGridBand : kColumnGridBands[column];
    // The lambda refers to locals of this method, so it has to run before DrawRow returns. The
    // grid band goes down first because it would otherwise cover the newly drawn entry.
    owner_.DrawOnClient([&](gfx::Canvas& dc) {
        owner_.BlitGridBand(dc, band, y, 0, 0);
        switch (column) {
        case Por: owner_.DrawPorosityTrack(dc, record, h, 0, y); break;
        case Flu: owner_.DrawFluorescenceTrack(dc, record, h, 0, y, 0, 0); break;
        case Cut: owner_.DrawCutTrack(dc, record, h, 0, y, 0, 0); break;
        case HdCa: owner_.DrawHdCaTrack(dc, record, h, 0, y); break;
        }
    });
}
