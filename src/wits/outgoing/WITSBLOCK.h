// wits/outgoing: what the WITS links send: blocks, items, total gas, lithology, XRF, gas records.
#pragma once

#include <string>
#include <string_view>

// One WITS text block as every sender of the program writes it: the "&&" line, one line per
// item (the four-digit code directly followed by its value), the "!!" line; every line ends in
// carriage return and line feed.
class WITSBLOCK {
public:
    WITSBLOCK() : text_("&&\r\n") {}

    WITSBLOCK& Item(std::string_view code, std::string_view value)
    {
        text_.append(code).append(value).append("\r\n");
        return *this;
    }

    // The block with its end line.
    std::string Close() &&
    {
        text_ += "!!\r\n";
        return std::move(text_);
    }

private:
    std::string text_;
};
