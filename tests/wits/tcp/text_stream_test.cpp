// The cutting of a TCP stream into whole WITS texts, with no socket.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "wits/tcp/TextStream.h"

namespace {

// One run of the stream: the segments are fed in order, texts lists what must come out, and
// pending is the number of characters still held back afterwards.
struct StreamCase {
    const char* name;
    std::vector<std::string> segments;
    std::vector<std::string> texts;
    std::size_t pending;
};

TEST(TextStream, CutsWholeTextsAtTheBlockEndAndItsLineEnd)
{
    // This block is 20 characters long: 4 for the start line, 12 for the item line and 4 for the
    // end line. Without its last line feed, 19 stay pending; a following "&&\r\n01" leaves 6.
    const std::string block = "&&\r\n01105000.0\r\n!!\r\n";
    const std::vector<StreamCase> cases = {
        {"one block", {block}, {block}, 0},
        {"two blocks in one segment", {block + block}, {block, block}, 0},
        {"a block over two segments", {"&&\r\n0110500", "0.0\r\n!!\r\n"}, {block}, 0},
        {"the line end in the next segment", {"&&\r\n01105000.0\r\n!!", "\r\n"}, {block}, 0},
        {"only the carriage return so far", {"&&\r\n01105000.0\r\n!!\r"}, {}, 19},
        {"a block and the start of the next", {block + "&&\r\n01"}, {block}, 6},
    };
    for (const StreamCase& c : cases) {
        TextStream stream(1000);
        std::deque<std::string> texts;
        // Segments share one stream and one queue, so a later segment can complete a text begun
        // earlier.
        for (const std::string& segment : c.segments)
            stream.Add(segment, texts);
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), c.texts) << c.name;
        EXPECT_EQ(stream.Pending(), c.pending) << c.name;
    }
}

TEST(TextStream, AMessageWithoutAnEndIsCutAtTheLimit)
{
    TextStream stream(1000);
    std::deque<std::string> texts;
    stream.Add(std::string(2500, '7'), texts);
    // Stopping here on a wrong count keeps the indexing below within the queue.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].size(), 1000u);
    EXPECT_EQ(texts[1].size(), 1000u);
    EXPECT_EQ(stream.Pending(), 500u);
}

} // namespace
