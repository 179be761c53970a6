#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Complete WITS blocks waiting to go out, one appended to each poll's block. Each link that
// sends records of the well (lithology, memos) keeps one.
class WitsSendQueue {
public:
    static constexpr int32_t kLength = 500;

    WitsSendQueue();

    // Queues a block and the depth it belongs to; false when the queue is full.
    bool Add(std::string_view block, int32_t depth);
    // Appends the next block to text and moves on; the queue empties itself after its last
    // block. False when nothing was appended.
    bool AppendNext(std::string& text);
    // Count and index 0, nothing ready, the depths cleared.
    void Clear();

    bool ready = false;
    int32_t count = 0;
    int32_t next = 0;
    std::array<int32_t, kLength> depths{};

private:
    std::vector<std::string> lines_;
};
