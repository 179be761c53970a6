// The request and fetch exports: validate, store the request in the slot, hand it to the
// connection's transport; fetch results once the exchange has ended.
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

// The request is stored; mark the slot busy and start the exchange.
int32_t StartRequest(CONNECTION& slot, bool transparent) {
  slot.Exception = MB_OK;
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
  CONNECTION* slot = LookupConnection(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
  if (const int32_t status = CheckReadRequest(*pMsg, slot->Protocol); status != MB_OK)
    return status;
  slot->OutMsg = *pMsg;
  return StartRequest(*slot, false);
}

int32_t WriteMODBUS(intptr_t idConnect, const MODBUSMSG* pMsg, const uint16_t* pDataArray) {
  CONNECTION* slot = LookupConnection(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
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
  CONNECTION* slot = LookupConnection(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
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
  CONNECTION* slot = LookupConnection(idConnect);
  if (!slot || OutCount > kTransparentBufSize) return MB_BAD_HANDLE;
  if (Busy(*slot)) return MB_BUSY;
  if (OutCount > 0) std::memcpy(slot->TransparentBuf, pOutBuf, OutCount);
  slot->TransparentOut = OutCount;
  return StartRequest(*slot, true);
}

int32_t ReadTransparentResponse(intptr_t idConnect, uint16_t* pInCount, uint8_t* pInBuf,
                                uint16_t InBufSize) {
  CONNECTION* slot = LookupConnection(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  const int held = slot->TransparentIn.load(std::memory_order_acquire);
  const int count = std::min<int>(InBufSize, held);
  std::memcpy(pInBuf, slot->TransparentBuf, count);
  *pInCount = static_cast<uint16_t>(count);
  return MB_OK;
}

int32_t ReadDebugData(intptr_t idConnect, uint16_t* pDataArray, int32_t StrtIdx,
                      int32_t MaxBufSize) {
  CONNECTION* slot = LookupConnection(idConnect);
  if (!slot || StrtIdx < 0 || StrtIdx >= kTrafficRingEntries || MaxBufSize < 0) return 0;
  for (int32_t i = 0; i < MaxBufSize; ++i)
    pDataArray[i] =
        slot->pDebugBuf[(StrtIdx + i) % kTrafficRingEntries].load(std::memory_order_relaxed);
  return MaxBufSize;
}
}
