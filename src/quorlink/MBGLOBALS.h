// The library's table of nine connection slots and its library-wide settings.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "MODBUSM.h"
#include "Transport.h"

namespace quorlink {

constexpr int kSlotCount = 9;
constexpr int kTrafficRingEntries = 1024;
constexpr int kTransparentBufSize = 1000;
// Traffic-ring entries of received bytes carry this on top of the byte's value.
constexpr uint16_t kReceivedMark = 256;

// Largest accepted requests. Coils stop at 960 for reads and writes alike: callers rely on
// 961 being refused. Registers stop at the Modbus maxima, which keep every frame and reply
// within the 256 bytes of a serial frame.
constexpr int kMaxReadCoils = 960;
constexpr int kMaxWriteCoils = 960;
constexpr int kMaxReadRegisters = 125;
constexpr int kMaxWriteRegisters = 123;
constexpr int kMaxRead32BitValues = 62;  // Daniels 32-bit registers and function-65 floats
constexpr int kMaxWrite32BitValues = 61;

// The data buffer holds every value a request carries or a reply unpacks: a read of 960
// coils as one 16-bit value each, or 960 coils handed to a Daniels slot as 32-bit values.
constexpr int kDataBufferValues = 2 * kMaxWriteCoils;
static_assert(kDataBufferValues >= kMaxReadCoils);
// MODBUSResponse copies at most this many values unless the last read unpacked more.
constexpr int kResponseCopyValues = 128;

// Free: takeable. Connecting: taken by a connect call that has not finished; invisible to
// every other call. Open: the handle works. Closing: a close waits for the connection's
// thread; the handle no longer works and the slot cannot be taken yet.
enum class SlotState : uint8_t { Free, Connecting, Open, Closing };

// One connection slot. The slot's lock covers its state, its buffers' lifetime and its
// transport: every call holds it while it uses them, so no close frees them under a reader.
// The exchange itself is handed over by PollInProgress without the lock: the request call
// stores the request, then sets the flag with release; the connection's thread stores the
// result, then clears it with release; readers test it with acquire.
struct CONNECTION {
  std::mutex lock;
  SlotState State = SlotState::Free;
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
  int32_t TransparentIn = 0;
  uint8_t RTS_Delay[2]{};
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

// Holds the slot of an open connection for the length of one call: meanwhile no close can
// free its buffers or its transport. Empty for a handle outside 1-9 or a slot not open.
class OpenSlot {
 public:
  explicit OpenSlot(intptr_t idConnect);
  explicit operator bool() const { return slot_ != nullptr; }
  CONNECTION* operator->() const { return slot_; }
  CONNECTION& operator*() const { return *slot_; }

 private:
  std::unique_lock<std::mutex> lock_;
  CONNECTION* slot_ = nullptr;
};

// Reserves the first free slot for a connect call and allocates its buffers; -1 when none.
// Until it is published the slot belongs to that call alone.
intptr_t TakeSlot(uint16_t protocol, int32_t timeOut);
// The slot a connect call reserved.
CONNECTION& ReservedSlot(intptr_t idConnect);
// Stores the transport in the reserved slot and starts it; the handle works from then on.
// False when the transport cannot start: the slot is free again.
bool PublishSlot(intptr_t idConnect, std::unique_ptr<Transport> transport);
// Frees a reserved slot whose connect call failed.
void ReleaseSlot(intptr_t idConnect);
// Ends the connection of an open slot and frees the slot; 256 for a bad handle.
int32_t CloseSlot(intptr_t idConnect);
// The connection's own thread found its line gone: frees the slot unless a close already
// holds it. True when it did; target then names where the loss is announced.
struct NoticeTarget;
bool LoseSlot(CONNECTION& slot, const Transport& transport, NoticeTarget& target);
// The slot's index in the table (0-8).
int SlotIndex(const CONNECTION& slot);

}  // namespace quorlink
