#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

// The note texts the logger chose to keep for re-use, "dvnotes.txt" in the data folder. The file
// only grows: each entry is appended as its text, a blank and the line ends of the old text-mode
// write (0D 0A 0D).
inline constexpr const char* kStoredNotesFile = "dvnotes.txt";
inline constexpr std::size_t kNoteTextLimit = 44;

// The entries in file order, each with its trailing blank; none when the file is missing.
std::vector<std::string> ReadStoredNoteTexts(std::string_view path);
// Appends the text, cut to 44 characters, as one entry.
sys::Result AppendStoredNoteText(std::string_view path, std::string_view text);

// What Save stores in a record's note: outside field mode an editable note is marked as the
// office's by one leading "*".
std::string NoteTextToStore(std::string_view typed, bool editable, bool fieldMode);
inline constexpr uint16_t kLastNoteSlot = 30;
// The position slot typed: 0 to 30, anything else 0.
uint16_t NotePositionToStore(std::string_view typed);
