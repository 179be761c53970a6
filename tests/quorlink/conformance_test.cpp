// One table of exchanges run against two independent Modbus implementations over every
// transport: libmodbus as an RTU slave on a socat line and as a TCP server on 127.0.0.1,
// pymodbus as an RTU and an ASCII slave on a socat line. All of them serve the same map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "ModbusSlave.h"
#include "ModbusTcpServer.h"
#include "PymodbusSlave.h"
#include "SocatLine.h"
#include "TcpPeer.h"

namespace {

constexpr uint8_t kSlave = 17;
constexpr int32_t kTimeOut = 1000;
constexpr int kSerialPort = 5;
// Fill value put into the fetch buffer before each fetch. No case in the tables expects it, so an
// entry that still holds it was not written.
constexpr uint16_t kUntouched = 0xEEEE;
constexpr int kFetchRoom = 2000;

enum class PeerKind { LibmodbusRtu, LibmodbusTcp, PymodbusRtu, PymodbusAscii };

std::string PeerName(const ::testing::TestParamInfo<PeerKind>& info) {
  switch (info.param) {
    case PeerKind::LibmodbusRtu:
      return "LibmodbusRtu";
    case PeerKind::LibmodbusTcp:
      return "LibmodbusTcp";
    case PeerKind::PymodbusRtu:
      return "PymodbusRtu";
    case PeerKind::PymodbusAscii:
      return "PymodbusAscii";
  }
  return "";
}

// The peers' map, items counted from 1 as the requests count them.
std::vector<uint16_t> HoldingRegisters(int first, int count) {
  std::vector<uint16_t> values;
  // Item numbers are one above wire addresses and address 0 holds 1000, so item 31 holds 1030, the
  // value the mask-write cases start from.
  for (int i = 0; i < count; ++i) values.push_back(static_cast<uint16_t>(1000 + first - 1 + i));
  return values;
}
std::vector<uint16_t> InputRegisters(int first, int count) {
  std::vector<uint16_t> values;
  for (int i = 0; i < count; ++i) values.push_back(static_cast<uint16_t>(2000 + first - 1 + i));
  return values;
}
std::vector<uint16_t> Bits(int first, int count) {
  std::vector<uint16_t> values;
  // Every third item is set, starting with item 1. Bits(3, 4) covers items 3 to 6 and gives 0, 1,
  // 0, 0.
  for (int i = 0; i < count; ++i) values.push_back((first - 1 + i) % 3 == 0 ? 1 : 0);
  return values;
}

// An optional write (CmdId 0: none), then a read whose status and values are checked.
struct ExchangeCase {
  const char* what;
  MODBUSMSG write;
  std::vector<uint16_t> data;
  int32_t writeStatus;
  MODBUSMSG read;
  // Either a driver status or the exception code the slave replied with, such as 2 for an address
  // outside its map.
  int32_t readStatus;
  std::vector<uint16_t> values;
};

// The write stays zero-initialized, so its CmdId is 0 and Check goes straight to the read.
ExchangeCase Read(const char* what, MODBUSMSG read, int32_t status,
                  std::vector<uint16_t> values = {}) {
  return {what, {}, {}, MB_OK, read, status, std::move(values)};
}

// The read has to succeed even where the write is expected to fail, which lets a case show that a
// refused write changed nothing.
ExchangeCase WriteThenRead(const char* what, MODBUSMSG write, std::vector<uint16_t> data,
                           int32_t writeStatus, MODBUSMSG read, std::vector<uint16_t> values) {
  return {what, write, std::move(data), writeStatus, read, MB_OK, std::move(values)};
}

// Register 31 holds 1030 (0x0406): AND 0x00F2, OR 0x0025 gives 0x0027.
constexpr uint16_t kMaskedRegister = (0x0406 & 0x00F2) | (0x0025 & ~0x00F2);

// The peer keeps what is written to it for the whole table, so order matters: the plain reads come
// first, while the map still has its initial contents. Moving the write to register 5 above the
// 125-register read would break that read's expected values. The single-coil writes change
// something: coil 2 starts at 0 and coil 1 at 1.
std::vector<ExchangeCase> CommonCases() {
  return {
      Read("holding registers", {kSlave, 3, 1, 3}, MB_OK, HoldingRegisters(1, 3)),
      Read("input registers", {kSlave, 4, 11, 2}, MB_OK, InputRegisters(11, 2)),
      Read("125 registers", {kSlave, 3, 1, 125}, MB_OK, HoldingRegisters(1, 125)),
      Read("coils", {kSlave, 1, 1, 10}, MB_OK, Bits(1, 10)),
      Read("discrete inputs", {kSlave, 2, 3, 4}, MB_OK, Bits(3, 4)),
      Read("more coils than 128 values", {kSlave, 1, 1, 199}, MB_OK, Bits(1, 199)),
      Read("illegal data address", {kSlave, 3, 200, 2}, 2),
      WriteThenRead("one register", {kSlave, 6, 5, 1}, {0xBEEF}, MB_OK, {kSlave, 3, 5, 1},
                    {0xBEEF}),
      WriteThenRead("registers", {kSlave, 16, 21, 3}, {7, 8, 9}, MB_OK, {kSlave, 3, 21, 3},
                    {7, 8, 9}),
      WriteThenRead("one coil on", {kSlave, 5, 2, 1}, {1}, MB_OK, {kSlave, 1, 2, 1}, {1}),
      WriteThenRead("one coil off", {kSlave, 5, 1, 1}, {0}, MB_OK, {kSlave, 1, 1, 1}, {0}),
      WriteThenRead("coils", {kSlave, 15, 11, 10}, {1, 0, 1, 1, 0, 0, 0, 0, 1, 1}, MB_OK,
                    {kSlave, 1, 11, 10}, {1, 0, 1, 1, 0, 0, 0, 0, 1, 1}),
  };
}

// Length 2 covers the two masks, AND first and OR second; they act on one register, so one is read
// back. A slave ignores requests addressed to another, so the request to slave 18 ends without a
// reply.
std::vector<ExchangeCase> SerialCases() {
  return {
      WriteThenRead("mask write", {kSlave, 22, 31, 2}, {0x00F2, 0x0025}, MB_OK,
                    {kSlave, 3, 31, 1}, {kMaskedRegister}),
      Read("another slave stays silent", {kSlave + 1, 3, 1, 1}, MB_NO_REPLY),
  };
}

// Register 31 must still read 1030 after the failed write.
std::vector<ExchangeCase> TcpCases() {
  return {
      WriteThenRead("mask write has no TCP form", {kSlave, 22, 31, 2}, {0x00F2, 0x0025},
                    MB_TCP_BAD_WRITE, {kSlave, 3, 31, 1}, HoldingRegisters(31, 1)),
  };
}

class Conformance : public DriverTest, public ::testing::WithParamInterface<PeerKind> {
 protected:
  // The base SetUp comes first because it creates folder_, which the serial line and the port map
  // use. Record needs an open handle and has to precede the first exchange, or that exchange's
  // notice would be missed.
  void SetUp() override {
    DriverTest::SetUp();
    if (GetParam() == PeerKind::LibmodbusTcp) {
      tcpServer_ = std::make_unique<ModbusTcpServer>();
      const MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, kTimeOut};
      handle_ = ConnectTCP2(Loopback(), tcpServer_->port(), &params);
    } else {
      ConnectSerial();
    }
    ASSERT_GT(handle_, 0);
    Record(handle_);
  }
  // The connection is closed while its peer still exists, each slave goes before the line it is
  // attached to, and the folder is removed last. gtest also runs this after a fatal failure in
  // SetUp, when some pointers may be empty; resetting those does nothing.
  void TearDown() override {
    CloseConnection(handle_);
    libmodbusSlave_.reset();
    pymodbusSlave_.reset();
    line_.reset();
    tcpServer_.reset();
    DriverTest::TearDown();
  }

  // The driver opens end A through the port map while the slave sits on end B, so the line has to
  // exist and the port has to be mapped before the connect call.
  void ConnectSerial() {
    line_ = std::make_unique<SocatLine>(folder_);
    MapPort(kSerialPort, line_->endA());
    SERIALCONFIG cfg = LineSettings();
    cfg.charTimeOut = 100;
    switch (GetParam()) {
      case PeerKind::LibmodbusRtu:
        libmodbusSlave_ = std::make_unique<ModbusSlave>(line_->endB(), kSlave);
        handle_ = ConnectRTU(kSerialPort, kTimeOut, &cfg);
        return;
      case PeerKind::PymodbusRtu:
        pymodbusSlave_ = std::make_unique<PymodbusSlave>(line_->endB(),
                                                         PymodbusSlave::Framing::Rtu, kSlave);
        handle_ = ConnectRTU(kSerialPort, kTimeOut, &cfg);
        return;
      case PeerKind::PymodbusAscii:
        pymodbusSlave_ = std::make_unique<PymodbusSlave>(line_->endB(),
                                                         PymodbusSlave::Framing::Ascii, kSlave);
        handle_ = ConnectASCII(kSerialPort, kTimeOut, &cfg);
        return;
      case PeerKind::LibmodbusTcp:
        return;
    }
  }

  std::vector<ExchangeCase> Cases() const {
    std::vector<ExchangeCase> cases = CommonCases();
    const std::vector<ExchangeCase> own =
        GetParam() == PeerKind::LibmodbusTcp ? TcpCases() : SerialCases();
    cases.insert(cases.end(), own.begin(), own.end());
    return cases;
  }

  // Runs a request the call accepts to its notice; returns the fetched status.
  int32_t Exchange(int32_t started) {
    if (started != MB_OK) return started;
    WaitForNotice();
    MODBUSMSG out{};
    // Refilled every time so that values from an earlier exchange cannot pass for this one's.
    values_.assign(kFetchRoom, kUntouched);
    return MODBUSResponse(handle_, &out, values_.data(), kFetchRoom);
  }

  // A failed ASSERT leaves only this function, so the remaining cases in the table still run.
  void Check(const ExchangeCase& c) {
    SCOPED_TRACE(c.what);
    if (c.write.CmdId != 0) {
      ASSERT_EQ(Exchange(WriteMODBUS(handle_, &c.write, c.data.data())), c.writeStatus);
    }
    ASSERT_EQ(Exchange(PollMODBUS(handle_, &c.read)), c.readStatus);
    if (c.values.empty()) return;
    EXPECT_EQ(std::vector<uint16_t>(values_.begin(), values_.begin() + c.values.size()),
              c.values);
    // A fetch copies 128 values, or every value of a longer read, and no more.
    const size_t copied = std::max<size_t>(128, c.values.size());
    // For three registers this is entry 128, for 199 coils entry 199. Entries between the expected
    // values and entry 128 are not compared.
    EXPECT_EQ(values_[copied], kUntouched);
  }

  std::unique_ptr<SocatLine> line_;
  std::unique_ptr<ModbusSlave> libmodbusSlave_;
  std::unique_ptr<PymodbusSlave> pymodbusSlave_;
  std::unique_ptr<ModbusTcpServer> tcpServer_;
  intptr_t handle_ = -1;
  std::vector<uint16_t> values_;
};

TEST_P(Conformance, TableOfExchanges) {
  for (const ExchangeCase& c : Cases()) Check(c);
}

// The notice's start and count name the exchange's traffic: the request sent, then the reply.
TEST_P(Conformance, NoticeCarriesTheExchangesTraffic) {
  // Hooked before the request goes out so that its completion is posted; 77 and 0x401 must come
  // back as hWnd and msg.
  ASSERT_EQ(HookRspNotification(handle_, 77, 0x401, 0), MB_OK);
  const MODBUSMSG msg{kSlave, 3, 1, 1};
  ASSERT_EQ(PollMODBUS(handle_, &msg), MB_OK);
  const Notice notice = WaitForNotice();
  const std::vector<uint16_t> traffic = Traffic(handle_, notice);
  // Traffic entries of 256 and above are received bytes and those below are sent ones, so the
  // first at or above 256 marks the end of the request.
  const auto firstReceived =
      std::find_if(traffic.begin(), traffic.end(), [](uint16_t e) { return e >= 256; });
  ASSERT_NE(firstReceived, traffic.begin());
  ASSERT_NE(firstReceived, traffic.end());
  EXPECT_TRUE(std::all_of(firstReceived, traffic.end(), [](uint16_t e) { return e >= 256; }));
  const std::vector<PostedNotice> posted = WaitForPosts(1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].hWnd, 77u);
  EXPECT_EQ(posted[0].msg, 0x401u);
  EXPECT_EQ(posted[0].wParam, static_cast<uintptr_t>(notice.start));
  EXPECT_EQ(posted[0].lParam, notice.count);
  EXPECT_EQ(IsNotificationCurrent(posted[0].ticket), 1);
}

INSTANTIATE_TEST_SUITE_P(Peers, Conformance,
                         ::testing::Values(PeerKind::LibmodbusRtu, PeerKind::LibmodbusTcp,
                                           PeerKind::PymodbusRtu, PeerKind::PymodbusAscii),
                         PeerName);

}  // namespace
