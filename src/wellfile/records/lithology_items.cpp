// Splitting a lithology text into its items.
#include <algorithm>

#include "wellfile/records/LithologyText.h"

namespace {

constexpr std::size_t kSingleNumberDigits = 3;
constexpr std::size_t kItemNumberDigits = 2;
// A code is read as up to four characters, which may run past a separator into the next item;
// only its first three (after a '~') decide the kind.
constexpr std::size_t kLithologyCodeLength = 4;

// The characters of text from pos on, at most count of them; empty past the end.
std::string_view Part(std::string_view text, std::size_t pos, std::size_t count)
{
    pos = std::min(pos, text.size());
    return text.substr(pos, count);
}

// Reading stops at the first character that is not a digit; no digit gives 0.
int32_t LeadingCodeNumber(std::string_view digits)
{
    int32_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

LithologyItem MakeItem(int32_t number, std::string_view code)
{
    LithologyItem item;
    item.number = number;
    item.modifier = number % 10;
    item.share = number - item.modifier;
    item.kind = LithologyKindOfCode(code, item.fractured);
    return item;
}

} // namespace

bool LithologyItems::Add(const LithologyItem& item)
{
    if (count_ == items_.size())
        return false;
    items_[count_++] = item;
    return true;
}

LithologyItems ReadLithologyItems(std::string_view text)
{
    LithologyItems items;
    if (std::none_of(text.begin(), text.end(), IsLithologySeparator)) {
        items.singleForm = true;
        items.Add(MakeItem(LeadingCodeNumber(Part(text, 0, kSingleNumberDigits)),
                           Part(text, kSingleNumberDigits, kLithologyCodeLength)));
        return items;
    }
    int32_t sum = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t codeStart = start + kItemNumberDigits;
        const LithologyItem item = MakeItem(LeadingCodeNumber(Part(text, start, kItemNumberDigits)),
                                            Part(text, codeStart, kLithologyCodeLength));
        if (!items.Add(item))
            break;
        sum += item.share;
        if (sum >= kFullShare)
            break;
        // The item ends at the first separator from its code on; the next begins after it.
        const std::string_view rest = Part(text, codeStart, std::string_view::npos);
        const auto separator = std::find_if(rest.begin(), rest.end(), IsLithologySeparator);
        if (separator == rest.end())
            break;
        start = codeStart + static_cast<std::size_t>(separator - rest.begin()) + 1;
    }
    return items;
}
