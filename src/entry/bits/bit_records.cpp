// The bit record dialog's sorting, memo text and bit listing.
#include "entry/bits/BitRecords.h"

#include <algorithm>
#include <utility>

#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

std::string BrandAndType(const BITRECORD& bit)
{
    return std::string(FixedText(bit.brand)) + " " + std::string(FixedText(bit.type));
}

} // namespace

// Sorts by bit number in place with repeated neighbour swaps; as many passes as records are enough
// for any starting order, and equal numbers keep their order.
void SortBits(std::span<BITRECORD> bits)
{
    for (std::size_t pass = 0; pass < bits.size(); ++pass) {
        for (std::size_t j = 1; j < bits.size(); ++j) {
            const int32_t number = bits[j].number;
            const int32_t before = bits[j - 1].number;
            // A record numbered 0 or less is never moved, and no other record passes it: 3, 1, 0,
            // 2 becomes 1, 3, 0, 2.
            if (number >= 1 && number < before)
                std::swap(bits[j - 1], bits[j]);
        }
    }
}

// The index must lie within the span, and the records must be in bit order, since the old bit is
// taken to be the record just before.
std::string BitMemoText(std::span<const BITRECORD> bits, std::size_t index)
{
    const BITRECORD& bit = bits[index];
    const int32_t number = bit.number;
    const int32_t depthIn = bit.depthIn;
    const std::string brandType = BrandAndType(bit);
    // The first two records get the short text without an old bit; for index 0 there is no record
    // before it to read.
    if (index <= 1)
        return FormatText("DRILLING WITH BIT # %d %s IN AT %d\n", number, brandType.c_str(),
                          depthIn);
    const BITRECORD& old = bits[index - 1];
    // The footage comes from the two depths, not from the stored feetDrilled.
    const int32_t oldFootage = old.depthOut - old.depthIn;
    const double oldHours = old.hours;
    // FixedText gives a view, so each text is copied to a string for the terminating zero that %s
    // needs; the copies live until the call is done.
    return FormatText("NEW BIT # %d %s  %s IN AT %d FT\nOLD BIT # %d DRILLED %d FT IN %.1f HOURS\n"
                      "ON BOTTOM\n%s",
                      number, brandType.c_str(), std::string(FixedText(bit.size)).c_str(), depthIn,
                      number - 1, oldFootage, oldHours,
                      std::string(FixedText(old.condition)).c_str());
}

void UpperCaseBrandsAndTypes(std::span<BITRECORD> bits)
{
    for (BITRECORD& bit : bits) {
        SetFixedText(bit.brand, sys::UpperAscii(FixedText(bit.brand)));
        SetFixedText(bit.type, sys::UpperAscii(FixedText(bit.type)));
    }
}

std::string BitListing(std::span<const BITRECORD> bits)
{
    std::string out = "NO      BRAND/TYPE        DIAM      JETS                           INFO    "
                      "                                       CONDITION/COMMENTS\n";
    for (const BITRECORD& bit : bits) {
        const int32_t number = bit.number;
        const int32_t feet = bit.feetDrilled;
        const int32_t depthIn = bit.depthIn;
        const int32_t depthOut = bit.depthOut;
        const double hours = bit.hours;
        // The widths pad short texts but do not cut long ones, so a long brand and type pushes the
        // rest of the line to the right.
        out += FormatText("NO %-3d  %-15s   %-8s  %-8s  DRILLED %-6d FT  FROM %-6d MD TO %-6d MD "
                          "IN %.1f HRS ON BOTTOM,   %s",
                          number, BrandAndType(bit).c_str(),
                          std::string(FixedText(bit.size)).c_str(),
                          std::string(FixedText(bit.jets)).c_str(), feet, depthIn, depthOut, hours,
                          std::string(FixedText(bit.condition)).c_str());
        const std::string_view comments = FixedText(bit.comments);
        std::size_t at = 0;
        while (at < comments.size()) {
            // Splits the comments at either line-end character and skips empty pieces: "A\r\nB"
            // yields A, an empty piece between the two characters, then B. Without a further line
            // end the piece runs to the end of the text.
            const std::size_t end = std::min(comments.find_first_of("\r\n", at), comments.size());
            if (end > at)
                out += "\n" +
                       FormatText("      %s", std::string(comments.substr(at, end - at)).c_str());
            at = end + 1;
        }
        out += "\n";
    }
    return out;
}
