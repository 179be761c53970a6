/*
 * Gives the dialog tests one shared subject: a table of controls, a dialog resource that wraps it,
 * and a dialog class built from that resource. The class counts its set-up and close-check calls
 * and keeps the start text seen at the latest close check, so a test can tell which hooks ran. A
 * test steers the close check through allowClose before it presses a button.
 */
#pragma once

#include "platform/ui/dialogs/Dialog.h"

// A small dialog of every kind of control, shared by the dialog suites.
namespace uitest {

enum : int {
    kStartLabel = 103,
    kStart = 101,
    kEnd = 102,
    kLocked = 104,
    kLas3 = 107,
    kPpm = 110,
    kFeet = 120,
    kMetres = 121,
    kOther = 122,
    kNames = 130,
    kUnits = 131,
    kNote = 132,
    kAdvanced = 106,
};

// Row order matters: focus moves down the table whatever the ids are, and a radio button flagged
// Group starts a new group. Id -1 marks a label that cannot be looked up.
inline constexpr ui::ControlResource kTestControls[] = {
    {kStartLabel, ui::ControlKind::Static, "Start", 25, 5, 35, 8},
    {kStart, ui::ControlKind::Edit, "", 18, 21, 50, 12},
    {-1, ui::ControlKind::Static, "To", 85, 5, 20, 8},
    {kEnd, ui::ControlKind::Edit, "", 135, 21, 50, 12, ui::ReadOnly},
    {kLocked, ui::ControlKind::Edit, "", 18, 36, 50, 12, ui::Disabled},
    {kLas3, ui::ControlKind::CheckBox, "LAS Ver 3", 1, 52, 119, 12, ui::Hidden},
    {kPpm, ui::ControlKind::CheckBox, "PPM", 140, 38, 40, 11},
    {kFeet, ui::ControlKind::RadioButton, "Feet", 1, 66, 40, 10},
    {kMetres, ui::ControlKind::RadioButton, "Metres", 45, 66, 40, 10},
    {kOther, ui::ControlKind::RadioButton, "Other", 90, 66, 40, 10, ui::Group},
    {kNames, ui::ControlKind::ListBox, "", 1, 80, 60, 40, ui::VScroll},
    {kUnits, ui::ControlKind::ComboBox, "", 70, 80, 60, 60, ui::DropList},
    {kNote, ui::ControlKind::Edit, "", 140, 80, 70, 40, ui::MultiLine | ui::VScroll},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 24, 130, 30, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 74, 130, 30, 12},
    {kAdvanced, ui::ControlKind::PushButton, "&Advanced", 144, 130, 40, 12},
};

inline constexpr ui::DialogResource kTestDialog = {"RANGE", "DejaVu Sans", 8, 214, 146,
                                                   kTestControls};

class TestDialog : public ui::Dialog {
public:
    explicit TestDialog(QWidget* parent = nullptr) : ui::Dialog(parent, kTestDialog) {}

    int setups = 0;
    int closeChecks = 0;
    bool allowClose = true;
    std::string startOnClose;

protected:
    void SetupWindow() override
    {
        ++setups;
        SetText(kStart, "1000");
    }

    bool CanClose() override
    {
        ++closeChecks;
        // Read before the answer is given, so the text is kept even when the close is refused.
        startOnClose = GetText(kStart);
        return allowClose;
    }
};

} // namespace uitest
