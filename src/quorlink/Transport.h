// What carries a connection's exchanges: a serial line with its worker, or a TCP client.
#pragma once

#include <cstdint>

namespace quorlink {

class Transport {
 public:
  virtual ~Transport() = default;
  // Hands the request just stored in the slot to the line; returns the request call's status.
  virtual int32_t StartExchange() = 0;
  // Ends the connection's thread and frees the line; returns after the thread has ended.
  virtual void Close() = 0;
};

}  // namespace quorlink
