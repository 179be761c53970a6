#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ui/dialogs/DialogResource.h"

// The morning report dialog's resource and the controls that show one stored field each.
namespace morning_report_controls {

enum class Shown { Text, Int32, Uint16, Float };

struct FieldControl {
    int id;
    std::size_t offset;                   // in REPORTEX
    Shown kind;
    int keep;                             // Text: most characters shown and taken
    const char* format = nullptr;         // Float
    const char* name = nullptr;           // numbers: the box as its label names it
};

std::span<const FieldControl> FieldControls();
const ui::DialogResource& Resource();
// The form of the preview, which paints the page where the controls stand: only its buttons
// are shown.
const ui::DialogResource& PreviewResource();

} // namespace morning_report_controls
