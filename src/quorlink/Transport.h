// What carries a connection's exchanges: a serial line with its worker, or a TCP client with
// its I/O thread.
#pragma once

#include <cstdint>

namespace quorlink {

class Transport {
 public:
  virtual ~Transport() = default;
  // Starts the connection's thread; false when it cannot be started. Called while the slot
  // is being published, so the thread never sees a slot half set up.
  virtual bool Start() = 0;
  // Hands the request just stored in the slot to the line; returns the request call's status.
  // Never waits for the connection's thread.
  virtual int32_t StartExchange() = 0;
  // Ends the connection. From another thread it returns once the thread has ended and the
  // line is free. From the connection's own thread (a callback) it frees the line and tells
  // the thread to end once the callback returns; the thread then touches the slot no more.
  virtual void Close() = 0;
  // From another connection's callback: when this connection is running a callback too, ends
  // it as a close from that callback would, without waiting, and answers true; else false,
  // and the caller closes as usual. Two callbacks that close each other so never wait on
  // each other.
  virtual bool CloseIfInCallback() = 0;
  // True on the connection's own thread: it runs the callbacks.
  virtual bool OnOwnThread() const = 0;
  // The thread has ended, so destroying the transport does not wait.
  virtual bool Ended() const = 0;
};

}  // namespace quorlink
