// COM port numbers to device paths.
#pragma once

#include <string>

namespace quorlink {

// The device of COM port portNo: the user's port map file
// ($XDG_CONFIG_HOME/drevano/comports.conf, lines such as "COM3=/dev/ttyUSB0") when it names
// the port, else /dev/ttyS<portNo - 1>.
std::string DevicePathOfPort(int portNo);

}  // namespace quorlink
