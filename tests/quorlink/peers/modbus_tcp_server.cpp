/*
 * Serves the register map over Modbus TCP with libmodbus, one client at a time, from a thread
 * started once the listener is ready. Each request is recorded before its reply goes out, so a
 * test that has the reply finds the request in Requests. The destructor joins the thread before it
 * closes the listener and frees the context.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "ModbusTcpServer.h"

namespace {

// Short waits for a client and for each request let the server notice that it should stop.
constexpr int kStopCheckMs = 100;

}  // namespace

ModbusTcpServer::ModbusTcpServer(uint16_t port, int holdingStart, const char* host)
    : map_(holdingStart) {
  ctx_ = modbus_new_tcp(host, port);
  if (!ctx_) throw std::runtime_error("modbus_new_tcp failed");
  listener_ = modbus_tcp_listen(ctx_, 1);
  if (listener_ < 0) {
    modbus_free(ctx_);
    throw std::runtime_error("modbus_tcp_listen failed");
  }
  sockaddr_in address{};
  socklen_t size = sizeof address;
  // Reads back the bound port, which the kernel picks when port is 0.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  modbus_set_indication_timeout(ctx_, 0, kStopCheckMs * 1000);
  thread_ = std::thread(&ModbusTcpServer::Serve, this);
}

ModbusTcpServer::~ModbusTcpServer() {
  stop_ = true;
  thread_.join();
  close(listener_);
  modbus_free(ctx_);
}

std::vector<std::vector<uint8_t>> ModbusTcpServer::Requests() {
  std::lock_guard lock(requestsMutex_);
  return requests_;
}

void ModbusTcpServer::Serve() {
  while (!stop_) {
    pollfd pfd{listener_, POLLIN, 0};
    if (poll(&pfd, 1, kStopCheckMs) <= 0) continue;
    if (modbus_tcp_accept(ctx_, &listener_) < 0) continue;
    ServeClient();
    // Closes the client's socket; the listener stays open for the next client.
    modbus_close(ctx_);
  }
}

void ModbusTcpServer::ServeClient() {
  uint8_t request[MODBUS_TCP_MAX_ADU_LENGTH];
  while (!stop_) {
    const int length = modbus_receive(ctx_, request);
    // A timeout means an idle client, not a lost one.
    if (length < 0 && errno == ETIMEDOUT) continue;
    if (length <= 0) return;  // the client has gone
    {
      std::lock_guard lock(requestsMutex_);
      requests_.emplace_back(request, request + length);
    }
    map_.Reply(ctx_, request, length);
  }
}
