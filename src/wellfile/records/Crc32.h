#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320, initial and final 0xFFFFFFFF): the
// check the program's own marked bytes carry, so that damage or bytes another program left there
// are told from what this program wrote.
uint32_t Crc32(std::span<const std::byte> bytes);
