// Exchanges with a scripted device on a pseudo-terminal: the request frames it receives are
// compared byte for byte, and it answers with replies written from the frame layouts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "DriverFixture.h"
#include "ModbusFraming.h"
#include "PtyPeer.h"

namespace {

constexpr int32_t kTimeOut = 300;

// Calc_CRC fills the two added bytes: 01 03 00 00 00 02 gains C4 0B.
std::vector<uint8_t> WithCrc(std::vector<uint8_t> bytes) {
  const size_t n = bytes.size();
  bytes.resize(n + 2);
  quorlink::Calc_CRC(bytes.data(), static_cast<int>(n));
  return bytes;
}

using ConnectCall = intptr_t (*)(int32_t, int32_t, const SERIALCONFIG*);

// Joins the driver's serial port 2 to a pseudo-terminal that the test plays. A test connects, runs
// an exchange, which waits for the driver's notice, and then fetches the outcome; notice_ and
// values_ keep what the latest of these calls brought.
class ScriptedPeer : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    MapPort(2, peer_.path());
  }
  void TearDown() override {
    // A test that closes its own connection sets handle_ to -1, so it is not closed twice.
    if (handle_ > 0) CloseConnection(handle_);
    DriverTest::TearDown();
  }
  void Connect(ConnectCall connect, int32_t timeOut = kTimeOut) {
    const SERIALCONFIG cfg = LineSettings();
    handle_ = connect(2, timeOut, &cfg);
    // ASSERT_GT works only in a function returning void, so the handle goes into a member.
    ASSERT_GT(handle_, 0);
    Record(handle_);
  }
  // Sends a request, lets the peer answer it, and returns the request the peer read.
  std::vector<uint8_t> Exchange(MODBUSMSG msg, size_t requestLength,
                                const std::vector<uint8_t>& reply,
                                const std::vector<uint16_t>* data = nullptr) {
    const int32_t started =
        data ? WriteMODBUS(handle_, &msg, data->data()) : PollMODBUS(handle_, &msg);
    EXPECT_EQ(started, MB_OK);
    std::vector<uint8_t> request = peer_.Answer(requestLength, reply);
    // The exchange has ended once the notice is in, so Fetch and Traffic may follow.
    notice_ = WaitForNotice();
    return request;
  }
  int32_t Fetch() {
    MODBUSMSG out{};
    // The filler is replaced only by what the driver delivers, so no expected value can be left
    // over from an earlier Fetch.
    values_.assign(128, 0xEEEE);
    return MODBUSResponse(handle_, &out, values_.data(), 128);
  }
  std::string RawReply() {
    uint16_t count = 0;
    uint8_t text[1000];
    EXPECT_EQ(ReadTransparentResponse(handle_, &count, text, sizeof text), MB_OK);
    return std::string(text, text + count);
  }
  std::vector<uint8_t> RawExchange(const std::string& text, const std::string& reply) {
    const std::vector<uint8_t> bytes = Bytes(text);
    EXPECT_EQ(WriteTransparentString(handle_, static_cast<uint16_t>(bytes.size()), bytes.data()),
              MB_OK);
    std::vector<uint8_t> request = peer_.Answer(bytes.size(), Bytes(reply));
    notice_ = WaitForNotice();
    return request;
  }

  PtyPeer peer_;
  intptr_t handle_ = -1;
  Notice notice_;
  std::vector<uint16_t> values_;
};

TEST_F(ScriptedPeer, RtuReplyChecks) {
  Connect(ConnectRTU);
  // Slave 1, function 3, two registers from register 1, which goes out as address 0.
  const MODBUSMSG msg{1, 3, 1, 2};
  const auto request = Exchange(msg, 8, WithCrc(Bytes({1, 3, 4, 0, 0x11, 0, 0x22})));
  EXPECT_EQ(request, Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x02, 0xC4, 0x0B}));
  EXPECT_EQ(Fetch(), MB_OK);
  EXPECT_EQ(values_[0], 0x11);
  EXPECT_EQ(values_[1], 0x22);

  // The CRC is right here, so the slave address alone fails the check.
  Exchange(msg, 8, WithCrc(Bytes({2, 3, 4, 0, 0x33, 0, 0x44})));
  EXPECT_EQ(Fetch(), MB_WRONG_SLAVE);
  // Fetch refilled the buffer, so 0x11 shows that the driver hands out the earlier good values
  // again.
  EXPECT_EQ(values_[0], 0x11) << "a failed check leaves the values as they were";

  std::vector<uint8_t> badCrc = WithCrc(Bytes({1, 3, 4, 0, 0x33, 0, 0x44}));
  // Byte 7 is the first CRC byte, after three header and four data bytes.
  badCrc[7] ^= 0xFF;
  Exchange(msg, 8, badCrc);
  EXPECT_EQ(Fetch(), MB_BAD_CHECKSUM);
  const std::vector<uint16_t> traffic = Traffic(handle_, notice_);
  // 8 request bytes and 9 reply bytes, the reply kept although its check failed.
  ASSERT_EQ(traffic.size(), 17u);
  EXPECT_EQ(std::vector<uint16_t>(traffic.begin() + 8, traffic.end()), Received(badCrc));

  // An exception reply without a CRC; its code becomes the status.
  Exchange(msg, 8, Bytes({1, 0x83, 2}));
  EXPECT_EQ(Fetch(), 2);
  // Six bytes with a good CRC, but two registers need nine, so the reply counts as missing.
  Exchange(msg, 8, WithCrc(Bytes({1, 3, 2, 0})));
  EXPECT_EQ(Fetch(), MB_NO_REPLY);
  Exchange(msg, 8, {});
  EXPECT_EQ(Fetch(), MB_NO_REPLY);
}

TEST_F(ScriptedPeer, AsciiReadAndException) {
  Connect(ConnectASCII);
  const MODBUSMSG msg{1, 3, 1, 2};
  // The LRC brings the byte sum to 0, in hexadecimal: 01 + 03 + 04 + 11 + 22 is 3B, and 100 - 3B
  // is C5.
  EXPECT_EQ(Exchange(msg, 17, Bytes(":01030400110022C5\r\n")), Bytes(":010300000002FA\r\n"));
  EXPECT_EQ(Fetch(), MB_OK);
  EXPECT_EQ(values_[0], 0x11);
  EXPECT_EQ(values_[1], 0x22);
  EXPECT_EQ(notice_.count, 17 + 19);
  Exchange(msg, 17, Bytes(":01830379\r\n"));
  EXPECT_EQ(Fetch(), 3);
  Exchange(msg, 17, Bytes(":01030400110022C6\r\n"));
  EXPECT_EQ(Fetch(), MB_BAD_CHECKSUM);
}

TEST_F(ScriptedPeer, PasonSlotFramesModbusAsAscii) {
  Connect(ConnectPasonASCII);
  EXPECT_EQ(Exchange({1, 3, 1, 2}, 17, Bytes(":01030400110022C5\r\n")),
            Bytes(":010300000002FA\r\n"));
  EXPECT_EQ(Fetch(), MB_OK);
}

TEST_F(ScriptedPeer, DanielsRtuReadsThirtyTwoBitRegisters) {
  Connect(ConnectDanielsRTU);
  // Register 5001 goes out as 5000, hexadecimal 1388. The count stays 2, yet the reply carries
  // eight data bytes, four for each register.
  const auto request =
      Exchange({1, 3, 5001, 2}, 8,
               WithCrc(Bytes({1, 3, 8, 0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x01, 0x02})));
  EXPECT_EQ(request, WithCrc(Bytes({1, 3, 0x13, 0x88, 0, 2})));
  ASSERT_EQ(Fetch(), MB_OK);
  uint32_t wide[2];
  // Each register fills two 16-bit slots, so the pair is copied out as uint32_t.
  std::memcpy(wide, values_.data(), sizeof wide);
  EXPECT_EQ(wide[0], 0x11223344u);
  EXPECT_EQ(wide[1], 0x00000102u);
  EXPECT_EQ(notice_.count, 8 + 13);
}

TEST_F(ScriptedPeer, DanielsAsciiWritesThirtyTwoBitRegisters) {
  Connect(ConnectDanielsASCII);
  const uint32_t wide[2] = {0x11223344, 0xA0B0C0D0};
  // Two slots for each register. On the line, 15 bytes and the LRC make 1 + 32 + 2 = 35
  // characters.
  std::vector<uint16_t> data(4);
  std::memcpy(data.data(), wide, sizeof wide);
  // 01 10 13 88 00 02 08 11 22 33 44 A0 B0 C0 D0: LRC C0.
  const auto request = Exchange({1, 16, 5001, 2}, 35, Bytes(":01101388000252\r\n"), &data);
  EXPECT_EQ(request, Bytes(":01101388000208"
                           "11223344A0B0C0D0"
                           "C0\r\n"));
  EXPECT_EQ(Fetch(), MB_OK);
}

TEST_F(ScriptedPeer, BroadcastWriteExpectsNoReply) {
  Connect(ConnectRTU);
  const std::vector<uint16_t> data{0x1234};
  // Slave 0 addresses all slaves and none answers, so the test only reads; register 3 goes out as
  // 2.
  MODBUSMSG msg{0, 6, 3, 1};
  ASSERT_EQ(WriteMODBUS(handle_, &msg, data.data()), MB_OK);
  EXPECT_EQ(peer_.Read(8), WithCrc(Bytes({0, 6, 0, 2, 0x12, 0x34})));
  notice_ = WaitForNotice();
  EXPECT_EQ(notice_.count, 8);
  EXPECT_EQ(Fetch(), MB_OK);
}

TEST_F(ScriptedPeer, RawAsciiKeepsOneWitsBlock) {
  Connect(ConnectASCII);
  const auto request =
      RawExchange("&&\r\n0108123\r\n!!\r\n", "xy&&\r\n01083650.5\r\n0113127\r\n!!\r\n");
  EXPECT_EQ(request, Bytes("&&\r\n0108123\r\n!!\r\n"));
  // The block runs from && to the first !, 26 characters: the xy before it and the second ! with
  // its CR LF are left out.
  EXPECT_EQ(RawReply(), "&&\r\n01083650.5\r\n0113127\r\n!");
  EXPECT_EQ(notice_.count, 17 + 26);
}

TEST_F(ScriptedPeer, RawAsciiWithoutBlockIsEmpty) {
  Connect(ConnectASCII);
  // No && starts a block here, so the read succeeds with a count of 0.
  RawExchange("ping", "no block here");
  EXPECT_EQ(RawReply(), "");
}

TEST_F(ScriptedPeer, RawPasonTakesEverythingUntilTheLineIsQuiet) {
  Connect(ConnectPasonASCII);
  // Silence on the line, not the !! mark, ends this reply, so the trailing text is kept.
  RawExchange("req", "&&\r\n0108123\r\n!!\r\ntrailing");
  EXPECT_EQ(RawReply(), "&&\r\n0108123\r\n!!\r\ntrailing");
}

TEST_F(ScriptedPeer, RawRtuTakesTheWholeReply) {
  Connect(ConnectRTU);
  const std::vector<uint8_t> reply = WithCrc(Bytes({1, 3, 2, 0, 5}));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  RawExchange(std::string("\x01\x03\x00\x00\x00\x01\x84\x0A", 8),
              std::string(reply.begin(), reply.end()));
  EXPECT_EQ(RawReply(), std::string(reply.begin(), reply.end()));
  const std::vector<uint16_t> traffic = Traffic(handle_, notice_);
  EXPECT_EQ(std::vector<uint16_t>(traffic.begin() + 8, traffic.end()), Received(reply));
}

TEST_F(ScriptedPeer, RequestDuringThePollDelayIsAccepted) {
  Connect(ConnectRTU);
  SetPollDelay(200);
  const MODBUSMSG msg{1, 6, 1, 1};
  const std::vector<uint16_t> data{9};
  // A function 6 reply repeats the request, so one frame serves as both.
  const std::vector<uint8_t> echo = WithCrc(Bytes({1, 6, 0, 0, 0, 9}));
  Exchange(msg, 8, echo, &data);
  MODBUSMSG next = msg;
  EXPECT_EQ(WriteMODBUS(handle_, &next, data.data()), MB_OK);
  EXPECT_EQ(peer_.Answer(8, echo), echo);
  WaitForNotice();
  EXPECT_EQ(Fetch(), MB_OK);
}

TEST_F(ScriptedPeer, CloseDuringAPendingReadReturns) {
  Connect(ConnectRTU);
  ASSERT_EQ(HookRspNotification(handle_, 5, 0x401, 0), MB_OK);
  MODBUSMSG msg{1, 3, 1, 1};
  ASSERT_EQ(PollMODBUS(handle_, &msg), MB_OK);
  // The peer reads the request but does not reply, so the close meets a worker still waiting.
  EXPECT_EQ(peer_.Read(8).size(), 8u);
  EXPECT_EQ(CloseConnection(handle_), MB_OK);
  const intptr_t closed = handle_;
  handle_ = -1;
  // The last exchange still ended with its notice, which now names a closed connection.
  WaitForNotice();
  const std::vector<PostedNotice> posted = WaitForPosts(1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(IsNotificationCurrent(posted[0].ticket), 0);
  MODBUSMSG out{};
  EXPECT_EQ(MODBUSResponse(closed, &out, nullptr, 0), MB_BAD_HANDLE);

  // A new connection in the same slot does not take the old notice for its own.
  Connect(ConnectRTU);
  // The handle is the same number as before, so only the ticket can tell the two connections
  // apart.
  ASSERT_EQ(handle_, closed);
  EXPECT_EQ(IsNotificationCurrent(posted[0].ticket), 0);
  ASSERT_EQ(HookRspNotification(handle_, 5, 0x401, 0), MB_OK);
  ASSERT_EQ(PollMODBUS(handle_, &msg), MB_OK);
  // No answer is written, so the exchange ends at its time-out, with a notice all the same.
  WaitForNotice();
  const std::vector<PostedNotice> now = WaitForPosts(2);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(IsNotificationCurrent(now[1].ticket), 1);
  EXPECT_NE(now[1].ticket, posted[0].ticket);
}

TEST_F(ScriptedPeer, ExitDuringAnExchangeEndsTheWorker) {
  // The child waits on this pipe before it exits, until the parent has seen the request.
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const SERIALCONFIG cfg = LineSettings();
    const intptr_t handle = ConnectRTU(2, kTimeOut, &cfg);
    MODBUSMSG msg{1, 3, 1, 1};
    // Distinct exit codes show which step failed; _exit skips the exit handlers that std::exit
    // below is there to run.
    if (handle < 0 || PollMODBUS(handle, &msg) != MB_OK) _exit(3);
    char byte;
    if (read(go[0], &byte, 1) != 1) _exit(4);
    // Unloading the library must end the worker waiting for its reply, not abort.
    std::exit(0);
  }
  // Once the request is on the line the worker is waiting for the reply.
  EXPECT_EQ(peer_.Read(8).size(), 8u);
  ASSERT_EQ(write(go[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(go[0]);
  close(go[1]);
  // An abort would end the child by a signal, which makes WIFEXITED false.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
