// The table of nine connection slots, kept for this process; handles are slot number + 1.
#include <mutex>
#include <new>

#include "MBGLOBALS.h"

namespace quorlink {

std::atomic<int32_t> PollDelay{250};
std::atomic<MODBUSCONNECTPROC> lpConnectionCallback{nullptr};

namespace {

// Connect and close may come from several threads of the caller; requests need no lock.
std::mutex tableMutex;

GlobalData table;

}  // namespace

CONNECTION* LookupConnection(intptr_t idConnect) {
  if (idConnect < 1 || idConnect > kSlotCount) return nullptr;
  CONNECTION& slot = table.net[idConnect - 1];
  if (!slot.InUse.load(std::memory_order_acquire)) return nullptr;
  return &slot;
}

int SlotIndex(const CONNECTION& slot) { return static_cast<int>(&slot - table.net.data()); }

intptr_t TakeSlot(uint16_t protocol, int32_t timeOut) {
  std::lock_guard lock(tableMutex);
  for (int i = 0; i < kSlotCount; ++i) {
    CONNECTION& slot = table.net[i];
    if (slot.InUse.load(std::memory_order_acquire)) continue;
    // A connection that ended by itself left its transport behind; its thread has ended.
    slot.transport.reset();
    slot.lpNotifyProcedure.store(nullptr);
    slot.hWnd.store(0);
    slot.Notification.store(0);
    slot.ConnectNotifyMsg.store(0);
    slot.lEvent = 0;
    slot.IsClosing.store(0);
    slot.pBuf.reset(new (std::nothrow) uint16_t[kDataBufferValues]());
    slot.pDebugBuf.reset(new (std::nothrow) std::atomic<uint16_t>[kTrafficRingEntries]());
    if (!slot.pBuf || !slot.pDebugBuf) {
      slot.pBuf.reset();
      slot.pDebugBuf.reset();
      return -1;
    }
    slot.Protocol = protocol;
    slot.TimeOut = timeOut;
    slot.PollInProgress.store(0);
    slot.DoTransparent.store(0);
    slot.Generation.fetch_add(1);
    // DebugIn and Exception keep what the slot's previous connection left.
    slot.InUse.store(1, std::memory_order_release);
    return i + 1;
  }
  return -1;
}

void ReleaseSlot(intptr_t idConnect) {
  std::lock_guard lock(tableMutex);
  CONNECTION& slot = table.net[idConnect - 1];
  slot.InUse.store(0, std::memory_order_release);
  slot.transport.reset();
  slot.pBuf.reset();
  slot.pDebugBuf.reset();
}

void AbandonSlot(CONNECTION& slot) {
  std::lock_guard lock(tableMutex);
  slot.InUse.store(0, std::memory_order_release);
}

}  // namespace quorlink
