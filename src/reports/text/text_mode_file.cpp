#include "reports/text/TextModeFile.h"

#include <optional>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"

std::string ToTextMode(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

sys::Result WriteTextModeFile(std::string_view path, std::string_view text, bool append)
{
    std::string bytes;
    if (append) {
        std::optional<std::string> old = sys::ReadWholeFile(path);
        // A file that is there but cannot be read is never replaced by the new text alone.
        if (!old && sys::Exists(path))
            return sys::Result::Failure("cannot read " + std::string(path));
        if (old)
            bytes = std::move(*old);
    }
    bytes += ToTextMode(text);
    return sys::ReplaceFile(path, bytes);
}
