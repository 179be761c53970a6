/*
 * Checks a typed lithology text such as 60sh,40ss and tells the user what is wrong with it.
 * CheckLithologyText first trims the caller's string in place, then accepts either one undivided
 * entry worth 100 percent or a list of two-digit shares, each followed by its code, that repeats
 * no kind and adds up to 100. It returns the first fault it meets, and ShowLithologyTextFault
 * turns that value into a message, staying silent for None.
 */
#include "entry/session/LithologyTextCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>

#include "wellfile/records/LithologyText.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr int kWholeShare = 100;

bool IsShareDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The number written in the first `width` characters (leading digits only; none reads 0).
int LeadingShare(std::string_view text, std::size_t width)
{
    return std::atoi(std::string(text.substr(0, width)).c_str());
}

// Rounds down to a whole ten before anything is added, so 65sh,35ss counts as 60 + 30 = 90 and
// ends as Percent.
int Share(int number)
{
    return number - number % 10;
}

} // namespace

LithologyTextFault CheckLithologyText(std::string& text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == ','))
        text.pop_back();

    if (text.find_first_of(",. ") == std::string::npos)
        return Share(LeadingShare(text, 3)) == kWholeShare ? LithologyTextFault::None
                                                           : LithologyTextFault::Percent;

    const std::string_view all(text);
    std::set<LithologyKind> met;
    int shares = 0;
    std::size_t at = 0;
    while (at < all.size()) {
        const std::string_view item = all.substr(at);
        const char third = item.size() > 2 ? item[2] : '\0';
        // A digit or comma in third place is no code after a two-digit share; the walk stops and
        // the shares added so far decide.
        if (IsShareDigit(third) || third == ',')
            break;
        if (third == ' ')
            return LithologyTextFault::Space;
        // For 60sh,40ss the first code ends at 4 and the next item starts at 5; the last code ends
        // at the item's size, which carries the position past the text.
        const std::size_t codeEnd = std::min(item.find_first_of(", \n", 2), item.size());
        const std::string_view code = item.size() > 2 ? item.substr(2, codeEnd - 2) : "";
        int32_t fractured = 0;
        if (!met.insert(LithologyKindOfCode(code, fractured)).second)
            return LithologyTextFault::Duplicate;
        shares += Share(LeadingShare(item, 2));
        at += codeEnd + 1;
    }
    return shares == kWholeShare ? LithologyTextFault::None : LithologyTextFault::Percent;
}

void ShowLithologyTextFault(LithologyTextFault fault)
{
    switch (fault) {
    case LithologyTextFault::None:
        return;
    case LithologyTextFault::Percent:
        ui::MessageBox("Entry is formatted wrong, or\nYou have entered more or\nless than 100 percent",
                       "INVALID DATA");
        return;
    case LithologyTextFault::Duplicate:
        ui::MessageBox("Entry is formatted wrong, or\nYou have entered the same lith ID twice\n"
                       "INVALID DATA",
                       "");
        return;
    case LithologyTextFault::Space:
        ui::MessageBox("Entry is formatted wrong, there is a space \nbetween the percent and the "
                       "lith ID. Remove \nthe space and re-enter \nINVALID DATA",
                       "");
        return;
    }
}
