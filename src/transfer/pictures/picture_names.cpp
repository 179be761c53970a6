// The names cuttings pictures take for a well: the depth a file name gives, and the name of a
// picture copied to a well.
#include <algorithm>

#include "platform/sys/AsciiCase.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/settings/HeaderText.h"

// An "@" decides alone: its digits are returned bare and checked only against the well's start.
// Otherwise the number after ISO or DES is used, which must also not lie below the current depth.
std::optional<std::string> WellTransfer::PictureDepthText(std::string_view fileName) const
{
    const WellStore& w = Store();
    if (const auto at = fileName.find('@'); at != std::string_view::npos) {
        std::string_view text = fileName.substr(at + 1, 9);
        // All digits gives npos, which min turns into the full length.
        text = text.substr(0, std::min(text.find_first_not_of("0123456789"), text.size()));
        if (WholeNumberValue(text) < w.startDepth + 50)
            return std::nullopt;
        return std::string(text);
    }
    const std::string upper = sys::UpperAscii(fileName);
    auto tag = upper.find("ISO");
    if (tag == std::string::npos)
        tag = upper.find("DES");
    if (tag == std::string::npos)
        return std::nullopt;
    // Searching behind the tag keeps digits in front of it, such as a well number, from being read
    // as the depth.
    const auto digit = upper.find_first_of("0123456789", tag + 3);
    if (digit == std::string::npos)
        return std::nullopt;
    // Up to nine characters, extension included: ImportDroppedPictures ends its new name with
    // them.
    std::string text = upper.substr(digit, 9);
    const int32_t depth = WholeNumberValue(text);
    if (depth < w.startDepth + 50 || depth > w.currentDepth)
        return std::nullopt;
    return text;
}

void WellTransfer::RenamePictureForWell(std::string& name, std::string_view baseName, bool iso,
                                        bool des)
{
    const auto at = name.find('@');
    if (at == std::string::npos)
        return;
    const auto dot = name.find('.', at + 1);
    const std::string depth = name.substr(at + 1, dot == std::string::npos ? std::string::npos
                                                                            : dot - at - 1);
    std::string renamed(baseName);
    renamed += iso ? "-ISO" : des ? "-DES" : "";
    name = renamed + "@" + depth + ".jpg";
}

void WellTransfer::RemoveCommas(std::string& path)
{
    std::erase(path, ',');
}
