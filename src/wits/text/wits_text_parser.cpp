// The item parser of received WITS text: four-digit code lines with their values, found
// anywhere in the text, block lines or not.
#include "wits/text/WitsItemCode.h"
#include "wits/text/WitsItemSink.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMaxValueLength = 13;
// Codes are not sought in the last characters of the text: in a complete block those are the
// line end before the end line and the end line itself.
constexpr std::ptrdiff_t kUnparsedTail = 5;
// The custom link parses the whole text with a "!" after it and stops six characters before
// the end of the received text.
constexpr std::ptrdiff_t kCustomUnparsedTail = 7;
constexpr char kStartWordCode[] = "1984";
// Receive buffers are at most a few kilobytes; a longer text gets a copy of its own.
constexpr std::size_t kStackCopy = 8192;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool EndsValue(char c) { return c == '!' || c == '&' || c == ' ' || IsLineEnd(c); }

class ItemScanner {
public:
    ItemScanner(std::string_view work, WitsItemSink& sink, bool customRules)
        : work_(work), sink_(sink), customRules_(customRules)
    {
    }

    void Run()
    {
        const std::ptrdiff_t tail = customRules_ ? kCustomUnparsedTail : kUnparsedTail;
        const std::ptrdiff_t endLimit = static_cast<std::ptrdiff_t>(work_.size()) - tail;
        while (pos_ < work_.size() && static_cast<std::ptrdiff_t>(pos_) < endLimit) {
            SkipToDigit();
            // A code cut off by the end of the text is no item.
            if (work_.size() - pos_ < kCodeLength)
                break;
            ReadItem();
        }
        sink_.FinishWitsText();
    }

private:
    void SkipToDigit()
    {
        for (; pos_ < work_.size() && !IsDigit(work_[pos_]); ++pos_) {
            if (work_[pos_] == '!')
                marker_ = false;
        }
    }

    void ReadItem()
    {
        std::array<char, kCodeLength + 1> code{};
        std::memcpy(code.data(), work_.data() + pos_, kCodeLength);
        pos_ += kCodeLength;
        if (customRules_ && std::string_view(code.data()) == kStartWordCode) {
            TakeStartWord(code.data());
            return;
        }
        // Only the first hole depth of a text counts; the intake ignores the code of the others.
        if (!customRules_ && std::string_view(code.data()) == "0110") {
            if (holeDepthSeen_)
                std::memcpy(code.data(), "1983", kCodeLength);
            holeDepthSeen_ = true;
        }
        std::array<char, kMaxValueLength + 2> value{};
        CollectValue(value);
        if (std::atol(code.data()) == 1984) {
            value = {'0'};
            marker_ = true;
        }
        if (pos_ >= work_.size() || IsLineEnd(work_[pos_]))
            sink_.TakeWitsItem(code.data(), value.data(), marker_);
    }

    // The custom link's start word carries no value: digits right after it begin the next code.
    void TakeStartWord(const char* code)
    {
        marker_ = true;
        if (pos_ >= work_.size() || IsLineEnd(work_[pos_]))
            sink_.TakeWitsItem(code, "0", marker_);
    }

    // Copies the value up to its end character; a value longer than 13 characters is cut, marked
    // with a line feed, and the scan goes on at its 14th character.
    void CollectValue(std::array<char, kMaxValueLength + 2>& value)
    {
        std::size_t length = 0;
        while (pos_ < work_.size() && !EndsValue(work_[pos_])) {
            if (length == kMaxValueLength) {
                value[length++] = '\n';
                break;
            }
            value[length++] = work_[pos_++];
        }
        value[length] = '\0';
    }

    std::string_view work_;
    WitsItemSink& sink_;
    std::size_t pos_ = 0;
    bool customRules_ = false;
    bool holeDepthSeen_ = false;
    bool marker_ = false;
};

} // namespace

void ParseWitsItems(char* text, WitsItemSink& sink)
{
    // The last character of a received text is never examined.
    const std::size_t length = std::strlen(text);
    const std::size_t workLength = length > 0 ? length - 1 : 0;
    std::array<char, kStackCopy> stackCopy;
    std::string longCopy;
    char* work = stackCopy.data();
    if (workLength > stackCopy.size()) {
        longCopy.assign(text, workLength);
        work = longCopy.data();
    } else {
        std::memcpy(work, text, workLength);
    }
    text[0] = '\0';
    ItemScanner(std::string_view(work, workLength), sink, false).Run();
}

void ParseCustomWitsItems(std::string& text, WitsItemSink& sink)
{
    std::string work;
    work.swap(text);
    work += '!';
    ItemScanner(work, sink, true).Run();
}
