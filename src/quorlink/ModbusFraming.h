// Modbus RTU and ASCII framing: request frames with their checksums, expected reply lengths,
// and the checks and unpacking of replies. Pure functions over caller-owned buffers.
#pragma once

#include <cstdint>

#include "MODBUSM.h"

namespace quorlink {

// The largest RTU frame of the Modbus serial line, and the same bytes as ASCII text.
constexpr int kMaxRtuFrame = 256;
constexpr int kMaxAsciiFrame = 1 + 2 * (kMaxRtuFrame - 2) + 2 + 2;

// What the framing needs of a slot: the request, the protocol and the data buffer
// (write data going out, read values coming in; null when the slot has none).
struct FrameJob {
  const MODBUSMSG& OutMsg;
  uint16_t Protocol;
  uint16_t* pBuf;
};

struct FrameBuild {
  int frameLength;     // bytes to send; 0 when nothing could be built
  int expectedLength;  // bytes the reply must have; 0 when no reply is expected
  int32_t status;      // 0, or why nothing was built
};

// Daniels slots (protocols 2 and 3) treat registers above 5000 as 32-bit values.
bool UsesDanielsRule(const MODBUSMSG& msg, uint16_t protocol);

// The request's bytes from the slave address on, with no checksum: what an RTU frame carries
// before its CRC and a Modbus TCP message after its header. frameLength counts them (at most
// kMaxRtuFrame - 2), expectedLength is the RTU reply's length.
FrameBuild FormatRequestBytes(const FrameJob& job, uint8_t* out);

// Builds the request of job.OutMsg into frame (at least kMaxAsciiFrame bytes).
FrameBuild FormatRTU(const FrameJob& job, uint8_t* frame);
FrameBuild FormatASCII(const FrameJob& job, uint8_t* frame);

// Checks a reply and, when it is good, unpacks its values into job.pBuf; returns the status.
int32_t InterpretRTU(const FrameJob& job, const uint8_t* reply, int received, int expected);
int32_t InterpretASCII(const FrameJob& job, const uint8_t* reply, int received, int expected);

// Read data of a reply: count coils, least significant bit first, as one 1 or 0 each; count
// registers, high byte first. Shared by the serial and the TCP replies.
void UnpackCoils(uint16_t* values, const uint8_t* data, int count);
void UnpackRegisters(uint16_t* values, const uint8_t* data, int count);

// CRC-16/MODBUS of count bytes, and the same stored low byte first right after them.
uint16_t Crc16(const uint8_t* bytes, int count);
void Calc_CRC(uint8_t* bytes, int count);
// LRC of count bytes: the two's complement of their sum modulo 256.
uint8_t Lrc(const uint8_t* bytes, int count);

// Hexadecimal text: upper case out; on reading, any character that is not a hex digit is 0.
char HEXChar(unsigned value);
int BytetoAscii(uint8_t value, uint8_t* dest);
uint8_t AsciitoByte(const uint8_t* source);

}  // namespace quorlink
