// CRC-16/MODBUS for RTU frames and the LRC for ASCII frames.
#include "ModbusFraming.h"

namespace quorlink {

uint16_t Crc16(const uint8_t* bytes, int count) {
  uint16_t crc = 0xFFFF;
  for (int i = 0; i < count; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

// The buffer needs room for count + 2 bytes; the CRC goes low byte first, the order InterpretRTU
// compares.
void Calc_CRC(uint8_t* bytes, int count) {
  const uint16_t crc = Crc16(bytes, count);
  bytes[count] = static_cast<uint8_t>(crc & 0xFF);
  bytes[count + 1] = static_cast<uint8_t>(crc >> 8);
}

uint8_t Lrc(const uint8_t* bytes, int count) {
  uint8_t sum = 0;
  for (int i = 0; i < count; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
  // Two's complement, so the bytes and their LRC add up to 0 modulo 256: 01 03 sums to 04 and
  // gives FC.
  return static_cast<uint8_t>(-sum);
}

}  // namespace quorlink
