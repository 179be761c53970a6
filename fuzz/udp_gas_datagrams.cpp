// The UDP gas feed's gathering of the instrument's datagrams: each datagram goes through the
// step the feed's thread takes for one that came from the instrument, and whenever a record is
// kept it must be a whole record that starts with the tag. The input is the datagrams, each
// after two bytes of its length (low byte first).
#include <cstdint>
#include <cstdlib>
#include <span>
#include <strings.h>

#include "gasmon/feeds/UdpGasFeed.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    UdpGasFeed feed;
    while (!input.Left().empty()) {
        const std::size_t length = input.Byte() | static_cast<std::size_t>(input.Byte()) << 8;
        const std::string_view datagram = input.Take(length);
        const int32_t sequence = feed.Sequence();
        (void)feed.TakeDatagram(std::span(reinterpret_cast<const uint8_t*>(datagram.data()),
                                          datagram.size()));
        if (feed.Sequence() == sequence)
            continue;
        const UDPGASRECORD kept = feed.KeptRecord();
        if (strncasecmp(kept.tag, "DREVANO", sizeof kept.tag) != 0)
            std::abort();
    }
    return 0;
}
