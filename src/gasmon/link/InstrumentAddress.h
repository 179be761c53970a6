#pragma once

#include <array>
#include <cstdint>

// The IPv4 address of a network instrument, first octet first: the settings file's, unless the
// file was not read or its first or second octet is 0, when the type's factory address holds.
std::array<uint8_t, 4> InstrumentAddress(int32_t type, bool recordRead,
                                         const std::array<uint16_t, 4>& stored);
// The address as the driver takes it: the first octet in the lowest byte.
uint32_t DriverAddress(const std::array<uint8_t, 4>& octets);
