// Callers on several threads at once: one thread runs exchanges while another fetches their
// results and closes and reopens the connection under it. Built with ThreadSanitizer or
// AddressSanitizer this shows no race and no use of freed memory; in any build every result
// fetched is one whole reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CountingSlave.h"
#include "DriverFixture.h"

namespace {

constexpr int kRegisters = 16;
constexpr int32_t kTimeOut = 200;
constexpr int kSerialPort = 3;
// Every fourth exchange is raw text: the same read, framed by the caller.
constexpr int kRawEvery = 4;

enum class Line { Serial, Tcp };

std::mutex endedMutex;
std::condition_variable endedSignal;
uint64_t exchangesEnded = 0;

int32_t OnEnded(int32_t, int32_t, int32_t) {
  {
    std::lock_guard lock(endedMutex);
    ++exchangesEnded;
  }
  endedSignal.notify_all();
  return 0;
}

class ConcurrentCallers : public DriverTest, public ::testing::WithParamInterface<Line> {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    if (GetParam() == Line::Serial) {
      pty_ = std::make_unique<PtyPeer>();
      MapPort(kSerialPort, pty_->path());
      slave_ = std::make_unique<CountingSlave>(*pty_);
    } else {
      tcp_ = std::make_unique<TcpPeer>();
      slave_ = std::make_unique<CountingSlave>(*tcp_);
    }
    handle_ = Connect();
    ASSERT_GT(handle_.load(), 0);
  }
  void TearDown() override {
    CloseConnection(handle_);
    slave_.reset();
    pty_.reset();
    tcp_.reset();
    DriverTest::TearDown();
  }

  // Connects with the counting callback already set, so no exchange ends unseen.
  intptr_t Connect() {
    intptr_t handle = -1;
    if (GetParam() == Line::Serial) {
      const SERIALCONFIG cfg = LineSettings();
      handle = ConnectRTU(kSerialPort, kTimeOut, &cfg);
    } else {
      const MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, kTimeOut};
      handle = ConnectTCP2(Loopback(), tcp_->port(), &params);
    }
    if (handle > 0) EnableModbusCallback(handle, OnEnded);
    return handle;
  }
  int Reconnections() const { return GetParam() == Line::Serial ? 3 : 10; }
  // Exchanges that end on each connection before it is closed under the caller.
  uint64_t ExchangesPerConnection() const { return GetParam() == Line::Serial ? 8 : 40; }
  uint64_t ExchangesEnded() const {
    std::lock_guard lock(endedMutex);
    return exchangesEnded;
  }

  // Runs exchanges on whichever connection is open until told to stop. Each accepted one is
  // waited for: by its notice, or by the close that ended it unanswered.
  void RunExchanges() {
    const MODBUSMSG read{CountingSlave::kSlave, 3, 1, kRegisters};
    const std::vector<uint8_t> raw = CountingSlave::ReadRequest(kRegisters);
    for (int n = 0; !stop_.load(); ++n) {
      const intptr_t handle = handle_.load();
      const int connection = connections_.load();
      const uint64_t ended = ExchangesEnded();
      const int32_t status = n % kRawEvery == 0
                                 ? WriteTransparentString(handle, static_cast<uint16_t>(raw.size()),
                                                          raw.data())
                                 : PollMODBUS(handle, &read);
      if (status != MB_OK) continue;
      std::unique_lock lock(endedMutex);
      endedSignal.wait_for(lock, std::chrono::seconds(5), [&] {
        return exchangesEnded != ended || connections_.load() != connection || stop_.load();
      });
    }
  }

  // Fetches results while the exchanges run, closing and reopening the connection between
  // rounds. Returns the number of whole replies fetched.
  int FetchAndReconnect() {
    int whole = 0;
    for (int round = 0; round < Reconnections(); ++round) {
      const intptr_t handle = handle_.load();
      const uint64_t last = ExchangesEnded() + ExchangesPerConnection();
      while (ExchangesEnded() < last) {
        whole += FetchModbusReply(handle);
        whole += FetchRawReply(handle);
      }
      EXPECT_EQ(CloseConnection(handle), MB_OK);
      const intptr_t reopened = Connect();
      EXPECT_GT(reopened, 0);
      {
        std::lock_guard lock(endedMutex);
        handle_ = reopened;
        ++connections_;
      }
      endedSignal.notify_all();
    }
    return whole;
  }

  int FetchModbusReply(intptr_t handle) {
    MODBUSMSG out{};
    uint16_t values[kRegisters] = {};
    if (MODBUSResponse(handle, &out, values, kRegisters) != MB_OK) return 0;
    // A new connection's buffer is zero-filled until its first read ends.
    if (std::all_of(values, values + kRegisters, [](uint16_t v) { return v == 0; })) return 0;
    EXPECT_TRUE(CountingSlave::IsOneReply(values, kRegisters)) << values[0] << " " << values[1];
    return 1;
  }

  int FetchRawReply(intptr_t handle) {
    uint16_t count = 0;
    uint8_t text[64] = {};
    EXPECT_NE(ReadTransparentResponse(handle, &count, text, sizeof text), MB_BUSY);
    if (count == 0) return 0;
    // Slave, function and byte count, then the registers (and over a serial line the CRC).
    const int expected = 3 + 2 * kRegisters + (GetParam() == Line::Serial ? 2 : 0);
    EXPECT_EQ(count, expected);
    if (count != expected) return 0;
    uint16_t values[kRegisters];
    for (int i = 0; i < kRegisters; ++i)
      values[i] = static_cast<uint16_t>((text[3 + 2 * i] << 8) | text[4 + 2 * i]);
    EXPECT_TRUE(CountingSlave::IsOneReply(values, kRegisters)) << values[0] << " " << values[1];
    return 1;
  }

  std::unique_ptr<PtyPeer> pty_;
  std::unique_ptr<TcpPeer> tcp_;
  std::unique_ptr<CountingSlave> slave_;
  std::atomic<intptr_t> handle_{-1};
  std::atomic<int> connections_{0};  // reopened so far: a handle's number may come back
  std::atomic<bool> stop_{false};
};

TEST_P(ConcurrentCallers, FetchAndCloseWhileExchangesRun) {
  std::thread exchanges([this] { RunExchanges(); });
  const int whole = FetchAndReconnect();
  stop_ = true;
  endedSignal.notify_all();
  exchanges.join();
  EXPECT_GT(whole, 0);

  // The connection left open works as a fresh one does, once its last exchange has ended.
  MODBUSMSG out{};
  uint16_t values[kRegisters] = {};
  const auto idle = [&] { return MODBUSResponse(handle_, &out, values, kRegisters) != MB_BUSY; };
  const auto ended = [&](uint64_t before) {
    std::unique_lock lock(endedMutex);
    return endedSignal.wait_for(lock, std::chrono::seconds(10),
                                [&] { return exchangesEnded != before || idle(); });
  };
  ASSERT_TRUE(ended(ExchangesEnded()) || idle());
  const MODBUSMSG read{CountingSlave::kSlave, 3, 1, kRegisters};
  ASSERT_EQ(PollMODBUS(handle_, &read), MB_OK);
  // A late notice of the exchange before may come first: only this exchange's result ends the
  // wait.
  int32_t status = MB_BUSY;
  const auto answered = [&] {
    status = MODBUSResponse(handle_, &out, values, kRegisters);
    return status != MB_BUSY;
  };
  {
    std::unique_lock lock(endedMutex);
    (void)endedSignal.wait_for(lock, std::chrono::seconds(10), answered);
  }
  ASSERT_EQ(status, MB_OK);
  EXPECT_TRUE(CountingSlave::IsOneReply(values, kRegisters));
}

INSTANTIATE_TEST_SUITE_P(Lines, ConcurrentCallers, ::testing::Values(Line::Serial, Line::Tcp),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           return info.param == Line::Serial ? "Serial" : "Tcp";
                         });

}  // namespace
