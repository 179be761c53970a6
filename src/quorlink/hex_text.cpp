// Hexadecimal characters of Modbus ASCII frames.
#include "ModbusFraming.h"

namespace quorlink {

namespace {

unsigned DigitValue(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // A character that is no hex digit counts as 0 without an error, so "G1" reads as 0x01.
  return 0;
}

}  // namespace

char HEXChar(unsigned value) { return "0123456789ABCDEF"[value & 0x0F]; }

int BytetoAscii(uint8_t value, uint8_t* dest) {
  dest[0] = static_cast<uint8_t>(HEXChar(value >> 4));
  // HEXChar keeps only the low four bits, so value needs no mask here: 0x3A gives '3', then 'A'.
  dest[1] = static_cast<uint8_t>(HEXChar(value));
  return 2;
}

uint8_t AsciitoByte(const uint8_t* source) {
  return static_cast<uint8_t>((DigitValue(source[0]) << 4) | DigitValue(source[1]));
}

}  // namespace quorlink
