#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The bytes of one TCP connection cut into whole WITS texts: a text ends after "!!" and its line
// end, so a block split over segments comes out once and two blocks in one segment come out
// as two. A text that reaches the limit without an end is cut there, as the receive buffer
// of a message would cut it.
class TextStream {
public:
    explicit TextStream(std::size_t longestText) : longest_(longestText) {}

    // Adds received bytes; every text they complete goes to complete.
    void Add(std::string_view bytes, std::deque<std::string>& complete);
    void Clear() { pending_.clear(); }
    std::size_t Pending() const { return pending_.size(); }

private:
    std::size_t longest_;
    std::string pending_;
};

// Where the text in pending ends after "!!" and one line end; npos while it has not ended.
std::size_t WitsTextEnd(std::string_view pending);
