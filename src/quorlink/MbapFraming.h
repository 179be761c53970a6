// Modbus TCP framing: requests with the MBAP header, the header checks of what comes off the
// network, and the checks and unpacking of replies. Pure functions over caller-owned buffers.
//
// A message is the transaction identifier (low byte first, as the server echoes it), the
// protocol identifier 0, CmdLength (high byte first) counting the bytes that follow it, then
// the unit identifier and the protocol data unit.
#pragma once

#include <cstdint>

#include "ModbusFraming.h"

namespace quorlink {

constexpr int kMbapPrefix = 6;    // transaction, protocol and CmdLength
constexpr int kTcpBufSize = 524;  // the largest message sent or gathered
constexpr int kMinCmdLength = 2;  // unit identifier and function code
constexpr int kMaxCmdLength = kTcpBufSize - kMbapPrefix;

struct MbapRequest {
  int length;      // bytes to send; 0 when nothing was built
  int32_t status;  // 0, or why nothing was built
};

// The request for job.OutMsg: a read for functions 1-4 and 65, a write for 5, 6, 15 and 16;
// 272 for any other function, which has no Modbus TCP form here.
MbapRequest FormatMBAP(const FrameJob& job, uint16_t transactionId, uint8_t* frame);

// Raw text sent as a Modbus TCP message: the caller's RTU frame without its CRC becomes the
// unit identifier and protocol data unit. 268 when it is shorter than its CRC or its message
// would not fit kTcpBufSize.
MbapRequest FormatCustomMBAP(const uint8_t* text, int count, uint16_t transactionId,
                             uint8_t* frame);

// The length of the message whose first kMbapPrefix bytes are header, or 0 when its
// CmdLength lies outside kMinCmdLength..kMaxCmdLength and the header cannot be trusted.
int MbapMessageLength(const uint8_t* header);

uint16_t MbapTransactionId(const uint8_t* message);

// Status of a complete reply (length bytes, as MbapMessageLength gave) to job's request.
// Coils and registers of a read go to job.pBuf; a read reply must carry the byte count
// of the request, else 263.
int32_t InterpretMBAP(const FrameJob& job, const uint8_t* message, int length);

}  // namespace quorlink
