// Modbus TCP exchanges with libmodbus as the server on 127.0.0.1.
#include <gtest/gtest.h>

#include <vector>

#include "DriverFixture.h"
#include "ModbusTcpServer.h"
#include "TcpPeer.h"

namespace {

// Repeats the register and coil exchanges over Modbus TCP and also checks the request bytes the
// server received. The fixture's server is a member, so it is listening on its own port before
// SetUp connects and outlives the close in TearDown. Requests pass through the same start, wait
// and fetch steps, and writes are confirmed by reading the server's map directly. Addresses count
// from 1, map indexes from 0.
constexpr uint8_t kSlave = 247;
constexpr int32_t kTimeOut = 1000;

class LibmodbusServer : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    const MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, kTimeOut};
    handle_ = ConnectTCP2(Loopback(), server_.port(), &params);
    ASSERT_GT(handle_, 0);
    Record(handle_);
  }
  void TearDown() override {
    CloseConnection(handle_);
    DriverTest::TearDown();
  }

  int32_t Read(MODBUSMSG msg) {
    EXPECT_EQ(PollMODBUS(handle_, &msg), MB_OK);
    WaitForNotice();
    return Fetch();
  }
  int32_t Write(MODBUSMSG msg, const std::vector<uint16_t>& data) {
    EXPECT_EQ(WriteMODBUS(handle_, &msg, data.data()), MB_OK);
    WaitForNotice();
    return Fetch();
  }
  int32_t Fetch() {
    MODBUSMSG out{};
    // Refilled before each fetch, so values of an earlier exchange cannot pass for new ones.
    values_.assign(2000, 0xEEEE);
    return MODBUSResponse(handle_, &out, values_.data(), 2000);
  }
  std::vector<uint16_t> First(size_t n) const { return {values_.begin(), values_.begin() + n}; }

  // Built with port 0, so the kernel picks a free port and SetUp has to ask for it.
  ModbusTcpServer server_;
  intptr_t handle_ = -1;
  std::vector<uint16_t> values_;
};

TEST_F(LibmodbusServer, FirstRequestCarriesTransactionOneAndTheValuesComeBack) {
  ASSERT_EQ(Read({kSlave, 4, 10, 12}), MB_OK);
  std::vector<uint16_t> expected;
  // Address 10 is index 9, and input register 9 holds 2009.
  for (uint16_t i = 0; i < 12; ++i) expected.push_back(2009 + i);
  EXPECT_EQ(First(12), expected);
  ASSERT_EQ(Read({kSlave, 3, 1, 125}), MB_OK);
  EXPECT_EQ(values_[124], 1124);

  const std::vector<std::vector<uint8_t>> requests = server_.Requests();
  // Exactly two requests also means that neither read was sent twice; the check guards the
  // indexing below.
  ASSERT_EQ(requests.size(), 2u);
  // The transaction number goes out low byte first, while length, address and count go high byte
  // first: address 10 is sent as 0x0009.
  EXPECT_EQ(requests[0], (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00, 0x00, 0x06, 0xF7, 0x04,
                                               0x00, 0x09, 0x00, 0x0C}));
  EXPECT_EQ(requests[1][0], 0x02);
  EXPECT_EQ(requests[1][1], 0x00);
}

TEST_F(LibmodbusServer, ReadsCoilsAndInputs) {
  ASSERT_EQ(Read({kSlave, 1, 1, 10}), MB_OK);
  EXPECT_EQ(First(10), (std::vector<uint16_t>{1, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
  ASSERT_EQ(Read({kSlave, 2, 3, 4}), MB_OK);
  EXPECT_EQ(First(4), (std::vector<uint16_t>{0, 1, 0, 0}));
  ASSERT_EQ(Read({kSlave, 1, 1, 199}), MB_OK);
  EXPECT_EQ(values_[198], 1);
  EXPECT_EQ(values_[199], 0xEEEE);
}

TEST_F(LibmodbusServer, WritesLandInTheServersMap) {
  ASSERT_EQ(Write({kSlave, 6, 5, 1}, {0xBEEF}), MB_OK);
  EXPECT_EQ(server_.HoldingRegister(4), 0xBEEF);
  ASSERT_EQ(Write({kSlave, 16, 21, 3}, {7, 8, 9}), MB_OK);
  EXPECT_EQ(server_.HoldingRegister(20), 7);
  EXPECT_EQ(server_.HoldingRegister(21), 8);
  EXPECT_EQ(server_.HoldingRegister(22), 9);
  ASSERT_EQ(Write({kSlave, 5, 2, 1}, {1}), MB_OK);
  EXPECT_EQ(server_.Coil(1), 1);
  // Coil index 0 starts as 1, so only a write that arrives can make it 0.
  ASSERT_EQ(Write({kSlave, 5, 1, 1}, {0}), MB_OK);
  EXPECT_EQ(server_.Coil(0), 0);
  // Ten coils need two data bytes, so this also covers the step from the first byte to the second.
  ASSERT_EQ(Write({kSlave, 15, 11, 10}, {1, 0, 1, 1, 0, 0, 0, 0, 1, 1}), MB_OK);
  const uint8_t coils[] = {1, 0, 1, 1, 0, 0, 0, 0, 1, 1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(server_.Coil(10 + i), coils[i]) << "coil " << 11 + i;
}

TEST_F(LibmodbusServer, ExceptionReplyGivesTheServersCode) {
  // The server's exception code comes back as the status itself; the next read shows the
  // connection still works afterwards.
  EXPECT_EQ(Read({kSlave, 3, ModbusTcpServer::kItems, 2}), 2);  // illegal data address
  EXPECT_EQ(Read({kSlave, 3, 1, 1}), MB_OK);
}

}  // namespace
