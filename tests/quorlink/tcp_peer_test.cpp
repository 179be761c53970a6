// Modbus TCP exchanges with a scripted server on 127.0.0.1: the requests it receives are
// compared byte for byte, and it answers with replies written from the MBAP layout, split,
// stale, malformed or not at all.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "DriverFixture.h"
#include "TcpPeer.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kTimeOut = 100;  // the library waits 600 ms for a reply
constexpr uint32_t kWindow = 77;
constexpr uint32_t kNotifyMsg = 0x401;
constexpr uint32_t kConnectMsg = 0x405;
constexpr uint32_t kReplyTimerMsg = 0x0113;

// A reply with the MBAP header for transaction id, from the unit identifier on.
Bytes Reply(uint16_t id, const Bytes& unitAndPdu) {
  Bytes message(6 + unitAndPdu.size());
  message[0] = static_cast<uint8_t>(id & 0xFF);
  message[1] = static_cast<uint8_t>(id >> 8);
  message[4] = static_cast<uint8_t>(unitAndPdu.size() >> 8);
  message[5] = static_cast<uint8_t>(unitAndPdu.size() & 0xFF);
  std::copy(unitAndPdu.begin(), unitAndPdu.end(), message.begin() + 6);
  return message;
}

uint16_t IdOf(const Bytes& request) {
  return request.size() < 2 ? 0 : static_cast<uint16_t>(request[0] | (request[1] << 8));
}

class ScriptedServer : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    RecordConnectionStates();
    const MBAPPARAMS params{kWindow, kNotifyMsg, kConnectMsg, MB_PROTOCOL_RTU, kTimeOut};
    handle_ = ConnectTCP2(Loopback(), peer_.port(), &params);
    ASSERT_GT(handle_, 0);
    ASSERT_TRUE(peer_.Accept());
    Record(handle_);
  }
  void TearDown() override {
    if (handle_ > 0) CloseConnection(handle_);
    DriverTest::TearDown();
  }

  // Starts a read of two holding registers and returns the request the server read.
  Bytes StartRead() {
    MODBUSMSG msg{1, 3, 1, 2};
    EXPECT_EQ(PollMODBUS(handle_, &msg), MB_OK);
    return peer_.Read(12);
  }
  static Bytes RegistersReply(uint16_t id) { return Reply(id, {1, 3, 4, 0x00, 0x0A, 0x00, 0x0B}); }
  int32_t Fetch() {
    MODBUSMSG out{};
    values_.assign(128, 0xEEEE);
    return MODBUSResponse(handle_, &out, values_.data(), 128);
  }
  // A read answered at once; returns its status.
  int32_t GoodRead() {
    const Bytes request = StartRead();
    peer_.Write(RegistersReply(IdOf(request)));
    WaitForNotice();
    return Fetch();
  }

  TcpPeer peer_;
  intptr_t handle_ = -1;
  std::vector<uint16_t> values_;
};

TEST_F(ScriptedServer, ConnectAnnouncesTheConnection) {
  EXPECT_EQ(WaitForStates(1), (std::vector<int32_t>{3}));
  const std::vector<PostedNotice> posted = WaitForPosts(1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].hWnd, kWindow);
  EXPECT_EQ(posted[0].msg, kConnectMsg);
  EXPECT_EQ(posted[0].wParam, 3u);
  EXPECT_EQ(posted[0].lParam, 0);
}

TEST_F(ScriptedServer, ReplySplitInThreeSegmentsIsTakenOnce) {
  const Bytes request = StartRead();
  ASSERT_EQ(request, (Bytes{0x01, 0x00, 0, 0, 0, 6, 0x01, 0x03, 0x00, 0x00, 0x00, 0x02}));
  const Bytes reply = RegistersReply(1);
  // The first six bytes arrive alone, in two pieces, before the rest.
  peer_.Write({reply.begin(), reply.begin() + 3});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  peer_.Write({reply.begin() + 3, reply.begin() + 6});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  peer_.Write({reply.begin() + 6, reply.end()});
  const Notice notice = WaitForNotice();
  ASSERT_EQ(Fetch(), MB_OK);
  EXPECT_EQ(values_[0], 10);
  EXPECT_EQ(values_[1], 11);
  EXPECT_EQ(notice.count, 12 + 13);
  std::vector<uint16_t> traffic = Sent(request);
  const std::vector<uint16_t> received = Received(reply);
  traffic.insert(traffic.end(), received.begin(), received.end());
  EXPECT_EQ(Traffic(handle_, notice), traffic);

  // The next exchange gets the next notice: the gathered reply raised exactly one.
  ASSERT_EQ(GoodRead(), MB_OK);
  EXPECT_EQ(NoticeCount(), 2u);
  const std::vector<PostedNotice> posted = WaitForPosts(3);
  ASSERT_EQ(posted.size(), 3u);  // connection made, then one per exchange
  EXPECT_EQ(posted[1].msg, kNotifyMsg);
  EXPECT_EQ(posted[1].wParam, static_cast<uintptr_t>(notice.start));
  EXPECT_EQ(posted[1].lParam, notice.count);
}

TEST_F(ScriptedServer, StaleTransactionTimesOutAndItsLateReplyIsDropped) {
  ASSERT_EQ(GoodRead(), MB_OK);
  const Bytes request = StartRead();
  ASSERT_EQ(IdOf(request), 2);
  peer_.Write(RegistersReply(1));
  const Notice timedOut = WaitForNotice();
  EXPECT_EQ(timedOut.start, 0);
  EXPECT_EQ(timedOut.count, 0);
  EXPECT_EQ(Fetch(), MB_NO_REPLY);
  const std::vector<PostedNotice> posted = WaitForPosts(3);
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[2].wParam, 0u);
  EXPECT_EQ(posted[2].lParam, 0);

  // The reply to the ended exchange comes late, in one segment with the reply to the next
  // request: nothing is raised for the first, and the second is not lost behind it.
  const Bytes next = StartRead();
  ASSERT_EQ(IdOf(next), 3);
  Bytes replies = RegistersReply(2);
  const Bytes current = Reply(3, {1, 3, 4, 0x00, 0x2A, 0x00, 0x2B});
  replies.insert(replies.end(), current.begin(), current.end());
  peer_.Write(replies);
  const Notice notice = WaitForNotice();
  ASSERT_EQ(Fetch(), MB_OK);
  EXPECT_EQ(values_[0], 42);
  EXPECT_EQ(notice.count, 12 + 13 + 13);
  EXPECT_EQ(NoticeCount(), 3u);
}

TEST_F(ScriptedServer, LateReplyTimerRaisesNoSecondNotice) {
  ASSERT_EQ(GoodRead(), MB_OK);
  // Timers of the ended exchange, and of none, delivered after the reply.
  for (uintptr_t timerId : {0u, 1u, 2u, 3u})
    EXPECT_EQ(MBAPWndProc(static_cast<uint32_t>(handle_), kReplyTimerMsg, timerId, 0), 0);
  ASSERT_EQ(GoodRead(), MB_OK);
  EXPECT_EQ(NoticeCount(), 2u);
  EXPECT_EQ(values_[0], 10);
}

TEST_F(ScriptedServer, MaskWriteGives272AndTheNextPollIsAccepted) {
  const MODBUSMSG msg{1, 22, 31, 2};
  const std::vector<uint16_t> masks{0x00F2, 0x0025};
  EXPECT_EQ(WriteMODBUS(handle_, &msg, masks.data()), MB_TCP_BAD_WRITE);
  ASSERT_EQ(GoodRead(), MB_OK);
  EXPECT_EQ(NoticeCount(), 1u);
}

TEST_F(ScriptedServer, RawTextGoesAsOneMessageAndItsReplyComesBack) {
  Bytes text(521);
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>(i * 13 + 1);
  ASSERT_EQ(WriteTransparentString(handle_, 520, text.data()), MB_OK);
  const Bytes request = peer_.Read(524);
  ASSERT_EQ(request.size(), 524u);
  EXPECT_EQ(Bytes(request.begin(), request.begin() + 6), (Bytes{1, 0, 0, 0, 0x02, 0x06}));
  EXPECT_EQ(Bytes(request.begin() + 6, request.end()), Bytes(text.begin(), text.begin() + 518));
  const Bytes pdu{0x11, 0x03, 0x02, 0xAB, 0xCD};
  peer_.Write(Reply(1, pdu));
  WaitForNotice();
  uint16_t count = 0;
  uint8_t in[1000] = {};
  ASSERT_EQ(ReadTransparentResponse(handle_, &count, in, sizeof in), MB_OK);
  EXPECT_EQ(Bytes(in, in + count), pdu);

  EXPECT_EQ(WriteTransparentString(handle_, 521, text.data()), MB_SEND_FAILED);
  ASSERT_EQ(GoodRead(), MB_OK);  // the refused text left the connection idle
}

TEST_F(ScriptedServer, ExceptionReplyGivesTheServersCode) {
  const Bytes request = StartRead();
  peer_.Write(Reply(IdOf(request), {1, 0x83, 0x02}));
  WaitForNotice();
  EXPECT_EQ(Fetch(), 2);
}

TEST_F(ScriptedServer, ReadReplyOfTheWrongByteCountStoresNothing) {
  const Bytes request = StartRead();
  peer_.Write(Reply(IdOf(request), {1, 3, 2, 0x00, 0x0A}));
  WaitForNotice();
  EXPECT_EQ(Fetch(), MB_NO_REPLY);
  EXPECT_EQ(values_[0], 0);  // the fresh connection's buffer as it was
}

// Headers whose length does not fit the buffer are dropped with what follows them; the
// exchange ends by its deadline and the next one is understood.
TEST_F(ScriptedServer, UntrustworthyHeaderLengthIsDroppedAndTheStreamResynchronised) {
  const Bytes badLengths[] = {{0x00, 0x00}, {0x00, 0x01}, {0x02, 0x07}, {0xFF, 0xFF}};
  for (const Bytes& length : badLengths) {
    const Bytes request = StartRead();
    Bytes reply = RegistersReply(IdOf(request));
    reply[4] = length[0];
    reply[5] = length[1];
    peer_.Write(reply);
    const Notice notice = WaitForNotice();
    EXPECT_EQ(notice.count, 0);
    EXPECT_EQ(Fetch(), MB_NO_REPLY);
    ASSERT_EQ(GoodRead(), MB_OK);
    EXPECT_EQ(values_[1], 11);
  }
}

TEST_F(ScriptedServer, ServerClosingEndsTheConnection) {
  ASSERT_EQ(GoodRead(), MB_OK);
  peer_.Hang();
  EXPECT_EQ(WaitForStates(2), (std::vector<int32_t>{3, 4}));
  const std::vector<PostedNotice> posted = WaitForPosts(3);
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[2].hWnd, kWindow);
  EXPECT_EQ(posted[2].msg, kConnectMsg);
  EXPECT_EQ(posted[2].wParam, 4u);
  EXPECT_EQ(posted[2].lParam, 0);

  MODBUSMSG msg{1, 3, 1, 2};
  const std::vector<uint16_t> data{1, 2};
  uint16_t count = 0;
  uint8_t text[8] = {};
  EXPECT_EQ(PollMODBUS(handle_, &msg), MB_BAD_HANDLE);
  EXPECT_EQ(WriteMODBUS(handle_, &msg, data.data()), MB_BAD_HANDLE);
  EXPECT_EQ(MODBUSResponse(handle_, &msg, nullptr, 0), MB_BAD_HANDLE);
  EXPECT_EQ(WriteTransparentString(handle_, 2, text), MB_BAD_HANDLE);
  EXPECT_EQ(ReadTransparentResponse(handle_, &count, text, sizeof text), MB_BAD_HANDLE);
  EXPECT_EQ(HookRspNotification(handle_, kWindow, kNotifyMsg, 0), MB_BAD_HANDLE);
  EXPECT_EQ(EnableModbusCallback(handle_, nullptr), 0);
  EXPECT_EQ(CloseConnection(handle_), MB_BAD_HANDLE);
  handle_ = -1;
}

TEST_F(ScriptedServer, CloseEndsTheConnectionQuietly) {
  ASSERT_EQ(GoodRead(), MB_OK);
  ASSERT_EQ(CloseConnection(handle_), MB_OK);
  EXPECT_TRUE(peer_.ClientClosed());
  MODBUSMSG msg{1, 3, 1, 2};
  EXPECT_EQ(PollMODBUS(handle_, &msg), MB_BAD_HANDLE);
  EXPECT_EQ(WaitForStates(1), (std::vector<int32_t>{3}));  // no loss announced
  handle_ = -1;
}

TEST_F(ScriptedServer, NextRequestMayStartFromTheCompletionCallback) {
  static intptr_t handle;
  static int started;
  handle = handle_;
  started = -1;
  ASSERT_EQ(EnableModbusCallback(handle_, [](int32_t, int32_t, int32_t) -> int32_t {
              MODBUSMSG msg{1, 3, 1, 2};
              if (started < 0) started = PollMODBUS(handle, &msg);
              return 0;
            }),
            1);
  const Bytes first = StartRead();
  peer_.Write(RegistersReply(IdOf(first)));
  const Bytes second = peer_.Read(12);
  EXPECT_EQ(IdOf(second), IdOf(first) + 1);
  peer_.Write(RegistersReply(IdOf(second)));
  // Posted after each callback: the connection, then both exchanges.
  ASSERT_EQ(WaitForPosts(3).size(), 3u);
  EXPECT_EQ(started, MB_OK);
  EXPECT_EQ(Fetch(), MB_OK);
}

// Requests sent from the callback follow their replies at once, so the connection's thread
// spins for the next reply instead of sleeping: one that never comes still times out.
TEST_F(ScriptedServer, UnansweredRequestAfterBackToBackPollsTimesOut) {
  static intptr_t handle;
  static int chained;
  handle = handle_;
  chained = 0;
  ASSERT_EQ(EnableModbusCallback(handle_, [](int32_t, int32_t, int32_t) -> int32_t {
              MODBUSMSG msg{1, 3, 1, 2};
              if (chained < 2 && PollMODBUS(handle, &msg) == MB_OK) ++chained;
              return 0;
            }),
            1);
  const Bytes first = StartRead();
  peer_.Write(RegistersReply(IdOf(first)));
  const Bytes second = peer_.Read(12);
  peer_.Write(RegistersReply(IdOf(second)));
  const Bytes third = peer_.Read(12);
  ASSERT_EQ(IdOf(third), IdOf(first) + 2);
  // The connection, two replies, then the third exchange's time-out.
  const std::vector<PostedNotice> posted = WaitForPosts(4);
  ASSERT_EQ(posted.size(), 4u);
  EXPECT_EQ(posted[2].lParam, 12 + 13);
  EXPECT_EQ(posted[3].wParam, 0u);
  EXPECT_EQ(posted[3].lParam, 0);
  EXPECT_EQ(Fetch(), MB_NO_REPLY);
}

class TcpConnect : public DriverTest {};

TEST_F(TcpConnect, RefusedConnectionTakesNoSlot) {
  uint16_t port = 0;
  {
    TcpPeer closed;  // a port that was just free, now with nobody listening
    port = closed.port();
  }
  const MBAPPARAMS params{kWindow, kNotifyMsg, kConnectMsg, MB_PROTOCOL_RTU, kTimeOut};
  EXPECT_EQ(ConnectTCP2(Loopback(), port, &params), -1);
  EXPECT_EQ(ConnectTCP2(Loopback(), port, nullptr), -1);
  TcpPeer peer;
  const intptr_t handle = ConnectTCP2(Loopback(), peer.port(), &params);
  EXPECT_EQ(handle, 1);
  CloseConnection(handle);
}

// A server whose backlog is full drops the handshake; the system's connect would wait for
// minutes, ours gives up after the time-out.
TEST_F(TcpConnect, UnansweredHandshakeGivesUpAfterTheTimeOut) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = Loopback();
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
  std::vector<int> fillers;
  for (int i = 0; i < 3; ++i) {
    fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), size);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  const MBAPPARAMS params{kWindow, kNotifyMsg, kConnectMsg, MB_PROTOCOL_RTU, kTimeOut};
  auto connecting = std::async(std::launch::async, [&] {
    return ConnectTCP2(Loopback(), ntohs(address.sin_port), &params);
  });
  ASSERT_EQ(connecting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(connecting.get(), -1);
  for (int fd : fillers) close(fd);
  close(listener);
}

}  // namespace
