// The stored note texts file and the rules by which a saved note's text and slot are stored.
#include "entry/notes/StoredNoteTexts.h"

#include <cstdlib>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"

namespace {

// The break characters separate entries on reading, while the space before them stays at the end
// of the text that is read back.
constexpr std::string_view kEntryEnd = " \r\n\r";

} // namespace

std::vector<std::string> ReadStoredNoteTexts(std::string_view path)
{
    std::vector<std::string> entries;
    const std::optional<std::string> file = sys::ReadWholeFile(path);
    if (!file)
        return entries;
    std::size_t at = 0;
    while (at < file->size()) {
        // Without a further break the end is the file size, so an unterminated last entry is kept.
        const std::size_t end = std::min(file->find_first_of("\r\n", at), file->size());
        // Adjacent break characters give empty pieces, which are skipped: "a \r\n\rb" yields "a "
        // and "b".
        if (end > at)
            entries.emplace_back(file->substr(at, end - at));
        at = end + 1;
    }
    return entries;
}

sys::Result AppendStoredNoteText(std::string_view path, std::string_view text)
{
    std::string entry(text.substr(0, kNoteTextLimit));
    entry += kEntryEnd;
    return sys::AppendToFile(path, entry);
}

std::string NoteTextToStore(std::string_view typed, bool editable, bool fieldMode)
{
    typed = typed.substr(0, kNoteTextLimit);
    if (!editable || typed.empty() || fieldMode)
        return std::string(typed);
    // One leading star is dropped before one is added, so "abc" and "*abc" both become "*abc".
    if (typed.front() == '*')
        typed.remove_prefix(1);
    return "*" + std::string(typed);
}

uint16_t NotePositionToStore(std::string_view typed)
{
    // The copy supplies the terminating null that atoi needs and a string_view does not promise.
    const std::string text(typed.substr(0, kNoteTextLimit));
    const auto slot = static_cast<uint16_t>(std::atoi(text.c_str()));
    return slot > kLastNoteSlot ? 0 : slot;
}
