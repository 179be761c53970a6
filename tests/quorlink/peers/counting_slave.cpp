/*
 * Answers requests as holding-register reads over RTU, ASCII or Modbus TCP, from a thread that
 * runs from construction to destruction. Each reply carries a rising run of values whose start
 * moves on from one reply to the next, so IsOneReply can tell from the values alone whether they
 * belong together. The serving loops differ in how they find, check and frame a request; the count
 * and the reply body come from the same two helpers.
 */
#include "CountingSlave.h"

#include <stdexcept>

#include "ModbusFraming.h"

namespace {

constexpr int kRtuRequest = 8;
constexpr int kAsciiRequest = 17;  // ":", six bytes and the LRC as hexadecimal, CR LF
constexpr int kMbapRequest = 12;
constexpr int kMbapPrefix = 6;
// Short waits let the slave notice that it should stop.
constexpr int kStopCheckMs = 100;
constexpr uint32_t kReplyStep = 1000;
constexpr uint32_t kValueWrap = 64000;

// pdu starts at the slave address, which puts the count at bytes 4 and 5: 00 02 gives 2.
int RequestedCount(const uint8_t* pdu) { return (pdu[4] << 8) | pdu[5]; }

}  // namespace

// The thread keeps a reference to line, so line must outlive this object.
CountingSlave::CountingSlave(PtyPeer& line, Framing framing)
    : thread_([this, &line, framing] {
        if (framing == Framing::Rtu)
          ServeRtu(line);
        else
          ServeAscii(line);
      }) {}

CountingSlave::CountingSlave(TcpPeer& server)
    : thread_([this, &server] { ServeClients(server); }) {}

CountingSlave::~CountingSlave() {
  stop_ = true;
  thread_.join();
}

// Needs at least one value. 5000, 5001, 5002 pass; 5000, 6001 fail, as registers from two replies
// would.
bool CountingSlave::IsOneReply(const uint16_t* values, int count) {
  if (values[0] % kReplyStep != 0) return false;
  for (int i = 1; i < count; ++i)
    if (values[i] != values[0] + i) return false;
  return true;
}

std::vector<uint8_t> CountingSlave::ReadRequest(int count) {
  std::vector<uint8_t> frame{kSlave, 3, 0, 0, 0, static_cast<uint8_t>(count), 0, 0};
  quorlink::Calc_CRC(frame.data(), kRtuRequest - 2);
  return frame;
}

std::vector<uint8_t> CountingSlave::NextReply(int count) {
  // Bases run 0, 1000 and so on up to 63000, then start again at the 65th reply, which leaves room
  // below 65536 for the register index.
  const uint32_t base = (replies_++ * kReplyStep) % kValueWrap;
  std::vector<uint8_t> reply{kSlave, 3, static_cast<uint8_t>(2 * count)};
  for (int i = 0; i < count; ++i) {
    const uint32_t value = base + static_cast<uint32_t>(i);
    reply.push_back(static_cast<uint8_t>(value >> 8));
    reply.push_back(static_cast<uint8_t>(value & 0xFF));
  }
  return reply;
}

// A request cut short or garbled (a connection closed half-way) is dropped; the master's
// reply deadline ends that exchange.
void CountingSlave::ServeRtu(PtyPeer& line) {
  while (!stop_) {
    // One byte is awaited first so that an idle line leads back to the stop_ check.
    std::vector<uint8_t> request = line.Read(1, kStopCheckMs);
    if (request.empty()) continue;
    const std::vector<uint8_t> rest = line.Read(kRtuRequest - 1, kStopCheckMs);
    request.insert(request.end(), rest.begin(), rest.end());
    if (request.size() != kRtuRequest ||
        quorlink::Crc16(request.data(), kRtuRequest - 2) != (request[6] | (request[7] << 8)))
      continue;
    std::vector<uint8_t> reply = NextReply(RequestedCount(request.data()));
    const size_t length = reply.size();
    reply.resize(length + 2);
    quorlink::Calc_CRC(reply.data(), static_cast<int>(length));
    line.Write(reply);
  }
}

void CountingSlave::ServeAscii(PtyPeer& line) {
  while (!stop_) {
    std::vector<uint8_t> text = line.Read(1, kStopCheckMs);
    if (text.empty() || text[0] != ':') continue;
    const std::vector<uint8_t> rest = line.Read(kAsciiRequest - 1, kStopCheckMs);
    text.insert(text.end(), rest.begin(), rest.end());
    if (text.size() != kAsciiRequest) continue;
    uint8_t request[7];
    for (int i = 0; i < 7; ++i) request[i] = quorlink::AsciitoByte(text.data() + 1 + 2 * i);
    if (quorlink::Lrc(request, 6) != request[6]) continue;
    const std::vector<uint8_t> bytes = NextReply(RequestedCount(request));
    // Colon, two digits for each byte and for the LRC, CR LF: two registers make 7 bytes and 1 +
    // 16 + 2 = 19 characters.
    std::vector<uint8_t> reply(1 + 2 * (bytes.size() + 1) + 2);
    reply[0] = ':';
    int at = 1;
    for (uint8_t b : bytes) at += quorlink::BytetoAscii(b, reply.data() + at);
    at += quorlink::BytetoAscii(quorlink::Lrc(bytes.data(), static_cast<int>(bytes.size())),
                                reply.data() + at);
    reply[at] = '\r';
    reply[at + 1] = '\n';
    line.Write(reply);
  }
}

void CountingSlave::ServeClients(TcpPeer& server) {
  while (!stop_) {
    if (!server.Accept(kStopCheckMs)) continue;
    while (!stop_) {
      const std::vector<uint8_t> request = server.Read(kMbapRequest, kStopCheckMs);
      // Nothing read while the connection is open means an idle client; a partial request or the
      // end of the stream ends the connection.
      if (request.empty() && !server.ClientClosed(0)) continue;
      if (request.size() != kMbapRequest) break;  // the client has gone
      const std::vector<uint8_t> pdu = NextReply(RequestedCount(request.data() + kMbapPrefix));
      std::vector<uint8_t> reply(request.begin(), request.begin() + kMbapPrefix);
      // The length counts from the unit byte on: 7 for two registers. The identifiers before it
      // are echoed.
      reply[4] = static_cast<uint8_t>(pdu.size() >> 8);
      reply[5] = static_cast<uint8_t>(pdu.size() & 0xFF);
      reply.insert(reply.end(), pdu.begin(), pdu.end());
      try {
        server.Write(reply);
      } catch (const std::runtime_error&) {
        break;  // the client went while its reply was under way
      }
    }
    // The peer holds one client descriptor, which the next Accept would overwrite.
    server.Hang();
  }
}
