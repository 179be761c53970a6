// The user's port map: COM port numbers of the settings files name Linux serial devices.
#include <strings.h>

#include <cstdlib>
#include <fstream>

#include "PortMap.h"

namespace quorlink {

namespace {

std::string PortMapFile() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::string(config) + "/drevano/comports.conf";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.config/drevano/comports.conf";
  // With neither variable set the path is empty, the open fails and DevicePathOfPort returns its
  // default.
  return {};
}

std::string Trimmed(const std::string& text) {
  // getline leaves the '\r' of a CR LF line end, which would otherwise become part of the device
  // path.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

// The first line with a matching name, in either case, and a path that is not empty wins: "com3 =
// /dev/ttyUSB0" maps port 3.
std::string DevicePathOfPort(int portNo) {
  const std::string wanted = "COM" + std::to_string(portNo);
  std::ifstream file(PortMapFile());
  std::string line;
  while (std::getline(file, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = Trimmed(line.substr(0, equals));
    if (strcasecmp(name.c_str(), wanted.c_str()) != 0) continue;
    const std::string path = Trimmed(line.substr(equals + 1));
    if (!path.empty()) return path;
  }
  // Linux counts serial devices from 0, so an unmapped COM1 becomes /dev/ttyS0.
  return "/dev/ttyS" + std::to_string(portNo - 1);
}

}  // namespace quorlink
