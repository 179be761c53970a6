// The UDP gas feed's thread: the start word, then the instrument's datagrams gathered until a
// tagged record is complete. It blocks in poll() with a doorbell, so a stop wakes it at once.
#include "gasmon/feeds/UdpGasFeed.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

// Runs the feed's worker thread and its start and stop. Run opens the socket, sends the start
// word, then loops through WaitForDatagram and ReceiveOne, which passes the instrument's datagrams
// to TakeDatagram until enough bytes are gathered for KeepLastTaggedRecord to search. The kept
// record is guarded by a mutex and the counters are atomic; the socket, doorbell and address have
// no lock and rely on Start and Stop changing them only while no worker runs.
constexpr char kStartWord[] = {'D', 'V', 'S', 'T', 'A', 'R', 'T'};
constexpr char kRecordTag[] = "DREVANO";
constexpr std::size_t kTagBytes = sizeof kRecordTag - 1;
constexpr int32_t kSequences = 12;
constexpr int kPauseAfterGatherMs = 200;
constexpr int32_t kNoSocket = -1;
constexpr int32_t kStartWordFailed = -2;

sockaddr_in InstrumentEndpoint(const std::array<uint8_t, 4>& octets)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(UdpGasFeed::kInstrumentPort);
    std::memcpy(&to.sin_addr.s_addr, octets.data(), 4);  // network order: first octet first
    return to;
}

} // namespace

UdpGasFeed& ProgramUdpFeed()
{
    static UdpGasFeed feed;
    return feed;
}

UdpGasFeed::~UdpGasFeed()
{
    Stop();
}

UdpGasFeed::StartResult UdpGasFeed::Start(const std::array<uint8_t, 4>& octets)
{
    if (octets == std::array<uint8_t, 4>{})
        return StartResult::kNoAddress;
    // A running worker reads the address and the gather area without a lock, so it must have ended
    // before they change.
    Stop();
    octets_ = octets;
    gatheredBytes_ = 0;
    doorbell_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (doorbell_ < 0)
        return StartResult::kNoThread;
    try {
        worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    } catch (const std::system_error&) {
        // Stop returns early when no worker is joinable, so the doorbell has to be closed here.
        close(doorbell_);
        doorbell_ = -1;
        return StartResult::kNoThread;
    }
    return StartResult::kRunning;
}

void UdpGasFeed::Stop()
{
    if (!worker_.joinable())
        return;
    // The stop request comes before the ring, so the woken thread already sees it.
    worker_.request_stop();
    const uint64_t one = 1;
    // The counter only saturates when the thread stopped reading it, and then it has ended.
    [[maybe_unused]] const ssize_t written = write(doorbell_, &one, sizeof one);
    // Joining comes before closing, so the thread never polls a closed descriptor. A thread that
    // ended by itself is still joinable; Running stays true for it, and its socket is closed here
    // as well.
    worker_.join();
    worker_ = std::jthread();
    if (socket_ >= 0)
        close(socket_);
    socket_ = -1;
    close(doorbell_);
    doorbell_ = -1;
    threadState_ = 0;
}

void UdpGasFeed::ResetCounters()
{
    receiveCount_ = 0;
    status_ = 0;
}

UDPGASRECORD UdpGasFeed::KeptRecord() const
{
    std::lock_guard lock(recordMutex_);
    return record_;
}

void UdpGasFeed::Run(std::stop_token stop)
{
    threadState_ = 1;
    status_ = 0;
    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        status_ = kNoSocket;
        return;
    }
    const sockaddr_in to = InstrumentEndpoint(octets_);
    // The start word counts as 1 and each wait adds one before it begins, so the count reads 2
    // while the first datagram is awaited.
    receiveCount_ = 1;
    const ssize_t sent = sendto(socket_, kStartWord, sizeof kStartWord, 0,
                                reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (sent < static_cast<ssize_t>(sizeof kStartWord)) {
        status_ = kStartWordFailed;
        threadState_ = 2;
        return;
    }
    while (!stop.stop_requested()) {
        ++receiveCount_;
        if (!WaitForDatagram(stop))
            return;
        if (!ReceiveOne())
            continue;
        // The pause follows only a gathering that was examined; shorter pieces are received
        // without delay.
        if (!Pause(stop, kPauseAfterGatherMs))
            return;
    }
}

bool UdpGasFeed::WaitForDatagram(const std::stop_token& stop)
{
    // The thread never reads the doorbell, so once rung it stays readable and ends any later wait
    // or pause at once.
    pollfd fds[2] = {{socket_, POLLIN, 0}, {doorbell_, POLLIN, 0}};
    while (!stop.stop_requested()) {
        const int ready = poll(fds, 2, -1);
        if (ready < 0 && errno != EINTR)
            return false;
        // The doorbell is checked first, so a stop wins over a datagram that is also waiting.
        if (fds[1].revents != 0)
            return false;
        if (fds[0].revents != 0)
            return true;
    }
    return false;
}

bool UdpGasFeed::Pause(const std::stop_token& stop, int milliseconds)
{
    pollfd doorbell{doorbell_, POLLIN, 0};
    const int ready = poll(&doorbell, 1, milliseconds);
    // Zero means the full time passed without a ring.
    return ready == 0 && !stop.stop_requested();
}

bool UdpGasFeed::ReceiveOne()
{
    std::array<uint8_t, kGatherBytes> datagram;
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    // MSG_DONTWAIT keeps a wake-up without a datagram from blocking here, where the doorbell could
    // not end it.
    const ssize_t received = recvfrom(socket_, datagram.data(), datagram.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (received <= 0) {
        status_ = received == 0 ? 0 : errno;
        return false;
    }
    // Only the configured instrument feeds the record; anything else on the port is dropped.
    const sockaddr_in instrument = InstrumentEndpoint(octets_);
    if (from.sin_addr.s_addr != instrument.sin_addr.s_addr || from.sin_port != instrument.sin_port)
        return false;
    return TakeDatagram(std::span<const uint8_t>(datagram.data(), static_cast<std::size_t>(received)));
}

bool UdpGasFeed::TakeDatagram(std::span<const uint8_t> datagram)
{
    if (datagram.empty())
        return false;
    // A datagram longer than the gather area is cut to it, as the receive buffer cuts it.
    const std::size_t count = std::min(datagram.size(), gathered_.size());
    lastReceived_ = static_cast<int32_t>(count);
    // Untagged bytes never run past the gather area: the oldest ones make room.
    if (gatheredBytes_ + count > gathered_.size()) {
        // With 1000 bytes gathered and 100 arriving, the oldest 76 go and the area is exactly
        // full. Since count is at most the area's size, drop never exceeds gatheredBytes_.
        const std::size_t drop = gatheredBytes_ + count - gathered_.size();
        std::memmove(gathered_.data(), gathered_.data() + drop, gatheredBytes_ - drop);
        gatheredBytes_ -= drop;
    }
    std::memcpy(gathered_.data() + gatheredBytes_, datagram.data(), count);
    gatheredBytes_ += count;
    if (gatheredBytes_ < sizeof(UDPGASRECORD))
        return false;
    KeepLastTaggedRecord();
    return true;
}

void UdpGasFeed::KeepLastTaggedRecord()
{
    const std::size_t lastStart = gatheredBytes_ - sizeof(UDPGASRECORD);
    // The search runs backwards from the last place a whole record fits: with 120 bytes gathered,
    // from offset 68 down to 0. Counting from one above lets the unsigned index test offset 0 and
    // then stop.
    for (std::size_t at = lastStart + 1; at-- > 0;) {
        if (strncasecmp(reinterpret_cast<const char*>(gathered_.data() + at), kRecordTag,
                        kTagBytes) != 0)
            continue;
        {
            std::lock_guard lock(recordMutex_);
            std::memcpy(&record_, gathered_.data() + at, sizeof record_);
        }
        // After a kept record the status is the size of the datagram that completed it, not of the
        // record.
        status_ = lastReceived_;
        // The sequence runs from 0 to 11 and wraps, so a reader can detect a new record by a
        // change but cannot count records with it.
        sequence_ = (sequence_ + 1) % kSequences;
        // Bytes after the kept record are dropped too, including the start of a next one.
        gatheredBytes_ = 0;
        return;
    }
}
