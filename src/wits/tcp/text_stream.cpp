/*
 * Cuts a received byte stream into texts: WitsTextEnd finds where the first complete one ends, and
 * Add keeps the rest pending until more bytes come.
 */
#include "wits/tcp/TextStream.h"

#include <algorithm>

std::size_t WitsTextEnd(std::string_view pending)
{
    const std::size_t close = pending.find("!!");
    if (close == std::string_view::npos)
        return std::string_view::npos;
    std::size_t end = close + 2;
    // "!!" alone at the end of what came may still get its line end with the next segment.
    if (end == pending.size())
        return std::string_view::npos;
    if (pending[end] == '\r')
        ++end;
    if (end < pending.size() && pending[end] == '\n')
        ++end;
    // "!!\r" at the very end waits, as its "\n" may still come; "!!\rX" ends after the "\r".
    if (end == close + 3 && pending[close + 2] == '\r' && end == pending.size())
        return std::string_view::npos;
    return end;
}

void TextStream::Add(std::string_view bytes, std::deque<std::string>& complete)
{
    while (!bytes.empty()) {
        const std::size_t room = longest_ - pending_.size();
        const std::size_t taken = std::min(room, bytes.size());
        pending_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        for (std::size_t end = WitsTextEnd(pending_); end != std::string_view::npos;
             end = WitsTextEnd(pending_)) {
            complete.push_back(pending_.substr(0, end));
            pending_.erase(0, end);
        }
        // A text that reaches longest_ without an end is handed on as it is, so room never stays 0
        // and the loop advances.
        if (pending_.size() == longest_) {
            complete.push_back(std::move(pending_));
            pending_.clear();
        }
    }
}
