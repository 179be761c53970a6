#pragma once

#include <cstdint>
#include <span>

// A dialog as its resource describes it: caption, font, size and a constant table of controls,
// all places in dialog units. Each dialog class keeps its table beside it.
namespace ui {

enum class ControlKind {
    Static,
    Edit,
    PushButton,
    DefPushButton,  // the button Enter presses
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    ComboBox,
    ProgressBar,
    UpDown,         // two arrows that step a number; Changed reports each step
    RowListBox,     // a list box whose lines SetRows hands over, each made when it is shown
};

// Style flags of a control, combined with |.
enum ControlFlag : std::uint32_t {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    ReadOnly = 1u << 2,    // edits
    MultiLine = 1u << 3,   // edits: several lines, Enter makes a new line
    Password = 1u << 4,    // edits
    VScroll = 1u << 5,     // edits, list boxes
    AlignCenter = 1u << 6, // statics
    AlignRight = 1u << 7,  // statics
    DropList = 1u << 8,    // combo boxes: choose from the list only, no typing
    Group = 1u << 9,       // radio buttons: starts a new group even right after another radio
};

// id -1 marks a control the dialog never addresses (a label). A combo box's height is that of its
// opened list, as in the resource; the closed box takes the height of one line.
struct ControlResource {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, w, h;
    std::uint32_t flags = 0;
};

struct DialogResource {
    const char* caption;
    const char* fontFace;
    int pointSize;
    int w, h;
    std::span<const ControlResource> controls;
};

} // namespace ui
