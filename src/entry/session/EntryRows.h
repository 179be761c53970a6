#pragma once

// The record the lithology, show and gas entry dialogs start at in their record window: the
// rows above it are context the dialogs show but never edit.
inline constexpr int kFirstEntryRecord = 6;
