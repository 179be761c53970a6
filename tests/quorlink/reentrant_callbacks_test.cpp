// Callbacks that call back into the library, as a program reconnects from them: a reconnect
// from the connection-state callback when the server has gone, and a close (and a reconnect)
// from the completion callback, over TCP and over a serial line. The connection closed from
// its own thread ends once the callback returns, and the new one works.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <thread>
#include <vector>

#include "DriverFixture.h"
#include "ModbusFraming.h"
#include "PtyPeer.h"
#include "TcpPeer.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kTimeOut = 200;
constexpr int kSerialPort = 4;
constexpr int32_t kConnectionLost = 4;

// What the callbacks did, read by the test thread once they have run.
std::atomic<intptr_t> handleInUse{-1};
std::atomic<uint16_t> serverPort{0};
std::atomic<intptr_t> reopened{0};
std::atomic<int32_t> closeStatus{-1};

// Waits, within a generous bound, until a callback has stored what it did.
template <typename T>
T WaitForChange(const std::atomic<T>& value, T from) {
  for (int i = 0; i < 1000 && value.load() == from; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return value.load();
}
intptr_t WaitForReopened() { return WaitForChange<intptr_t>(reopened, 0); }

MBAPPARAMS TcpParams() { return {0, 0, 0, MB_PROTOCOL_RTU, kTimeOut}; }

Bytes RtuReply(Bytes bytes) {
  const size_t n = bytes.size();
  bytes.resize(n + 2);
  quorlink::Calc_CRC(bytes.data(), static_cast<int>(n));
  return bytes;
}

class ReentrantCallbacks : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    handleInUse = -1;
    serverPort = 0;
    reopened = 0;
    closeStatus = -1;
  }
  void TearDown() override {
    for (intptr_t h : {handleInUse.load(), reopened.load()})
      if (h > 0) CloseConnection(h);
    DriverTest::TearDown();
  }

  // One read of two registers, answered by the server at once; returns the fetched status.
  int32_t TcpRead(intptr_t handle, TcpPeer& server) {
    const MODBUSMSG msg{1, 3, 1, 2};
    EXPECT_EQ(PollMODBUS(handle, &msg), MB_OK);
    const Bytes request = server.Read(12);
    if (request.size() != 12) return -1;
    server.Write({request[0], request[1], 0, 0, 0, 7, 1, 3, 4, 0x00, 0x0A, 0x00, 0x0B});
    WaitForNotice();
    return Fetch(handle);
  }
  int32_t SerialRead(intptr_t handle) {
    const MODBUSMSG msg{1, 3, 1, 2};
    EXPECT_EQ(PollMODBUS(handle, &msg), MB_OK);
    pty_.Answer(8, RtuReply({1, 3, 4, 0x00, 0x0A, 0x00, 0x0B}));
    WaitForNotice();
    return Fetch(handle);
  }
  int32_t Fetch(intptr_t handle) {
    MODBUSMSG out{};
    uint16_t values[128] = {};
    const int32_t status = MODBUSResponse(handle, &out, values, 128);
    if (status == MB_OK) {
      EXPECT_EQ(values[1], 0x0B);
    }
    return status;
  }
  intptr_t ConnectSerial() {
    const SERIALCONFIG cfg = LineSettings();
    return ConnectRTU(kSerialPort, kTimeOut, &cfg);
  }

  PtyPeer pty_;
};

TEST_F(ReentrantCallbacks, TcpReconnectFromTheConnectionStateCallback) {
  TcpPeer server;
  serverPort = server.port();
  const MBAPPARAMS params = TcpParams();
  handleInUse = ConnectTCP2(Loopback(), server.port(), &params);
  ASSERT_GT(handleInUse.load(), 0);
  ASSERT_TRUE(server.Accept());
  EnableConnectionCallback([](int32_t state) {
    if (state != kConnectionLost || reopened.load() != 0) return;
    const MBAPPARAMS again = TcpParams();
    reopened = ConnectTCP2(Loopback(), serverPort, &again);
  });
  server.Hang();
  ASSERT_GT(WaitForReopened(), 0);
  ASSERT_TRUE(server.Accept());
  handleInUse = -1;  // its slot was freed when the server went
  Record(reopened);
  EXPECT_EQ(TcpRead(reopened, server), MB_OK);
}

TEST_F(ReentrantCallbacks, TcpCloseFromTheCompletionCallback) {
  TcpPeer server;
  const MBAPPARAMS params = TcpParams();
  handleInUse = ConnectTCP2(Loopback(), server.port(), &params);
  ASSERT_GT(handleInUse.load(), 0);
  ASSERT_TRUE(server.Accept());
  EnableModbusCallback(handleInUse, [](int32_t, int32_t, int32_t) -> int32_t {
    closeStatus = CloseConnection(handleInUse);
    return 0;
  });
  const MODBUSMSG msg{1, 3, 1, 2};
  ASSERT_EQ(PollMODBUS(handleInUse, &msg), MB_OK);
  const Bytes request = server.Read(12);
  ASSERT_EQ(request.size(), 12u);
  server.Write({request[0], request[1], 0, 0, 0, 7, 1, 3, 4, 0x00, 0x0A, 0x00, 0x0B});
  EXPECT_TRUE(server.ClientClosed());
  EXPECT_EQ(WaitForChange<int32_t>(closeStatus, -1), MB_OK);
  const intptr_t closed = handleInUse.exchange(-1);
  EXPECT_EQ(PollMODBUS(closed, &msg), MB_BAD_HANDLE);

  server.Hang();
  reopened = ConnectTCP2(Loopback(), server.port(), &params);
  ASSERT_GT(reopened.load(), 0);
  ASSERT_TRUE(server.Accept());
  Record(reopened);
  EXPECT_EQ(TcpRead(reopened, server), MB_OK);
}

// The serial worker lets its port go at once, so the callback can open it again.
TEST_F(ReentrantCallbacks, SerialCloseAndReconnectFromTheCompletionCallback) {
  MapPort(kSerialPort, pty_.path());
  handleInUse = ConnectSerial();
  ASSERT_GT(handleInUse.load(), 0);
  EnableModbusCallback(handleInUse, [](int32_t, int32_t, int32_t) -> int32_t {
    closeStatus = CloseConnection(handleInUse);
    const SERIALCONFIG cfg = LineSettings();
    reopened = ConnectRTU(kSerialPort, kTimeOut, &cfg);
    return 0;
  });
  const MODBUSMSG msg{1, 3, 1, 2};
  ASSERT_EQ(PollMODBUS(handleInUse, &msg), MB_OK);
  pty_.Answer(8, RtuReply({1, 3, 4, 0x00, 0x0A, 0x00, 0x0B}));
  ASSERT_GT(WaitForReopened(), 0);
  EXPECT_EQ(closeStatus.load(), MB_OK);
  handleInUse = -1;
  Record(reopened);
  EXPECT_EQ(SerialRead(reopened), MB_OK);
}

// A close from another thread while the completion callback runs does not wait for the
// callback's own calls: they find the handle closed at once, and the close returns after.
TEST_F(ReentrantCallbacks, SerialCloseFromAnotherThreadDuringTheCallback) {
  MapPort(kSerialPort, pty_.path());
  handleInUse = ConnectSerial();
  ASSERT_GT(handleInUse.load(), 0);
  static std::atomic<bool> inCallback;
  inCallback = false;
  EnableModbusCallback(handleInUse, [](int32_t, int32_t, int32_t) -> int32_t {
    inCallback = true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    MODBUSMSG out{};
    do closeStatus = MODBUSResponse(handleInUse, &out, nullptr, 0);
    while (closeStatus != MB_BAD_HANDLE && std::chrono::steady_clock::now() < giveUp);
    return 0;
  });
  const MODBUSMSG msg{1, 3, 1, 2};
  ASSERT_EQ(PollMODBUS(handleInUse, &msg), MB_OK);
  pty_.Answer(8, RtuReply({1, 3, 4, 0x00, 0x0A, 0x00, 0x0B}));
  while (!inCallback.load()) std::this_thread::yield();
  EXPECT_EQ(CloseConnection(handleInUse), MB_OK);
  EXPECT_EQ(closeStatus.load(), MB_BAD_HANDLE);
  handleInUse = -1;
  reopened = ConnectSerial();
  ASSERT_GT(reopened.load(), 0);
  Record(reopened);
  EXPECT_EQ(SerialRead(reopened), MB_OK);
}

// Two connections whose completion callbacks close each other while both callbacks run: each
// close returns at once rather than wait for the other's callback, which waits in turn.
namespace mutual {
std::atomic<intptr_t> handles[2] = {-1, -1};
std::atomic<int32_t> closes[2] = {-1, -1};
std::atomic<int> inside{0};

template <int Own>
int32_t CloseTheOther(int32_t, int32_t, int32_t) {
  ++inside;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (inside.load() < 2 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::yield();
  closes[Own] = CloseConnection(handles[1 - Own]);
  return 0;
}
}  // namespace mutual

TEST_F(ReentrantCallbacks, TwoTcpConnectionsCloseEachOtherFromTheirCallbacks) {
  TcpPeer servers[2];
  const MBAPPARAMS params = TcpParams();
  for (int i = 0; i < 2; ++i) {
    mutual::handles[i] = ConnectTCP2(Loopback(), servers[i].port(), &params);
    ASSERT_GT(mutual::handles[i].load(), 0);
    ASSERT_TRUE(servers[i].Accept());
    mutual::closes[i] = -1;
  }
  mutual::inside = 0;
  EnableModbusCallback(mutual::handles[0], mutual::CloseTheOther<0>);
  EnableModbusCallback(mutual::handles[1], mutual::CloseTheOther<1>);
  const MODBUSMSG msg{1, 3, 1, 2};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(PollMODBUS(mutual::handles[i], &msg), MB_OK);
    const Bytes request = servers[i].Read(12);
    ASSERT_EQ(request.size(), 12u);
    servers[i].Write({request[0], request[1], 0, 0, 0, 7, 1, 3, 4, 0x00, 0x0A, 0x00, 0x0B});
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while ((mutual::closes[0] == -1 || mutual::closes[1] == -1) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (mutual::closes[0] == -1 || mutual::closes[1] == -1) {
    ADD_FAILURE() << "the two callbacks wait on each other";
    // Their threads can never be joined: end the run rather than hang it.
    std::_Exit(1);
  }
  EXPECT_EQ(mutual::closes[0].load(), MB_OK);
  EXPECT_EQ(mutual::closes[1].load(), MB_OK);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(servers[i].ClientClosed());
    EXPECT_EQ(PollMODBUS(mutual::handles[i], &msg), MB_BAD_HANDLE);
  }
}

}  // namespace
