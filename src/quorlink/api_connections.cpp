// The connection exports: connect, notice set-up, library-wide settings and close.
#include "CompletionNotice.h"
#include "MBAPI.h"
#include "MBGLOBALS.h"
#include "SerialConnection.h"
#include "TcpConnection.h"

namespace quorlink {

namespace {

// Both ends are accepted: port 20 connects, port 21 is refused.
constexpr int kFirstPort = 1;
constexpr int kLastPort = 20;
constexpr int32_t kShortestTimeOut = 50;
constexpr uint16_t kRevision = 1288;
constexpr uint16_t kModbusTcpPort = 502;
constexpr int32_t kConnectionMade = 3;
// Connecting waits no longer than a reply would: the slot's time-out and the same grace.
constexpr int kConnectGraceMs = 500;

// Serves the five serial connect exports, which differ only in protocol. It reserves a slot, opens
// the port for it, then publishes it. Every failure gives -1, so the caller can't tell a bad
// argument from a full table or a busy port.
intptr_t ConnectSerial(uint16_t protocol, int32_t portNo, int32_t timeout,
                       const SERIALCONFIG* pCfg) {
  // Checked before a slot is taken, so a refusal here has nothing to release. A time-out of 49
  // fails, 50 passes.
  if (portNo < kFirstPort || portNo > kLastPort || timeout < kShortestTimeOut || !pCfg) return -1;
  const intptr_t handle = TakeSlot(protocol, timeout);
  if (handle < 0) return -1;
  CONNECTION& slot = ReservedSlot(handle);
  // Stored while the slot still belongs to this call alone; once it is published the worker thread
  // runs.
  slot.RTS_Delay[0] = pCfg->RTS_Delay[0];
  slot.RTS_Delay[1] = pCfg->RTS_Delay[1];
  std::unique_ptr<SerialConnection> serial = SerialConnection::Open(slot, portNo, *pCfg);
  if (!serial) {
    // Without this the slot would stay in Connecting and be lost to later connects.
    ReleaseSlot(handle);
    return -1;
  }
  // A failed publish has already freed the slot, so ReleaseSlot must not follow it.
  return PublishSlot(handle, std::move(serial)) ? handle : -1;
}

}  // namespace

}  // namespace quorlink

using namespace quorlink;

extern "C" {

intptr_t ConnectRTU(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg) {
  return ConnectSerial(MB_PROTOCOL_RTU, PortNo, timeout, pCfg);
}

intptr_t ConnectASCII(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg) {
  return ConnectSerial(MB_PROTOCOL_ASCII, PortNo, timeout, pCfg);
}

intptr_t ConnectPasonASCII(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg) {
  return ConnectSerial(MB_PROTOCOL_PASON_ASCII, PortNo, timeout, pCfg);
}

intptr_t ConnectDanielsRTU(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg) {
  return ConnectSerial(MB_PROTOCOL_DANIELS_RTU, PortNo, timeout, pCfg);
}

intptr_t ConnectDanielsASCII(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg) {
  return ConnectSerial(MB_PROTOCOL_DANIELS_ASCII, PortNo, timeout, pCfg);
}

intptr_t ConnectTCP(uint32_t SvrIPaddr, const MBAPPARAMS* pParams) {
  return ConnectTCP2(SvrIPaddr, kModbusTcpPort, pParams);
}

intptr_t ConnectTCP2(uint32_t SvrIPaddr, uint16_t TCPport, const MBAPPARAMS* pParams) {
  if (!pParams) return -1;
  const intptr_t handle = TakeSlot(pParams->Protocol, pParams->Timeout);
  if (handle < 0) return -1;
  CONNECTION& slot = ReservedSlot(handle);
  // The sum is made in 64 bits, so a Timeout near the int32_t maximum cannot overflow; 1000 gives
  // a limit of 1500 ms.
  std::unique_ptr<TcpConnection> tcp =
      TcpConnection::Open(slot, SvrIPaddr, TCPport, int64_t{pParams->Timeout} + kConnectGraceMs);
  if (!tcp) {
    ReleaseSlot(handle);
    return -1;
  }
  // The notices are set up before the I/O thread can raise one.
  slot.ConnectNotifyMsg.store(pParams->ConnectMsg, std::memory_order_release);
  slot.hWnd.store(pParams->hWnd, std::memory_order_release);
  slot.Notification.store(pParams->NotifyMsg, std::memory_order_release);
  // Taken after the token and message are stored but before publishing: from then on another call
  // may close the slot.
  const NoticeTarget made = ConnectionStateTarget(slot);
  if (!PublishSlot(handle, std::move(tcp))) return -1;
  // Sent only once the handle works, yet before the caller has received it as the return value.
  AnnounceConnectionState(made, kConnectionMade);
  return handle;
}

// hWnd names the connection by its handle: its I/O thread stands where its window stood.
intptr_t MBAPWndProc(uint32_t hWnd, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  // Held until the return, so no close can destroy the transport while the message is being
  // queued.
  const OpenSlot slot(hWnd);
  if (!slot) return 0;
  // Null for a serial slot, whose transport has no message procedure; the call then answers 0, as
  // it does for a bad handle.
  auto* tcp = dynamic_cast<TcpConnection*>(slot->transport.get());
  if (!tcp) return 0;
  return tcp->Message(msg, wParam, lParam);
}

int32_t HookRspNotification(intptr_t idConnect, uint32_t hWnd, uint32_t NotifyMsg, int32_t lEvent) {
  const OpenSlot slot(idConnect);
  if (!slot) return MB_BAD_HANDLE;
  slot->hWnd.store(hWnd, std::memory_order_release);
  slot->Notification.store(NotifyMsg, std::memory_order_release);
  // A plain field, unlike the two atomics above, so it relies on the slot's lock.
  slot->lEvent = lEvent;
  return MB_OK;
}

// Answers 1 for success and 0 for a bad handle, the reverse of the status codes. A null lpCallback
// restores the slot's initial state of no callback.
int32_t EnableModbusCallback(intptr_t idConnect, MODBUSNOTIFYPROC lpCallback) {
  const OpenSlot slot(idConnect);
  if (!slot) return 0;
  slot->lpNotifyProcedure.store(lpCallback, std::memory_order_release);
  return 1;
}

int32_t EnableConnectionCallback(MODBUSCONNECTPROC lpCallback) {
  lpConnectionCallback.store(lpCallback, std::memory_order_release);
  return 1;
}

// Relaxed order is enough because no other data is handed over with this value.
int32_t GetPollDelay(void) { return PollDelay.load(std::memory_order_relaxed); }

void SetPollDelay(int32_t msDelay) { PollDelay.store(msDelay, std::memory_order_relaxed); }

uint16_t Get_Modbus_DLL_Revision(void) { return kRevision; }

int32_t CloseConnection(intptr_t idConnect) { return CloseSlot(idConnect); }
}
