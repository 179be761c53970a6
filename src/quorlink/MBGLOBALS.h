// The library's table of nine connection slots and its library-wide settings.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "MODBUSM.h"
#include "Transport.h"

namespace quorlink {

constexpr int kSlotCount = 9;
constexpr int kTrafficRingEntries = 1024;
constexpr int kTransparentBufSize = 1000;
// Traffic-ring entries of received bytes carry this on top of the byte's value.
constexpr uint16_t kReceivedMark = 256;

// Largest accepted requests: the one-byte byte count and the 256-byte serial frame bound them.
constexpr int kMaxReadCoils = 2000;
constexpr int kMaxWriteCoils = 1968;
constexpr int kMaxReadRegisters = 125;
constexpr int kMaxWriteRegisters = 123;
constexpr int kMaxRead32BitValues = 62;  // Daniels 32-bit registers and function-65 floats
constexpr int kMaxWrite32BitValues = 61;

// The data buffer holds every value a request carries or a reply unpacks: a read of 2000
// coils as one 16-bit value each, or 1968 coils handed to a Daniels slot as 32-bit values.
constexpr int kDataBufferValues = 2 * kMaxWriteCoils;
static_assert(kDataBufferValues >= kMaxReadCoils);
// MODBUSResponse copies at most this many values unless the last read unpacked more.
constexpr int kResponseCopyValues = 128;

// One connection slot. Fields the caller's thread and the worker hand over are atomics:
// the request call stores the request, then sets PollInProgress with release; the worker
// stores the result, then clears it with release; readers test it with acquire.
struct CONNECTION {
  std::atomic<int32_t> InUse{0};
  std::atomic<uint32_t> Generation{0};  // counts the connections the slot has served
  std::atomic<uint32_t> hWnd{0};
  std::atomic<uint32_t> Notification{0};
  int32_t lEvent = 0;
  uint16_t Protocol = MB_PROTOCOL_RTU;
  int32_t TimeOut = 0;
  std::atomic<int32_t> PollInProgress{0};
  MODBUSMSG OutMsg{};
  int32_t Exception = 0;
  std::unique_ptr<uint16_t[]> pBuf;
  std::unique_ptr<std::atomic<uint16_t>[]> pDebugBuf;
  std::atomic<int32_t> DebugIn{0};
  std::atomic<int32_t> DoTransparent{0};
  uint8_t TransparentBuf[kTransparentBufSize]{};
  int32_t TransparentOut = 0;
  std::atomic<int32_t> TransparentIn{0};
  uint8_t RTS_Delay[2]{};
  std::atomic<int32_t> IsClosing{0};
  std::atomic<MODBUSNOTIFYPROC> lpNotifyProcedure{nullptr};
  std::atomic<uint32_t> ConnectNotifyMsg{0};  // connection-state message of a TCP slot
  // Declared last so that it is destroyed first: unloading the library ends the worker
  // before the buffers it uses go.
  std::unique_ptr<Transport> transport;  // serial line or Modbus TCP
};

// The table belongs to this process: the program is the library's only user.
struct GlobalData {
  std::array<CONNECTION, kSlotCount> net;
};

// Library-wide settings.
extern std::atomic<int32_t> PollDelay;
extern std::atomic<MODBUSCONNECTPROC> lpConnectionCallback;

// The slot of a handle, or null for a handle outside 1-9 or a slot not in use.
CONNECTION* LookupConnection(intptr_t idConnect);
// Takes the first free slot for a new connection and allocates its buffers; -1 when none.
intptr_t TakeSlot(uint16_t protocol, int32_t timeOut);
// Frees the slot's buffers and its transport and marks it free.
void ReleaseSlot(intptr_t idConnect);
// Marks the slot free from its own connection's thread, which cannot free the transport it
// runs in: later calls with the handle give 256, and the ended transport and the buffers
// go when the slot is taken again or the library is unloaded.
void AbandonSlot(CONNECTION& slot);
// The slot's index in the table (0-8).
int SlotIndex(const CONNECTION& slot);

}  // namespace quorlink
