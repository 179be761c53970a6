// Status codes of the exported calls and the connection table, on pseudo-terminals whose far
// end stays silent (every accepted exchange ends by time-out).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DriverFixture.h"
#include "PtyPeer.h"

namespace {

// The shortest time-out a connect accepts, as 49 is refused in RefusedConnectsTakeNoSlot; it keeps
// the wait for a silent far end brief.
constexpr int32_t kShortTimeOut = 50;

// One RTU connection on a port whose far end does not answer. Poll and Write start an exchange and
// wait for its end, so the connection is free again for the next call; refused requests come back
// at once.
class StatusCodes : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    MapPort(1, peer_.path());
    const SERIALCONFIG cfg = LineSettings();
    handle_ = ConnectRTU(1, kShortTimeOut, &cfg);
    ASSERT_GT(handle_, 0);
    Record(handle_);
  }
  void TearDown() override {
    // A test that closes the connection and opens no other sets handle_ to -1, so that it is not
    // closed a second time here.
    if (handle_ > 0) CloseConnection(handle_);
    DriverTest::TearDown();
  }
  // Starts a read; when it is accepted, waits for its (timed-out) end.
  int32_t Poll(MODBUSMSG msg) {
    const int32_t status = PollMODBUS(handle_, &msg);
    // A refused request raises no notice, so waiting for one would fail the test.
    if (status == MB_OK) WaitForNotice();
    return status;
  }
  int32_t Write(MODBUSMSG msg) {
    // More values than the longest write tried, 961 coils, so the requests stay within the array.
    static const std::vector<uint16_t> data(4000, 1);
    const int32_t status = WriteMODBUS(handle_, &msg, data.data());
    if (status == MB_OK) WaitForNotice();
    return status;
  }

  PtyPeer peer_;
  intptr_t handle_ = -1;
};

struct RequestCase {
  MODBUSMSG msg;
  int32_t status;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << "slave " << int(c.msg.SlaveId) << " fc " << int(c.msg.CmdId) << " address "
      << c.msg.Address << " length " << c.msg.Length << " -> " << c.status;
}

class ReadChecks : public StatusCodes, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ReadChecks, GiveTheirCode) { EXPECT_EQ(Poll(GetParam().msg), GetParam().status); }

// The pairs sit on both sides of a limit: 125 registers, 960 coils or inputs, 62 for function 65.
// A range must also end by 65535, so from there a length of 1 passes and 2 does not. Slave 0 is
// refused for reads.
INSTANTIATE_TEST_SUITE_P(
    PollMODBUS, ReadChecks,
    ::testing::Values(
        RequestCase{{0, 3, 0, 1}, MB_BAD_SLAVE}, RequestCase{{1, 3, 0, 1}, MB_BAD_ADDRESS},
        RequestCase{{1, 3, 1, 0}, MB_BAD_LENGTH}, RequestCase{{1, 3, 65535, 1}, MB_OK},
        RequestCase{{1, 3, 65535, 2}, MB_BAD_LENGTH}, RequestCase{{1, 3, 1, 125}, MB_OK},
        RequestCase{{1, 4, 1, 126}, MB_BAD_LENGTH}, RequestCase{{1, 1, 1, 960}, MB_OK},
        RequestCase{{1, 2, 1, 961}, MB_BAD_LENGTH}, RequestCase{{1, 65, 1, 62}, MB_OK},
        RequestCase{{1, 65, 1, 63}, MB_BAD_LENGTH}, RequestCase{{1, 5, 1, 1}, MB_BAD_FUNCTION},
        RequestCase{{1, 7, 1, 0}, MB_BAD_LENGTH}));

class WriteChecks : public StatusCodes, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(WriteChecks, GiveTheirCode) { EXPECT_EQ(Write(GetParam().msg), GetParam().status); }

// Unlike reads, writes take slave 0, the MODBUS broadcast. Function 5 refuses a length of 2,
// function 22 takes 2 but neither 1 nor 3, function 15 goes up to 960 coils and function 16 up to
// 123 registers, two fewer than a read.
INSTANTIATE_TEST_SUITE_P(
    WriteMODBUS, WriteChecks,
    ::testing::Values(
        RequestCase{{0, 6, 1, 1}, MB_OK}, RequestCase{{1, 6, 0, 1}, MB_BAD_ADDRESS},
        RequestCase{{1, 5, 1, 2}, MB_BAD_LENGTH}, RequestCase{{1, 22, 1, 1}, MB_BAD_LENGTH},
        RequestCase{{1, 22, 1, 3}, MB_BAD_LENGTH}, RequestCase{{1, 22, 1, 2}, MB_OK},
        RequestCase{{1, 15, 1, 960}, MB_OK}, RequestCase{{1, 15, 1, 961}, MB_BAD_LENGTH},
        RequestCase{{1, 16, 1, 123}, MB_OK}, RequestCase{{1, 16, 1, 124}, MB_BAD_LENGTH},
        RequestCase{{1, 16, 65535, 2}, MB_BAD_LENGTH}, RequestCase{{1, 3, 1, 1}, MB_BAD_FUNCTION}));

// Callers rely on 961 coils being refused before anything reaches the line.
TEST_F(StatusCodes, RefusedCoilRequestsSendNothing) {
  static const std::vector<uint16_t> data(961, 1);
  const MODBUSMSG readCoils{1, 1, 1, 961};
  const MODBUSMSG readInputs{1, 2, 1, 961};
  const MODBUSMSG writeCoils{1, 15, 1, 961};
  EXPECT_EQ(PollMODBUS(handle_, &readCoils), MB_BAD_LENGTH);
  EXPECT_EQ(PollMODBUS(handle_, &readInputs), MB_BAD_LENGTH);
  EXPECT_EQ(WriteMODBUS(handle_, &writeCoils, data.data()), MB_BAD_LENGTH);
  ASSERT_EQ(Poll({1, 3, 1, 1}), MB_OK);
  // The first bytes to reach the far end are those of the accepted read, so the refused requests
  // sent nothing. Address 1 goes out as 0, followed by the count 1 and the CRC, low byte first.
  EXPECT_EQ(peer_.Read(8), Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A}));
}

TEST_F(StatusCodes, NullArgumentsAreRefused) {
  uint16_t count = 7;
  uint8_t text[4] = {};
  uint16_t data[4] = {};
  EXPECT_EQ(PollMODBUS(handle_, nullptr), MB_NO_MESSAGE);
  EXPECT_EQ(WriteMODBUS(handle_, nullptr, data), MB_NO_MESSAGE);
  EXPECT_EQ(MODBUSResponse(handle_, nullptr, data, 4), MB_NO_MESSAGE);
  EXPECT_EQ(WriteTransparentString(handle_, 3, nullptr), MB_BAD_TEXT);
  EXPECT_EQ(ReadTransparentResponse(handle_, nullptr, text, 4), MB_BAD_TEXT);
  EXPECT_EQ(ReadTransparentResponse(handle_, &count, nullptr, 4), MB_BAD_TEXT);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(ReadDebugData(handle_, nullptr, 0, 4), 0);
  // Nothing was started: the connection takes the next request.
  EXPECT_EQ(Poll({1, 3, 1, 1}), MB_OK);
}

TEST_F(StatusCodes, DanielsSlotsCountThirtyTwoBitRegisters) {
  CloseConnection(handle_);
  const SERIALCONFIG cfg = LineSettings();
  handle_ = ConnectDanielsRTU(1, kShortTimeOut, &cfg);
  ASSERT_GT(handle_, 0);
  Record(handle_);
  // From 5001 a register fills two 16-bit places: 62 make 124, within the read limit of 125, and
  // 63 make 126. Address 5000 lies outside that block and keeps the plain 125. Writes follow the
  // limit of 123 alike: 61 make 122 and 62 make 124.
  EXPECT_EQ(Poll({1, 3, 5001, 62}), MB_OK);
  EXPECT_EQ(Poll({1, 3, 5001, 63}), MB_BAD_LENGTH);
  EXPECT_EQ(Poll({1, 3, 5000, 125}), MB_OK);
  EXPECT_EQ(Write({1, 16, 5001, 61}), MB_OK);
  EXPECT_EQ(Write({1, 16, 5001, 62}), MB_BAD_LENGTH);
}

TEST_F(StatusCodes, BadHandlesAreRefusedByEveryCall) {
  const intptr_t closed = handle_;
  ASSERT_EQ(CloseConnection(closed), MB_OK);
  handle_ = -1;
  // Below the first slot, above the ninth, the value of a failed connect, and a slot already
  // freed.
  for (intptr_t h : {intptr_t{0}, intptr_t{10}, intptr_t{-1}, closed}) {
    SCOPED_TRACE(h);
    MODBUSMSG msg{1, 3, 1, 1};
    uint16_t data[128] = {};
    uint8_t text[8] = {};
    uint16_t count = 0;
    EXPECT_EQ(PollMODBUS(h, &msg), MB_BAD_HANDLE);
    EXPECT_EQ(WriteMODBUS(h, &msg, data), MB_BAD_HANDLE);
    EXPECT_EQ(MODBUSResponse(h, &msg, data, 128), MB_BAD_HANDLE);
    EXPECT_EQ(WriteTransparentString(h, 1, text), MB_BAD_HANDLE);
    EXPECT_EQ(ReadTransparentResponse(h, &count, text, 8), MB_BAD_HANDLE);
    EXPECT_EQ(HookRspNotification(h, 1, 2, 0), MB_BAD_HANDLE);
    EXPECT_EQ(CloseConnection(h), MB_BAD_HANDLE);
    EXPECT_EQ(EnableModbusCallback(h, nullptr), 0);
    EXPECT_EQ(ReadDebugData(h, data, 0, 4), 0);
  }
  EXPECT_EQ(IsNotificationCurrent(0), 0);
}

TEST_F(StatusCodes, SecondRequestDuringAnExchangeIsRefused) {
  MODBUSMSG first{1, 3, 10, 2};
  ASSERT_EQ(PollMODBUS(handle_, &first), MB_OK);
  MODBUSMSG second{2, 4, 20, 1};
  uint16_t data[4] = {};
  uint8_t text[1] = {'x'};
  // The far end is silent, so the first exchange lasts until its time-out, and the calls before
  // WaitForNotice fall within it.
  EXPECT_EQ(PollMODBUS(handle_, &second), MB_BUSY);
  EXPECT_EQ(WriteMODBUS(handle_, &second, data), MB_BUSY);
  EXPECT_EQ(WriteTransparentString(handle_, 1, text), MB_BUSY);
  MODBUSMSG out{};
  EXPECT_EQ(MODBUSResponse(handle_, &out, data, 4), MB_BUSY);
  WaitForNotice();
  EXPECT_EQ(MODBUSResponse(handle_, &out, data, 4), MB_NO_REPLY);
  EXPECT_EQ(out.SlaveId, 1);
  EXPECT_EQ(out.CmdId, 3);
  EXPECT_EQ(out.Address, 10);
}

TEST_F(StatusCodes, ResponseCopiesAtMost128Values) {
  ASSERT_EQ(Poll({1, 3, 1, 2}), MB_OK);
  // Filled with a marker: the buffer has room for 500 and the read asked for 2, yet entry 127 is
  // written and entry 128 keeps the marker.
  std::vector<uint16_t> data(500, 0xABCD);
  MODBUSMSG out{};
  EXPECT_EQ(MODBUSResponse(handle_, &out, data.data(), 500), MB_NO_REPLY);
  EXPECT_NE(data[127], 0xABCD);
  EXPECT_EQ(data[128], 0xABCD);
}

TEST_F(StatusCodes, RawTextUpTo1000Bytes) {
  std::vector<uint8_t> text(1001, 'w');
  // One byte too many answers the bad-handle code on a good handle, and the connection still takes
  // the next text.
  EXPECT_EQ(WriteTransparentString(handle_, 1001, text.data()), MB_BAD_HANDLE);
  ASSERT_EQ(WriteTransparentString(handle_, 1000, text.data()), MB_OK);
  const Notice notice = WaitForNotice();
  EXPECT_EQ(notice.count, 1000);
  EXPECT_EQ(peer_.Read(1000), std::vector<uint8_t>(1000, 'w'));
  uint16_t count = 99;
  uint8_t reply[4];
  // Silence after raw text is no error, unlike a register read: the call succeeds with a count of
  // 0.
  EXPECT_EQ(ReadTransparentResponse(handle_, &count, reply, 4), MB_OK);
  EXPECT_EQ(count, 0);
}

TEST_F(StatusCodes, TrafficRingWrapsAfterEntry1023) {
  std::vector<uint8_t> first(1000), second(30);
  for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(i);
  for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<uint8_t>(0xA0 + i);
  ASSERT_EQ(WriteTransparentString(handle_, 1000, first.data()), MB_OK);
  const Notice a = WaitForNotice();
  ASSERT_EQ(WriteTransparentString(handle_, 30, second.data()), MB_OK);
  const Notice b = WaitForNotice();
  // A model of the ring, built from the start each notice gives. 1000 + 30 entries are six more
  // than the ring's 1024, so the second text overwrites the oldest; the read of 8 from 1020 takes
  // entries 1020 to 1023 and then 0 to 3.
  std::vector<uint16_t> ring(1024);
  for (size_t i = 0; i < first.size(); ++i) ring[(a.start + i) % 1024] = first[i];
  for (size_t i = 0; i < second.size(); ++i) ring[(b.start + i) % 1024] = second[i];
  uint16_t entries[8];
  EXPECT_EQ(ReadDebugData(handle_, entries, 1020, 8), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(entries[i], ring[(1020 + i) % 1024]) << i;
  EXPECT_EQ(ReadDebugData(handle_, entries, 1024, 8), 0);
  EXPECT_EQ(ReadDebugData(handle_, entries, -1, 8), 0);
}

TEST_F(StatusCodes, LibraryWideSettings) {
  EXPECT_EQ(Get_Modbus_DLL_Revision(), 1288);
  SetPollDelay(40);
  EXPECT_EQ(GetPollDelay(), 40);
  EXPECT_EQ(EnableConnectionCallback(nullptr), 1);
  EXPECT_EQ(HookRspNotification(handle_, 7, 0x401, 5), MB_OK);
}

class ConnectionTable : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // Eleven ports for nine slots, so the table fills up before the ports run out.
    for (int port = 1; port <= 11; ++port) {
      peers_.push_back(std::make_unique<PtyPeer>());
      MapPort(port, peers_.back()->path());
    }
  }
  void TearDown() override {
    for (intptr_t h : handles_) CloseConnection(h);
    DriverTest::TearDown();
  }
  std::vector<std::unique_ptr<PtyPeer>> peers_;
  std::vector<intptr_t> handles_;
};

TEST_F(ConnectionTable, NineSlotsThenTheFreedOne) {
  const SERIALCONFIG cfg = LineSettings();
  for (int port = 1; port <= 9; ++port) {
    handles_.push_back(ConnectRTU(port, 100, &cfg));
    EXPECT_EQ(handles_.back(), port);
  }
  // Port 10 itself is good, as the same call succeeds once slot 4 is free; the refusal comes from
  // the full table.
  EXPECT_EQ(ConnectASCII(10, 100, &cfg), -1);
  ASSERT_EQ(CloseConnection(4), MB_OK);
  handles_.erase(handles_.begin() + 3);
  handles_.push_back(ConnectASCII(10, 100, &cfg));
  EXPECT_EQ(handles_.back(), 4);
}

TEST_F(ConnectionTable, RefusedConnectsTakeNoSlot) {
  const SERIALCONFIG cfg = LineSettings();
  EXPECT_EQ(ConnectRTU(0, 100, &cfg), -1);
  EXPECT_EQ(ConnectRTU(21, 100, &cfg), -1);
  EXPECT_EQ(ConnectRTU(1, 49, &cfg), -1);
  EXPECT_EQ(ConnectRTU(1, 100, nullptr), -1);
  SERIALCONFIG odd = cfg;
  odd.dwBaudRate = 12345;
  EXPECT_EQ(ConnectRTU(1, 100, &odd), -1);
  // Five refusals came first, yet this connection gets handle 1, so none of them took a slot.
  EXPECT_EQ(ConnectRTU(11, 100, &cfg), 1);
  handles_.push_back(1);
  // A mapped port whose device does not exist; the next connect still gets handle 2.
  MapPort(12, folder_ + "/no-such-device");
  EXPECT_EQ(ConnectRTU(12, 100, &cfg), -1);
  handles_.push_back(ConnectRTU(2, 100, &cfg));
  EXPECT_EQ(handles_.back(), 2);
}

TEST_F(ConnectionTable, PortIsOpenedForOneConnectionOnly) {
  const SERIALCONFIG cfg = LineSettings();
  handles_.push_back(ConnectRTU(3, 100, &cfg));
  ASSERT_GT(handles_.back(), 0);
  // The other protocol makes no difference: port 3 is taken.
  EXPECT_EQ(ConnectASCII(3, 100, &cfg), -1);
}

}  // namespace
