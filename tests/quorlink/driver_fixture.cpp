/*
 * Collects what the driver reports through its callbacks and lets a test block until enough has
 * arrived. Three callbacks append notices, posts and connection states to file-level lists under
 * one mutex and signal one condition variable; the wait methods sleep on it for at most ten
 * seconds and record a test failure on timeout. The lists are shared by the whole process, so
 * SetUp empties them and tests cannot run side by side in one process. SetUp also points the
 * configuration folder at a temporary one, which TearDown deletes.
 */
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "DriverFixture.h"

namespace {

std::mutex noticeMutex;
std::condition_variable noticeArrived;
std::vector<Notice> notices;
// Index of the next notice to hand out. WaitForNotice consumes notices in order of arrival; posts
// and states are not consumed.
size_t noticesTaken = 0;
std::vector<PostedNotice> posted;
std::vector<int32_t> states;

int32_t OnNotice(int32_t, int32_t start, int32_t count) {
  {
    std::lock_guard lock(noticeMutex);
    notices.push_back({start, count});
  }
  noticeArrived.notify_all();
  return 0;
}

void OnPost(uint32_t hWnd, uint32_t msg, uintptr_t wParam, intptr_t lParam, uint32_t ticket) {
  {
    std::lock_guard lock(noticeMutex);
    posted.push_back({hWnd, msg, wParam, lParam, ticket});
  }
  noticeArrived.notify_all();
}

void OnConnectionState(int32_t state) {
  {
    std::lock_guard lock(noticeMutex);
    states.push_back(state);
  }
  noticeArrived.notify_all();
}

}  // namespace

void DriverTest::SetUp() {
  // mkdtemp overwrites the X characters in place, so it needs a writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "quorlink-test-XXXXXX").string();
  folder_ = mkdtemp(pattern.data());
  std::filesystem::create_directories(folder_ + "/drevano");
  setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  SetPollDelay(0);
  SetNotificationPoster(OnPost);
  std::lock_guard lock(noticeMutex);
  notices.clear();
  noticesTaken = 0;
  posted.clear();
  states.clear();
}

void DriverTest::TearDown() {
  EnableConnectionCallback(nullptr);
  SetNotificationPoster(nullptr);
  SetPollDelay(250);
  std::filesystem::remove_all(folder_);
}

void DriverTest::MapPort(int portNo, const std::string& device) {
  // The file is rewritten from the full list each time, so earlier mappings stay when a second
  // port is added. It is closed on return, ready for a connect call that follows.
  ports_.emplace_back(portNo, device);
  std::ofstream file(folder_ + "/drevano/comports.conf");
  file << "# test lines\n";
  for (const auto& [port, path] : ports_) file << "COM" << port << " = " << path << "\n";
}

SERIALCONFIG DriverTest::LineSettings() {
  SERIALCONFIG cfg{};
  cfg.dwBaudRate = 9600;
  cfg.bParity = 0;
  cfg.bStopBits = 0;
  cfg.bDataBits = 8;
  return cfg;
}

void DriverTest::Record(intptr_t handle) { ASSERT_EQ(EnableModbusCallback(handle, OnNotice), 1); }

Notice DriverTest::WaitForNotice() {
  std::unique_lock lock(noticeMutex);
  const bool arrived = noticeArrived.wait_for(lock, std::chrono::seconds(10),
                                              [] { return notices.size() > noticesTaken; });
  EXPECT_TRUE(arrived) << "no completion notice";
  // A timeout consumes nothing and gives a zeroed notice, so the caller goes on with a count of 0.
  if (!arrived) return {};
  return notices[noticesTaken++];
}

std::vector<PostedNotice> DriverTest::WaitForPosts(size_t count) {
  std::unique_lock lock(noticeMutex);
  const bool arrived = noticeArrived.wait_for(lock, std::chrono::seconds(10),
                                              [count] { return posted.size() >= count; });
  EXPECT_TRUE(arrived) << "fewer than " << count << " posted notices";
  // A copy of everything posted so far, which may be more than count.
  return posted;
}

size_t DriverTest::NoticeCount() {
  std::lock_guard lock(noticeMutex);
  return notices.size();
}

void DriverTest::RecordConnectionStates() { EnableConnectionCallback(OnConnectionState); }

std::vector<int32_t> DriverTest::WaitForStates(size_t count) {
  std::unique_lock lock(noticeMutex);
  const bool arrived = noticeArrived.wait_for(lock, std::chrono::seconds(10),
                                              [count] { return states.size() >= count; });
  EXPECT_TRUE(arrived) << "fewer than " << count << " connection states";
  return states;
}

std::vector<uint16_t> DriverTest::Traffic(intptr_t handle, const Notice& notice) {
  std::vector<uint16_t> entries(static_cast<size_t>(notice.count));
  EXPECT_EQ(ReadDebugData(handle, entries.data(), notice.start, notice.count), notice.count);
  return entries;
}

std::vector<uint16_t> DriverTest::Sent(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

std::vector<uint16_t> DriverTest::Received(const std::vector<uint8_t>& bytes) {
  std::vector<uint16_t> entries;
  // Received bytes carry 256 on top, so 0x01 becomes 257, while Sent leaves bytes as 0 to 255.
  for (uint8_t b : bytes) entries.push_back(static_cast<uint16_t>(b + 256));
  return entries;
}
