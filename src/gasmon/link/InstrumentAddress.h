#pragma once

#include <array>
#include <cstdint>

// The IPv4 address of a network instrument, first octet first: the one the settings file stores,
// or the type's factory address when none is stored (the file was not read, or its first octet
// is 0). An address the logger typed is polled as typed, 127.0.0.1 and 10.0.0.5 included.
std::array<uint8_t, 4> InstrumentAddress(int32_t type, bool recordRead,
                                         const std::array<uint16_t, 4>& stored);
// The address as the driver takes it: the first octet in the lowest byte.
uint32_t DriverAddress(const std::array<uint8_t, 4>& octets);
