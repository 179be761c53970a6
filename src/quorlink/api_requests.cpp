// The request and fetch exports: validate, store the request in the slot, hand it to the
// connection's transport; fetch results once the exchange has ended. Each holds the slot for
// its whole length, so a close on another thread waits for it and then frees the slot.
#include <algorithm>
#include <cstring>

#include "MBAPI.h"
#include "MBGLOBALS.h"
#include "ModbusFraming.h"
#include "RequestChecks.h"

namespace quorlink {

namespace {

bool Busy(const CONNECTION& slot) {
  return slot.PollInProgress.load(std::memory_order_acquire) != 0;
}

// The request is stored; mark the slot busy and start the exchange. A raw reply left by an
// earlier exchange is gone from here on.
int32_t StartRequest(CONNECTION& slot, bool transparent) {
  slot.Exception = MB_OK;
  slot.TransparentIn = 0;
  slot.DoTransparent.store(transparent ? 1 : 0, std::memory_order_relaxed);
  slot.PollInProgress.store(1, std::memory_order_release);
  return slot.transport->StartExchange();
}

// Values a read leaves in the data buffer; a read of more than the usual 128 values
// may be fetched whole.
int ValuesOfRead(const MODBUSMSG& msg, uint16_t protocol) {
  switch (msg.CmdId) {
    case 1:
    case 2:
      return msg.Length;
    case 3:
    case 4:
      return UsesDanielsRule(msg, protocol) ? 2 * msg.Length : msg.Length;
    case 65:
      return 2 * msg.Length;
    default:
      return 0;
  }
}

}  // namespace

}  // namespace quorlink

using namespace quorlink;

extern "C" {

int32_t PollMODBUS(intptr_t idConnect, const MODBUSMSG* pMsg) {
  const OpenSlot slot(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
  if (!pMsg) return MB_NO_MESSAGE;
  if (const int32_t status = CheckReadRequest(*pMsg, slot->Protocol); status != MB_OK)
    return status;
  slot->OutMsg = *pMsg;
  return StartRequest(*slot, false);
}

int32_t WriteMODBUS(intptr_t idConnect, const MODBUSMSG* pMsg, const uint16_t* pDataArray) {
  const OpenSlot slot(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
  if (!pMsg) return MB_NO_MESSAGE;
  if (const int32_t status = CheckWriteRequest(*pMsg, slot->Protocol); status != MB_OK)
    return status;
  slot->OutMsg = *pMsg;
  if (!slot->pBuf) return MB_NO_BUFFER;
  if (pDataArray) {
    // Daniels slots take every value as 32 bits.
    const bool wide =
        slot->Protocol == MB_PROTOCOL_DANIELS_ASCII || slot->Protocol == MB_PROTOCOL_DANIELS_RTU;
    const int values = (wide ? 2 : 1) * pMsg->Length;
    std::memcpy(slot->pBuf.get(), pDataArray, values * sizeof(uint16_t));
  }
  return StartRequest(*slot, false);
}

int32_t MODBUSResponse(intptr_t idConnect, MODBUSMSG* pMsg, uint16_t* pDataArray,
                       uint16_t MaxArraySize) {
  const OpenSlot slot(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
  if (!pMsg) return MB_NO_MESSAGE;
  *pMsg = slot->OutMsg;
  if (!slot->pBuf) return MB_NO_BUFFER;
  if (pDataArray) {
    const int held = std::max(kResponseCopyValues, ValuesOfRead(slot->OutMsg, slot->Protocol));
    const int values = std::min<int>(MaxArraySize, held);
    std::memcpy(pDataArray, slot->pBuf.get(), values * sizeof(uint16_t));
  }
  return slot->Exception;
}

int32_t WriteTransparentString(intptr_t idConnect, uint16_t OutCount, const uint8_t* pOutBuf) {
  const OpenSlot slot(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (OutCount > kTransparentBufSize || (OutCount > 0 && !pOutBuf)) return MB_BAD_TEXT;
  if (Busy(*slot)) return MB_BUSY;
  if (OutCount > 0) std::memcpy(slot->TransparentBuf, pOutBuf, OutCount);
  slot->TransparentOut = OutCount;
  return StartRequest(*slot, true);
}

int32_t ReadTransparentResponse(intptr_t idConnect, uint16_t* pInCount, uint8_t* pInBuf,
                                uint16_t InBufSize) {
  const OpenSlot slot(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (!pInCount || (InBufSize > 0 && !pInBuf)) return MB_BAD_TEXT;
  // The connection's thread fills the reply byte by byte until the exchange ends.
  const int count = Busy(*slot) ? 0 : std::min<int>(InBufSize, slot->TransparentIn);
  if (count > 0) std::memcpy(pInBuf, slot->TransparentBuf, count);
  *pInCount = static_cast<uint16_t>(count);
  return MB_OK;
}

int32_t ReadDebugData(intptr_t idConnect, uint16_t* pDataArray, int32_t StrtIdx,
                      int32_t MaxBufSize) {
  const OpenSlot slot(idConnect);
  if (!slot || !pDataArray || StrtIdx < 0 || StrtIdx >= kTrafficRingEntries || MaxBufSize < 0)
    return 0;
  for (int32_t i = 0; i < MaxBufSize; ++i)
    pDataArray[i] =
        slot->pDebugBuf[(StrtIdx + i) % kTrafficRingEntries].load(std::memory_order_relaxed);
  return MaxBufSize;
}
}
