// Modbus RTU exchanges with libmodbus as the slave at the far end of a socat line.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DriverFixture.h"
#include "ModbusSlave.h"
#include "SocatLine.h"

namespace {

// Sends Modbus requests through the driver over a serial line and compares what comes back, or
// what the slave's map then holds, with known values. The fixture joins two line ends, serves the
// slave on one and maps the other to driver port 5. An exchange runs in a fixed order: start it,
// wait for its notice, then fetch status and values. Addresses in MODBUSMSG count from 1 and map
// indexes from 0, so address 11 is index 10.
constexpr int kSlave = 17;
constexpr int32_t kTimeOut = 1000;

class LibmodbusSlave : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    line_ = std::make_unique<SocatLine>(folder_);
    slave_ = std::make_unique<ModbusSlave>(line_->endB(), kSlave);
    // The driver knows the line only by port number, so the mapping must exist before ConnectRTU
    // opens port 5.
    MapPort(5, line_->endA());
    SERIALCONFIG cfg = LineSettings();
    cfg.charTimeOut = 100;
    handle_ = ConnectRTU(5, kTimeOut, &cfg);
    ASSERT_GT(handle_, 0);
    Record(handle_);
  }
  void TearDown() override {
    // The order reverses SetUp: the driver lets go of its end and the slave stops before the line
    // under both is removed.
    CloseConnection(handle_);
    slave_.reset();
    line_.reset();
    DriverTest::TearDown();
  }

  // Runs a read and returns its status, the values fetched into values_.
  int32_t Read(MODBUSMSG msg) {
    // EXPECT, not ASSERT, because gtest's fatal checks return void and cannot be used in a
    // function that returns a value.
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
    // The filler shows which entries a reply left untouched; the size must match the 2000 passed
    // below.
    values_.assign(2000, 0xEEEE);
    return MODBUSResponse(handle_, &out, values_.data(), 2000);
  }
  std::vector<uint16_t> First(size_t n) const { return {values_.begin(), values_.begin() + n}; }

  std::unique_ptr<SocatLine> line_;
  std::unique_ptr<ModbusSlave> slave_;
  intptr_t handle_ = -1;
  std::vector<uint16_t> values_;
};

TEST_F(LibmodbusSlave, ReadsRegisters) {
  ASSERT_EQ(Read({kSlave, 3, 1, 3}), MB_OK);
  EXPECT_EQ(First(3), (std::vector<uint16_t>{1000, 1001, 1002}));
  ASSERT_EQ(Read({kSlave, 4, 11, 2}), MB_OK);
  EXPECT_EQ(First(2), (std::vector<uint16_t>{2010, 2011}));
  ASSERT_EQ(Read({kSlave, 3, 1, 125}), MB_OK);
  EXPECT_EQ(values_[124], 1124);
}

TEST_F(LibmodbusSlave, ReadsCoilsAndInputs) {
  ASSERT_EQ(Read({kSlave, 1, 1, 10}), MB_OK);
  // Coil i starts as i % 3 == 0, so indexes 0, 3, 6 and 9 are set.
  EXPECT_EQ(First(10), (std::vector<uint16_t>{1, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
  ASSERT_EQ(Read({kSlave, 2, 3, 4}), MB_OK);
  EXPECT_EQ(First(4), (std::vector<uint16_t>{0, 1, 0, 0}));
  // More coils than the 128 values usually fetched come back whole.
  ASSERT_EQ(Read({kSlave, 1, 1, 199}), MB_OK);
  EXPECT_EQ(values_[198], 1);
  EXPECT_EQ(values_[197], 0);
  EXPECT_EQ(values_[199], 0xEEEE);
}

TEST_F(LibmodbusSlave, WritesRegistersAndCoils) {
  ASSERT_EQ(Write({kSlave, 6, 5, 1}, {0xBEEF}), MB_OK);
  EXPECT_EQ(slave_->HoldingRegister(4), 0xBEEF);
  ASSERT_EQ(Write({kSlave, 16, 21, 3}, {7, 8, 9}), MB_OK);
  EXPECT_EQ(slave_->HoldingRegister(20), 7);
  EXPECT_EQ(slave_->HoldingRegister(22), 9);
  ASSERT_EQ(Write({kSlave, 5, 2, 1}, {1}), MB_OK);
  EXPECT_EQ(slave_->Coil(1), 1);
  ASSERT_EQ(Write({kSlave, 15, 11, 5}, {1, 0, 1, 1, 0}), MB_OK);
  EXPECT_EQ(slave_->Coil(10), 1);
  EXPECT_EQ(slave_->Coil(11), 0);
  EXPECT_EQ(slave_->Coil(13), 1);
  // Register 31 holds 1030 (0x0406): AND 0x00F2, OR 0x0025 gives 0x0027.
  ASSERT_EQ(Write({kSlave, 22, 31, 2}, {0x00F2, 0x0025}), MB_OK);
  // The first term is 0x0002 and the second 0x0005, so 1030 becomes 0x0007.
  EXPECT_EQ(slave_->HoldingRegister(30), (0x0406 & 0x00F2) | (0x0025 & ~0x00F2));
}

TEST_F(LibmodbusSlave, ExceptionReplyGivesTheSlavesCode) {
  values_.clear();
  // Address 200 is index 199, the last one held; the second register falls outside the map.
  EXPECT_EQ(Read({kSlave, 3, ModbusSlave::kItems, 2}), 2);  // illegal data address
  EXPECT_EQ(Read({kSlave, 3, 1, 1}), MB_OK);
}

TEST_F(LibmodbusSlave, OtherSlaveStaysSilent) {
  EXPECT_EQ(Read({kSlave + 1, 3, 1, 1}), MB_NO_REPLY);
}

TEST_F(LibmodbusSlave, NoticeCarriesTheExchangesTraffic) {
  ASSERT_EQ(HookRspNotification(handle_, 77, 0x401, 0), MB_OK);
  MODBUSMSG msg{kSlave, 3, 1, 1};
  ASSERT_EQ(PollMODBUS(handle_, &msg), MB_OK);
  const Notice notice = WaitForNotice();
  // The request takes 8 bytes and the one-register reply 7, both counting a two-byte CRC. Received
  // bytes carry an added 256, so the reply starts at entry 8.
  EXPECT_EQ(notice.count, 8 + 7);
  const std::vector<uint16_t> traffic = Traffic(handle_, notice);
  EXPECT_EQ(traffic[0], kSlave);
  EXPECT_EQ(traffic[1], 3);
  EXPECT_EQ(traffic[8], kSlave + 256);
  EXPECT_EQ(traffic[10], 2 + 256);  // byte count
  const std::vector<PostedNotice> posted = WaitForPosts(1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].hWnd, 77u);
  EXPECT_EQ(posted[0].msg, 0x401u);
  EXPECT_EQ(posted[0].wParam, static_cast<uintptr_t>(notice.start));
  EXPECT_EQ(posted[0].lParam, notice.count);
  EXPECT_EQ(IsNotificationCurrent(posted[0].ticket), 1);
}

}  // namespace
