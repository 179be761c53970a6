// The far end of a serial line in a test: a pseudo-terminal whose master side the test
// reads and writes byte by byte, playing a scripted device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PtyPeer {
 public:
  PtyPeer();
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  // The device the library opens.
  const std::string& path() const { return path_; }

  // Reads count bytes, waiting at most waitMs in all; returns what came.
  std::vector<uint8_t> Read(size_t count, int waitMs = 3000);
  // Reads one request and writes the reply after the slave's turnaround pause.
  std::vector<uint8_t> Answer(size_t requestLength, const std::vector<uint8_t>& reply);
  void Write(const std::vector<uint8_t>& bytes);
  void Write(const std::string& text);

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

// A request's bytes as they appear in a frame; ASCII frames are written as their text.
std::vector<uint8_t> Bytes(std::initializer_list<int> values);
std::vector<uint8_t> Bytes(const std::string& text);
