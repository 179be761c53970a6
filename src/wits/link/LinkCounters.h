// wits/link: the WITS link's start, poll, TCP side, stop, logs, send queue and worker threads.
#pragma once

#include <cstdint>

// The counters every WITS link keeps: byte and reply counters go back to 0 once they pass
// kLinkCounterWrap, and the good-reply share is taken over kGoodReplyPolls polls.
inline constexpr int32_t kLinkCounterWrap = 50000;
inline constexpr float kGoodReplyPolls = 50;

// Counts a poll; the one after the window's last starts the count again with no good replies.
inline void CountLinkPoll(float& polls, float& goodReplies)
{
    if (polls == kGoodReplyPolls) {
        polls = 1;
        goodReplies = 0;
        return;
    }
    polls += 1;
}
