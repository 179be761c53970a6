/*
 * Carries what a dialog changed into records freshly read from the file, field by field, by
 * comparing the edited bytes with the copy taken before the dialog. Fields left alone keep what
 * the file holds now.
 */
#include "entry/session/EditedFields.h"

#include <algorithm>
#include <cstring>

namespace {

const std::byte* FieldBytes(const RECORD& record, const EditedField& field)
{
    return reinterpret_cast<const std::byte*>(&record) + field.offset;
}

} // namespace

void ApplyEditedFields(std::span<RECORD> fresh, std::span<const RECORD> original,
                       std::span<const RECORD> edited, std::span<const EditedField> fields)
{
    const std::size_t count = std::min({fresh.size(), original.size(), edited.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // A record whose depth moved belongs to another foot now: the edit does not apply to it.
        if (fresh[i].depth != edited[i].depth || original[i].depth != edited[i].depth)
            continue;
        for (const EditedField& field : fields) {
            const std::byte* typed = FieldBytes(edited[i], field);
            // With 5 before and after the dialog, a 7 now in the file stays; an edit to 6 replaces
            // it.
            if (std::memcmp(typed, FieldBytes(original[i], field), field.size) == 0)
                continue;
            std::memcpy(reinterpret_cast<std::byte*>(&fresh[i]) + field.offset, typed, field.size);
        }
    }
}
