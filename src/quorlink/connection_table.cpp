// The table of nine connection slots, kept for this process; handles are slot number + 1.
#include <new>
#include <utility>
#include <vector>

#include "CompletionNotice.h"
#include "MBGLOBALS.h"
#include "WorkerThread.h"

namespace quorlink {

std::atomic<int32_t> PollDelay{250};
std::atomic<MODBUSCONNECTPROC> lpConnectionCallback{nullptr};

namespace {

// Connections ended from their own thread (a callback that closed them, a line that went)
// wait here until their thread has returned, and are destroyed from another thread: at the
// next connect or close, or when the library is unloaded.
class StoppedTransports {
 public:
  void Add(std::unique_ptr<Transport> transport) {
    std::lock_guard lock(mutex_);
    stopped_.push_back(std::move(transport));
  }
  // Destroys those whose thread has returned.
  void Reap() {
    std::vector<std::unique_ptr<Transport>> ended;
    {
      std::lock_guard lock(mutex_);
      for (auto& transport : stopped_)
        if (transport->Ended()) ended.push_back(std::move(transport));
      std::erase(stopped_, nullptr);
    }
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transport>> stopped_;
};

StoppedTransports stopped;

GlobalData table;

bool ValidHandle(intptr_t idConnect) { return idConnect >= 1 && idConnect <= kSlotCount; }

// Frees what the slot's connection held; called with the slot's lock held.
void FreeSlot(CONNECTION& slot) {
  slot.pBuf.reset();
  slot.pDebugBuf.reset();
  slot.State = SlotState::Free;
}

}  // namespace

OpenSlot::OpenSlot(intptr_t idConnect) {
  if (!ValidHandle(idConnect)) return;
  CONNECTION& slot = table.net[idConnect - 1];
  lock_ = std::unique_lock(slot.lock);
  if (slot.State != SlotState::Open) {
    lock_.unlock();
    return;
  }
  slot_ = &slot;
}

int SlotIndex(const CONNECTION& slot) { return static_cast<int>(&slot - table.net.data()); }

intptr_t TakeSlot(uint16_t protocol, int32_t timeOut) {
  stopped.Reap();
  for (int i = 0; i < kSlotCount; ++i) {
    CONNECTION& slot = table.net[i];
    std::lock_guard lock(slot.lock);
    if (slot.State != SlotState::Free) continue;
    slot.lpNotifyProcedure.store(nullptr);
    slot.hWnd.store(0);
    slot.Notification.store(0);
    slot.ConnectNotifyMsg.store(0);
    slot.lEvent = 0;
    slot.pBuf.reset(new (std::nothrow) uint16_t[kDataBufferValues]());
    slot.pDebugBuf.reset(new (std::nothrow) std::atomic<uint16_t>[kTrafficRingEntries]());
    if (!slot.pBuf || !slot.pDebugBuf) {
      FreeSlot(slot);
      return -1;
    }
    slot.Protocol = protocol;
    slot.TimeOut = timeOut;
    slot.PollInProgress.store(0);
    slot.DoTransparent.store(0);
    slot.TransparentIn = 0;
    slot.Generation.fetch_add(1);
    // DebugIn and Exception keep what the slot's previous connection left.
    slot.State = SlotState::Connecting;
    return i + 1;
  }
  return -1;
}

CONNECTION& ReservedSlot(intptr_t idConnect) { return table.net[idConnect - 1]; }

bool PublishSlot(intptr_t idConnect, std::unique_ptr<Transport> transport) {
  CONNECTION& slot = table.net[idConnect - 1];
  std::lock_guard lock(slot.lock);
  if (!transport->Start()) {
    FreeSlot(slot);
    return false;
  }
  slot.transport = std::move(transport);
  slot.State = SlotState::Open;
  return true;
}

void ReleaseSlot(intptr_t idConnect) {
  CONNECTION& slot = table.net[idConnect - 1];
  std::lock_guard lock(slot.lock);
  FreeSlot(slot);
}

int32_t CloseSlot(intptr_t idConnect) {
  if (!ValidHandle(idConnect)) return MB_BAD_HANDLE;
  CONNECTION& slot = table.net[idConnect - 1];
  std::unique_lock lock(slot.lock);
  if (slot.State != SlotState::Open) return MB_BAD_HANDLE;
  if (slot.transport->OnOwnThread()) {
    // A callback cannot wait for its own thread: the thread ends once the callback returns.
    slot.transport->Close();
    stopped.Add(std::move(slot.transport));
    FreeSlot(slot);
    return MB_OK;
  }
  // Two connections whose callbacks close each other would each wait for the other's
  // callback to return: a callback never waits for another connection's callback.
  if (WorkerThread::CallerIsWorker() && slot.transport->CloseIfInCallback()) {
    stopped.Add(std::move(slot.transport));
    FreeSlot(slot);
    return MB_OK;
  }
  // Calls made meanwhile (the connection's callbacks among them) find the handle closed.
  slot.State = SlotState::Closing;
  lock.unlock();
  slot.transport->Close();
  lock.lock();
  std::unique_ptr<Transport> ended = std::move(slot.transport);
  FreeSlot(slot);
  lock.unlock();
  ended.reset();
  stopped.Reap();
  return MB_OK;
}

bool LoseSlot(CONNECTION& slot, const Transport& transport, NoticeTarget& target) {
  std::lock_guard lock(slot.lock);
  if (slot.State != SlotState::Open || slot.transport.get() != &transport) return false;
  target = ConnectionStateTarget(slot);
  stopped.Add(std::move(slot.transport));
  FreeSlot(slot);
  return true;
}

}  // namespace quorlink
