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

ModbusTcpServer::ModbusTcpServer() {
  ctx_ = modbus_new_tcp("127.0.0.1", 0);
  if (!ctx_) throw std::runtime_error("modbus_new_tcp failed");
  listener_ = modbus_tcp_listen(ctx_, 1);
  if (listener_ < 0) throw std::runtime_error("modbus_tcp_listen failed");
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  modbus_set_indication_timeout(ctx_, 0, kStopCheckMs * 1000);
  map_ = modbus_mapping_new(kItems, kItems, kItems, kItems);
  for (int i = 0; i < kItems; ++i) {
    map_->tab_registers[i] = static_cast<uint16_t>(1000 + i);
    map_->tab_input_registers[i] = static_cast<uint16_t>(2000 + i);
    map_->tab_bits[i] = i % 3 == 0;
    map_->tab_input_bits[i] = i % 3 == 0;
  }
  thread_ = std::thread(&ModbusTcpServer::Serve, this);
}

ModbusTcpServer::~ModbusTcpServer() {
  stop_ = true;
  thread_.join();
  close(listener_);
  modbus_mapping_free(map_);
  modbus_free(ctx_);
}

uint16_t ModbusTcpServer::HoldingRegister(int index) {
  std::lock_guard lock(mutex_);
  return map_->tab_registers[index];
}

uint8_t ModbusTcpServer::Coil(int index) {
  std::lock_guard lock(mutex_);
  return map_->tab_bits[index];
}

std::vector<std::vector<uint8_t>> ModbusTcpServer::Requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

void ModbusTcpServer::Serve() {
  while (!stop_) {
    pollfd pfd{listener_, POLLIN, 0};
    if (poll(&pfd, 1, kStopCheckMs) <= 0) continue;
    if (modbus_tcp_accept(ctx_, &listener_) < 0) continue;
    ServeClient();
    modbus_close(ctx_);
  }
}

void ModbusTcpServer::ServeClient() {
  uint8_t request[MODBUS_TCP_MAX_ADU_LENGTH];
  while (!stop_) {
    const int length = modbus_receive(ctx_, request);
    if (length < 0 && errno == ETIMEDOUT) continue;
    if (length <= 0) return;  // the client has gone
    std::lock_guard lock(mutex_);
    requests_.emplace_back(request, request + length);
    modbus_reply(ctx_, request, length, map_);
  }
}
