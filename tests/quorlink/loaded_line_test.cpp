// A slave that answers at once, on a machine whose every core is busy: the worker is woken
// late after sending, and the reply that has already arrived must still be taken as the
// reply. The long form (1000 exchanges of each framing) is the BM_LoadedExchanges benchmark.
#include <gtest/gtest.h>

#include <memory>

#include "CountingSlave.h"
#include "CpuLoad.h"
#include "DriverFixture.h"

namespace {

constexpr int kSerialPort = 6;
constexpr int32_t kTimeOut = 1000;
constexpr int kRegisters = 8;
constexpr int kExchanges = 100;

class LoadedLine : public DriverTest,
                   public ::testing::WithParamInterface<CountingSlave::Framing> {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    MapPort(kSerialPort, pty_.path());
    slave_ = std::make_unique<CountingSlave>(pty_, GetParam());
    const SERIALCONFIG cfg = LineSettings();
    handle_ = GetParam() == CountingSlave::Framing::Rtu ? ConnectRTU(kSerialPort, kTimeOut, &cfg)
                                                        : ConnectASCII(kSerialPort, kTimeOut, &cfg);
    ASSERT_GT(handle_, 0);
    Record(handle_);
  }
  void TearDown() override {
    CloseConnection(handle_);
    slave_.reset();
    DriverTest::TearDown();
  }

  PtyPeer pty_;
  std::unique_ptr<CountingSlave> slave_;
  intptr_t handle_ = -1;
};

TEST_P(LoadedLine, PromptRepliesAreNeverLost) {
  const CpuLoad load;
  const MODBUSMSG read{CountingSlave::kSlave, 3, 1, kRegisters};
  for (int i = 0; i < kExchanges; ++i) {
    ASSERT_EQ(PollMODBUS(handle_, &read), MB_OK);
    WaitForNotice();
    MODBUSMSG out{};
    uint16_t values[kRegisters] = {};
    ASSERT_EQ(MODBUSResponse(handle_, &out, values, kRegisters), MB_OK) << "exchange " << i;
    ASSERT_TRUE(CountingSlave::IsOneReply(values, kRegisters)) << "exchange " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Framings, LoadedLine,
                         ::testing::Values(CountingSlave::Framing::Rtu,
                                           CountingSlave::Framing::Ascii),
                         [](const ::testing::TestParamInfo<CountingSlave::Framing>& info) {
                           return info.param == CountingSlave::Framing::Rtu ? "Rtu" : "Ascii";
                         });

}  // namespace
