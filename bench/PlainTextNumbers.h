#pragma once

// The formatting baseline of the text exports: the numbers of a text the program wrote, with the
// text between them kept as it is, formatted again with to_chars into the same places. Only a
// baseline that writes the very same bytes is a fair one, so making it checks that.
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

class PlainTextNumbers {
public:
    explicit PlainTextNumbers(std::string_view text)
    {
        std::size_t i = 0;
        std::size_t literalStart = 0;
        while (i < text.size()) {
            const std::size_t length = NumberAt(text, i);
            if (length == 0) {
                ++i;
                continue;
            }
            Piece piece{literals_.size(), i - literalStart, 0, 0};
            literals_.append(text.substr(literalStart, i - literalStart));
            const std::string_view number = text.substr(i, length);
            std::from_chars(number.data(), number.data() + number.size(), piece.value);
            const std::size_t point = number.find('.');
            piece.decimals =
                point == std::string_view::npos ? 0 : static_cast<int>(length - point - 1);
            pieces_.push_back(piece);
            i += length;
            literalStart = i;
        }
        tail_ = text.substr(literalStart);
        std::vector<char> again;
        const std::size_t written = Format(again);
        if (std::string_view(again.data(), written) != text)
            std::abort();
    }

    // Writes the text again into `into`, grown to hold it; returns the bytes written.
    std::size_t Format(std::vector<char>& into) const
    {
        into.resize(literals_.size() + tail_.size() + pieces_.size() * 32);
        char* at = into.data();
        char* const end = into.data() + into.size();
        for (const Piece& p : pieces_) {
            at = std::copy_n(literals_.data() + p.literalAt, p.literalSize, at);
            at = std::to_chars(at, end, p.value, std::chars_format::fixed, p.decimals).ptr;
        }
        at = std::copy(tail_.begin(), tail_.end(), at);
        return static_cast<std::size_t>(at - into.data());
    }

private:
    struct Piece {
        std::size_t literalAt;
        std::size_t literalSize;
        double value;
        int decimals;
    };

    // The length of a plain decimal number starting at i, 0 where none starts: not part of a
    // word, and without the leading zeros to_chars would not write.
    static std::size_t NumberAt(std::string_view text, std::size_t i)
    {
        if (i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.' ||
                      text[i - 1] == '_'))
            return 0;
        std::size_t j = i + (text[i] == '-' ? 1 : 0);
        const std::size_t digits = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        if (j == digits || (text[digits] == '0' && j - digits > 1))
            return 0;
        if (j + 1 < text.size() && text[j] == '.' &&
            std::isdigit(static_cast<unsigned char>(text[j + 1]))) {
            ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
                ++j;
        }
        if (j < text.size() && (std::isalpha(static_cast<unsigned char>(text[j])) || text[j] == '.' ||
                                text[j] == '_'))
            return 0;
        return j - i;
    }

    std::string literals_;
    std::string tail_;
    std::vector<Piece> pieces_;
};
