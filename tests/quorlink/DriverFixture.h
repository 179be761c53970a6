// Shared set-up of the driver library tests: a temporary configuration folder with the
// port map, serial settings, and a recorder of completion notices.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MBAPI.h"

struct Notice {
  int32_t start = 0;
  int32_t count = 0;
};

struct PostedNotice {
  uint32_t hWnd = 0;
  uint32_t msg = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  uint32_t ticket = 0;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Maps COM port portNo to device in the user's port map.
  void MapPort(int portNo, const std::string& device);
  // 9600 baud, 8 data bits, no parity, one stop bit, no delays or inter-character limit.
  static SERIALCONFIG LineSettings();

  // Sets the recording callback on handle.
  static void Record(intptr_t handle);
  // Waits for the next completion notice recorded since the last wait; fails the test when
  // none comes within a generous bound.
  static Notice WaitForNotice();
  // The notices handed to the poster, once there are at least count of them (the callback
  // runs before the notice is posted).
  static std::vector<PostedNotice> WaitForPosts(size_t count);
  // Completion notices recorded so far.
  static size_t NoticeCount();
  // Sets the recording connection-state callback (3 made, 4 lost); TearDown clears it.
  static void RecordConnectionStates();
  // The states recorded, once there are at least count of them.
  static std::vector<int32_t> WaitForStates(size_t count);
  // The traffic of a notice, as ReadDebugData gives it.
  static std::vector<uint16_t> Traffic(intptr_t handle, const Notice& notice);
  // Entries of the traffic ring: bytes sent as they are, received ones plus 256.
  static std::vector<uint16_t> Sent(const std::vector<uint8_t>& bytes);
  static std::vector<uint16_t> Received(const std::vector<uint8_t>& bytes);

  std::string folder_;

 private:
  std::vector<std::pair<int, std::string>> ports_;
};
