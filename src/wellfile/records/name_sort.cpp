// Case-insensitive ordering of file-name lists, as the folder views show them.
#include <algorithm>
#include <utility>

#include "platform/sys/NoCase.h"
#include "wellfile/WellStore.h"

// Sorts the first count names in place by neighbour swaps; a count beyond the span is cut to its
// size.
void WellStore::SortNames(std::span<std::string> names, int count)
{
    count = std::min<int>(count, static_cast<int>(names.size()));
    for (int pass = 0; pass < count - 1; ++pass) {
        for (int i = 0; i < count - 1; ++i) {
            // The strict comparison leaves names that differ only in case in their given order.
            if (sys::LessNoCase(names[i + 1], names[i]))
                SwapNames(names, i);
        }
    }
}

void WellStore::SwapNames(std::span<std::string> names, int index)
{
    std::swap(names[index], names[index + 1]);
}
