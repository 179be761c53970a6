// gasmon/feeds: gas that comes in beside the poll: the UDP gas feed, the chromatograph's exports.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

// A datagram of the UDP gas instrument: the tag "DREVANO" in any letter case, then instrument
// data that the program keeps without reading it.
#pragma pack(push, 1)
struct UDPGASRECORD {
    char tag[7];
    uint8_t instrumentData[45];
};
#pragma pack(pop)
static_assert(sizeof(UDPGASRECORD) == 52);

// The gas instrument that reports over UDP: a worker thread sends the start word to port 5002 of
// the instrument and keeps the latest tagged record of its datagrams. One feed runs at a time,
// held by the program (ProgramUdpFeed) rather than by the gas monitor.
class UdpGasFeed {
public:
    static constexpr uint16_t kInstrumentPort = 5002;
    static constexpr std::size_t kGatherBytes = 1024;

    UdpGasFeed() = default;
    ~UdpGasFeed();
    UdpGasFeed(const UdpGasFeed&) = delete;
    UdpGasFeed& operator=(const UdpGasFeed&) = delete;

    enum class StartResult { kRunning, kNoAddress, kNoThread };
    // Starts the thread for the instrument at the four octets, first octet first. Without an
    // address (0.0.0.0) nothing starts.
    StartResult Start(const std::array<uint8_t, 4>& octets);
    // Rings the thread awake, joins it and closes its socket; returns at once when none runs.
    void Stop();
    bool Running() const { return worker_.joinable(); }

    // The per-foot save clears both.
    void ResetCounters();
    // Gathers one datagram of the instrument. Once a record's size is gathered, the last tagged
    // record in it is kept and the gathering starts afresh; untagged bytes wait for more. True
    // when the gathering was examined.
    bool TakeDatagram(std::span<const uint8_t> datagram);

    UDPGASRECORD KeptRecord() const;
    int32_t ReceiveCount() const { return receiveCount_.load(); }
    int32_t Status() const { return status_.load(); }
    int32_t Sequence() const { return sequence_.load(); }
    // 1 while the thread runs, 2 after the start word failed.
    int32_t ThreadState() const { return threadState_.load(); }

private:
    void Run(std::stop_token stop);
    // Waits for a datagram or the doorbell; false when the feed is to stop.
    bool WaitForDatagram(const std::stop_token& stop);
    bool Pause(const std::stop_token& stop, int milliseconds);
    // True when the datagram received completed a record's size.
    bool ReceiveOne();
    void KeepLastTaggedRecord();

    std::array<uint8_t, 4> octets_{};
    int socket_ = -1;
    int doorbell_ = -1;
    std::jthread worker_;
    std::array<uint8_t, kGatherBytes> gathered_{};
    std::size_t gatheredBytes_ = 0;
    int32_t lastReceived_ = 0;

    mutable std::mutex recordMutex_;
    UDPGASRECORD record_{};
    std::atomic<int32_t> receiveCount_{0};
    std::atomic<int32_t> status_{0};
    std::atomic<int32_t> sequence_{0};
    std::atomic<int32_t> threadState_{0};
};

// The program's one feed.
UdpGasFeed& ProgramUdpFeed();
