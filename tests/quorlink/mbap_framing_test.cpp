// Modbus TCP framing against byte vectors, with no I/O: requests with their MBAP headers,
// the length check of headers off the network, and the checks of replies.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "MbapFraming.h"

namespace {

using quorlink::FrameJob;
using Bytes = std::vector<uint8_t>;

// Checks the building of Modbus TCP requests and the unpacking of replies by calling the framing
// functions directly on byte arrays. Two tables drive the parameterised tests: request cases pair
// a message with the exact frame expected, and reply cases pair received bytes with a status and
// the values stored. Separate tests cover what the tables leave out: a function refused over TCP,
// the Daniels protocol, raw text and the limits of the header's length field.
struct RequestCase {
  const char* name;
  MODBUSMSG msg;
  std::vector<uint16_t> data;
  // Appears in the frame low byte first: 0x1234 gives 0x34, 0x12.
  uint16_t transactionId;
  Bytes frame;
};

// gtest finds this by argument type and prints the case's name instead of the struct's raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class MbapRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(MbapRequests, AreBuiltByteForByte) {
  const RequestCase& c = GetParam();
  std::vector<uint16_t> data = c.data;
  // Read cases have no data, and an empty vector's data() may be null; padding a copy gives the
  // call a real buffer.
  data.resize(16);
  uint8_t frame[quorlink::kTcpBufSize];
  const quorlink::MbapRequest request =
      quorlink::FormatMBAP(FrameJob{c.msg, MB_PROTOCOL_RTU, data.data()}, c.transactionId, frame);
  ASSERT_EQ(request.status, MB_OK);
  EXPECT_EQ(Bytes(frame, frame + request.length), c.frame);
}

// The length field counts from the unit identifier on: ten coils give 7 + 2 = 9, two registers 7 +
// 4 = 11. Coils are packed lowest bit first, so 1, 0, 1, 1 becomes 0x0D and the last two become
// 0x03. A single coil is sent as 0xFF00 for the value 7 and 0x0000 for 0. The names become test
// names, so they must be unique and plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Functions, MbapRequests,
    ::testing::Values(
        RequestCase{"ReadInputs", {247, 4, 10, 12}, {}, 1,
                    {0x01, 0x00, 0, 0, 0, 6, 0xF7, 0x04, 0x00, 0x09, 0x00, 0x0C}},
        RequestCase{"ReadCoils", {1, 1, 1, 960}, {}, 0x1234,
                    {0x34, 0x12, 0, 0, 0, 6, 0x01, 0x01, 0x00, 0x00, 0x03, 0xC0}},
        RequestCase{"ReadFloats", {9, 65, 0x1001, 4}, {}, 2,
                    {0x02, 0x00, 0, 0, 0, 6, 0x09, 0x41, 0x10, 0x00, 0x00, 0x04}},
        RequestCase{"CoilOn", {3, 5, 20, 1}, {7}, 3,
                    {0x03, 0x00, 0, 0, 0, 6, 0x03, 0x05, 0x00, 0x13, 0xFF, 0x00}},
        RequestCase{"CoilOff", {3, 5, 20, 1}, {0}, 4,
                    {0x04, 0x00, 0, 0, 0, 6, 0x03, 0x05, 0x00, 0x13, 0x00, 0x00}},
        RequestCase{"OneRegister", {3, 6, 1, 1}, {0xBEEF}, 5,
                    {0x05, 0x00, 0, 0, 0, 6, 0x03, 0x06, 0x00, 0x00, 0xBE, 0xEF}},
        RequestCase{"Coils", {0, 15, 11, 10}, {1, 0, 1, 1, 0, 0, 0, 0, 1, 1}, 6,
                    {0x06, 0x00, 0, 0, 0, 9, 0x00, 0x0F, 0x00, 0x0A, 0x00, 0x0A, 0x02, 0x0D,
                     0x03}},
        RequestCase{"Registers", {2, 16, 0x100, 2}, {0x1234, 0xABCD}, 0xFFFF,
                    {0xFF, 0xFF, 0, 0, 0, 11, 0x02, 0x10, 0x00, 0xFF, 0x00, 0x02, 0x04, 0x12,
                     0x34, 0xAB, 0xCD}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MbapRequest, MaskWriteHasNoTcpForm) {
  std::vector<uint16_t> data{0xF2, 0x25};
  uint8_t frame[quorlink::kTcpBufSize];
  const MODBUSMSG msg{1, 22, 31, 2};
  // Only the status is compared, since a refused request has no frame to check.
  EXPECT_EQ(quorlink::FormatMBAP(FrameJob{msg, MB_PROTOCOL_RTU, data.data()}, 1, frame).status,
            MB_TCP_BAD_WRITE);
}

TEST(MbapRequest, RegistersStaySixteenBitsWideOnADanielsSlot) {
  std::vector<uint16_t> data{0x1234, 0xABCD, 0, 0};
  uint8_t frame[quorlink::kTcpBufSize];
  const MODBUSMSG write{2, 16, 5001, 2};
  quorlink::MbapRequest request = quorlink::FormatMBAP(
      FrameJob{write, MB_PROTOCOL_DANIELS_RTU, data.data()}, 1, frame);
  ASSERT_EQ(request.status, MB_OK);
  // The byte count is 4, two bytes for each of the two registers; 32-bit values would make it 8.
  // Address 5001 goes out as 5000, 0x1388.
  EXPECT_EQ(Bytes(frame, frame + request.length),
            (Bytes{0x01, 0x00, 0, 0, 0, 11, 0x02, 0x10, 0x13, 0x88, 0x00, 0x02, 0x04, 0x12, 0x34,
                   0xAB, 0xCD}));
  const MODBUSMSG read{2, 3, 5001, 2};
  request =
      quorlink::FormatMBAP(FrameJob{read, MB_PROTOCOL_DANIELS_RTU, data.data()}, 2, frame);
  ASSERT_EQ(request.status, MB_OK);
  EXPECT_EQ(Bytes(frame, frame + request.length),
            (Bytes{0x02, 0x00, 0, 0, 0, 6, 0x02, 0x03, 0x13, 0x88, 0x00, 0x02}));
}

TEST(MbapRequest, RawTextLosesItsCrcAndMustFitTheBuffer) {
  Bytes text(521);
  // The cast wraps at 256; neighbouring bytes differ, so a shifted copy would not compare equal.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>(i * 7);
  uint8_t frame[quorlink::kTcpBufSize];

  quorlink::MbapRequest request = quorlink::FormatCustomMBAP(text.data(), 520, 9, frame);
  ASSERT_EQ(request.status, MB_OK);
  // 520 bytes less the 2 of the CRC leave 518, and the 6-byte header makes 524. The length field
  // holds 518 as 0x02, 0x06.
  ASSERT_EQ(request.length, 524);
  EXPECT_EQ(Bytes(frame, frame + 6), (Bytes{0x09, 0x00, 0, 0, 0x02, 0x06}));
  EXPECT_EQ(Bytes(frame + 6, frame + 524), Bytes(text.begin(), text.begin() + 518));

  // Two bytes are all CRC, so the result is a bare header with length 0.
  request = quorlink::FormatCustomMBAP(text.data(), 2, 10, frame);
  ASSERT_EQ(request.status, MB_OK);
  EXPECT_EQ(Bytes(frame, frame + request.length), (Bytes{0x0A, 0x00, 0, 0, 0, 0}));

  // One byte more than the longest text accepted above; the two calls after it are too short to
  // hold a CRC.
  EXPECT_EQ(quorlink::FormatCustomMBAP(text.data(), 521, 11, frame).status, MB_SEND_FAILED);
  EXPECT_EQ(quorlink::FormatCustomMBAP(text.data(), 1, 11, frame).status, MB_SEND_FAILED);
  EXPECT_EQ(quorlink::FormatCustomMBAP(text.data(), 0, 11, frame).status, MB_SEND_FAILED);
}

TEST(MbapHeader, LengthOutsideTheBufferIsNotTrusted) {
  // The expected result is the whole message, 6 header bytes plus the length field, or 0 for a
  // refused header. Lengths 2 to 518 bound the accepted range: 2 gives 8 and 518 gives 524, while
  // 1 and 519 give 0.
  const struct {
    uint8_t high, low;
    int length;
  } cases[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 8}, {0, 6, 12}, {0x02, 0x06, 524},
               {0x02, 0x07, 0}, {0x03, 0xE8, 0}, {0xFF, 0xFF, 0}};
  for (const auto& c : cases) {
    const uint8_t header[6] = {1, 0, 0, 0, c.high, c.low};
    // The casts make the failure message show numbers, as a uint8_t would print as a character.
    EXPECT_EQ(quorlink::MbapMessageLength(header), c.length) << int(c.high) << ":" << int(c.low);
  }
}

struct ReplyCase {
  const char* name;
  MODBUSMSG msg;
  Bytes reply;  // from the unit identifier on
  int32_t status;
  // A closing 0xEEEE shows that storing stopped there.
  std::vector<uint16_t> values;  // first values of the data buffer afterwards
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class MbapReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(MbapReplies, AreCheckedAndUnpacked) {
  const ReplyCase& c = GetParam();
  // The length is written as a single byte, so a case's reply must stay below 256 bytes.
  Bytes message{0x01, 0x00, 0, 0, 0, static_cast<uint8_t>(c.reply.size())};
  message.insert(message.end(), c.reply.begin(), c.reply.end());
  std::vector<uint16_t> data(16, 0xEEEE);
  EXPECT_EQ(quorlink::InterpretMBAP(FrameJob{c.msg, MB_PROTOCOL_RTU, data.data()}, message.data(),
                                    static_cast<int>(message.size())),
            c.status);
  // Compares only as many entries as the case lists, which may be at most the 16 allocated.
  EXPECT_EQ(std::vector<uint16_t>(data.begin(), data.begin() + c.values.size()), c.values);
}

// A reply is accepted only when its byte count fits the request and the data is really there: two
// registers need 4, so a count of 2 fails, and so does a count of 4 followed by two bytes. Refused
// replies leave the buffer untouched. An exception sets the top bit of the function, 3 becoming
// 0x83, and its code 2 is the status. Function 65 succeeds here without storing its values.
INSTANTIATE_TEST_SUITE_P(
    Replies, MbapReplies,
    ::testing::Values(
        ReplyCase{"Registers", {1, 3, 1, 2}, {1, 3, 4, 0x12, 0x34, 0x00, 0x0B}, MB_OK,
                  {0x1234, 0x000B, 0xEEEE}},
        ReplyCase{"Coils", {1, 1, 1, 10}, {1, 1, 2, 0x0D, 0x02}, MB_OK,
                  {1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0xEEEE}},
        ReplyCase{"ByteCountShort", {1, 3, 1, 2}, {1, 3, 2, 0x12, 0x34}, MB_NO_REPLY,
                  {0xEEEE}},
        ReplyCase{"ByteCountLong", {1, 3, 1, 1}, {1, 3, 4, 0x12, 0x34, 0, 0}, MB_NO_REPLY,
                  {0xEEEE}},
        ReplyCase{"DataMissing", {1, 4, 1, 2}, {1, 4, 4, 0x12, 0x34}, MB_NO_REPLY, {0xEEEE}},
        ReplyCase{"NoByteCount", {1, 3, 1, 1}, {1, 3}, MB_NO_REPLY, {0xEEEE}},
        ReplyCase{"Exception", {1, 3, 1, 1}, {1, 0x83, 0x02}, 2, {0xEEEE}},
        ReplyCase{"ExceptionWithoutCode", {1, 3, 1, 1}, {1, 0x83}, MB_NO_REPLY, {0xEEEE}},
        ReplyCase{"FloatsStoreNothing", {1, 65, 1, 1}, {1, 65, 4, 0x40, 0x49, 0x0F, 0xDB},
                  MB_OK, {0xEEEE}},
        ReplyCase{"WriteEcho", {1, 6, 5, 1}, {1, 6, 0, 4, 0xBE, 0xEF}, MB_OK, {0xEEEE}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
