// Modbus RTU and ASCII framing against byte vectors, with no line involved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ModbusFraming.h"
#include "PtyPeer.h"

using namespace quorlink;

namespace {

struct Built {
  std::vector<uint8_t> frame;
  int expected = 0;
  int32_t status = 0;
};

Built Rtu(const MODBUSMSG& msg, uint16_t* data, uint16_t protocol = MB_PROTOCOL_RTU) {
  uint8_t frame[kMaxAsciiFrame];
  const FrameBuild b = FormatRTU({msg, protocol, data}, frame);
  return {{frame, frame + b.frameLength}, b.expectedLength, b.status};
}

Built Ascii(const MODBUSMSG& msg, uint16_t* data, uint16_t protocol = MB_PROTOCOL_ASCII) {
  uint8_t frame[kMaxAsciiFrame];
  const FrameBuild b = FormatASCII({msg, protocol, data}, frame);
  return {{frame, frame + b.frameLength}, b.expectedLength, b.status};
}

// Calc_CRC gets the length without the checksum and writes its two bytes just after it, so the
// vector has to grow first.
std::vector<uint8_t> WithCrc(std::vector<uint8_t> bytes) {
  const size_t n = bytes.size();
  bytes.resize(n + 2);
  Calc_CRC(bytes.data(), static_cast<int>(n));
  return bytes;
}

}  // namespace

TEST(Checksums, KnownFrames) {
  EXPECT_EQ(WithCrc(Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x02})),
            Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x02, 0xC4, 0x0B}));
  const auto bytes = Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x02});
  // The six bytes add up to 6, and the LRC is the two's complement of the sum: 0x100 - 6 = 0xFA.
  EXPECT_EQ(Lrc(bytes.data(), 6), 0xFA);
}

TEST(HexText, ReadsLowerCaseAndTakesOtherCharactersAsZero) {
  EXPECT_EQ(AsciitoByte(Bytes("aF").data()), 0xAF);
  EXPECT_EQ(AsciitoByte(Bytes("G7").data()), 0x07);
  EXPECT_EQ(AsciitoByte(Bytes("1 ").data()), 0x10);
  uint8_t text[2];
  EXPECT_EQ(BytetoAscii(0x0D, text), 2);
  EXPECT_EQ(std::string(text, text + 2), "0D");
}

TEST(RequestFrames, ReadTwoHoldingRegisters) {
  uint16_t data[4] = {};
  const MODBUSMSG msg{1, 3, 1, 2};
  const Built rtu = Rtu(msg, data);
  EXPECT_EQ(rtu.frame, Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x02, 0xC4, 0x0B}));
  // Slave, function, byte count, four data bytes and two CRC bytes make 9. ASCII doubles the first
  // seven to 14 characters and adds the colon, two LRC characters and CR LF: 19.
  EXPECT_EQ(rtu.expected, 9);
  const Built ascii = Ascii(msg, data);
  EXPECT_EQ(ascii.frame, Bytes(":010300000002FA\r\n"));
  EXPECT_EQ(ascii.expected, 19);
}

TEST(RequestFrames, WriteFiveCoilsToSlave247) {
  // A non-zero value counts as on, so the 7 sets its bit just as a 1 does. Coils 1, 3 and 4 are on
  // and the first coil takes the lowest bit: 1 + 4 + 8 = 0x0D.
  uint16_t coils[5] = {1, 0, 7, 1, 0};
  const MODBUSMSG msg{247, 15, 1, 5};
  EXPECT_EQ(Rtu(msg, coils).frame,
            Bytes({0xF7, 0x0F, 0x00, 0x00, 0x00, 0x05, 0x01, 0x0D, 0x21, 0xFD}));
  EXPECT_EQ(Ascii(msg, coils).frame, Bytes(":F70F00000005010DE7\r\n"));
  EXPECT_EQ(Rtu(msg, coils).expected, 8);
  EXPECT_EQ(Ascii(msg, coils).expected, 17);
}

TEST(RequestFrames, WriteRegistersHighByteFirst) {
  uint16_t values[123];
  for (int i = 0; i < 123; ++i) values[i] = static_cast<uint16_t>(0x0102 + i);
  const Built rtu = Rtu({9, 16, 0x1235, 123}, values);
  // Seven header bytes, 246 data bytes and the CRC make 255. The address goes out one lower than
  // given, 0x1235 as 0x1234.
  ASSERT_EQ(rtu.frame.size(), 9u + 2 * 123);
  EXPECT_EQ(rtu.frame[2], 0x12);
  EXPECT_EQ(rtu.frame[3], 0x34);
  EXPECT_EQ(rtu.frame[6], 246);
  EXPECT_EQ(rtu.frame[7], 0x01);
  EXPECT_EQ(rtu.frame[8], 0x02);
  EXPECT_EQ(rtu.frame[7 + 2 * 122 + 1], (0x0102 + 122) & 0xFF);
  EXPECT_EQ(Ascii({9, 16, 1, 123}, values).frame.size(), 19u + 4 * 123);
}

TEST(RequestFrames, SingleWritesAndMaskWrite) {
  uint16_t on[2] = {5, 0};
  EXPECT_EQ(Rtu({1, 5, 2, 1}, on).frame, WithCrc(Bytes({1, 5, 0, 1, 0xFF, 0x00})));
  uint16_t off[2] = {0, 0};
  EXPECT_EQ(Rtu({1, 5, 2, 1}, off).frame, WithCrc(Bytes({1, 5, 0, 1, 0x00, 0x00})));
  uint16_t reg[2] = {0xBEEF, 0};
  EXPECT_EQ(Rtu({1, 6, 2, 1}, reg).frame, WithCrc(Bytes({1, 6, 0, 1, 0xBE, 0xEF})));
  uint16_t masks[2] = {0x00F2, 0x0025};
  const Built mask = Rtu({1, 22, 5, 2}, masks);
  EXPECT_EQ(mask.frame, WithCrc(Bytes({1, 22, 0, 4, 0x00, 0xF2, 0x00, 0x25})));
  // The reply to a mask write repeats the whole request, both masks included, so it takes 10 bytes
  // and not the 8 of the other writes.
  EXPECT_EQ(mask.expected, 10);
  EXPECT_EQ(Ascii({1, 22, 5, 2}, masks).frame, Bytes(":0116000400F20025CE\r\n"));
  EXPECT_EQ(Ascii({1, 22, 5, 2}, masks).expected, 21);
}

TEST(RequestFrames, DanielsRegistersAbove5000AreThirtyTwoBits) {
  uint16_t data[4] = {};
  // Daniels registers from 5001 up take four bytes each, so two of them give 3 + 8 + 2 = 13.
  // Register 5000 is still 16 bits wide, and plain RTU treats 5001 as 16 bits too: 3 + 4 + 2 = 9.
  EXPECT_EQ(Rtu({1, 3, 5001, 2}, data, MB_PROTOCOL_DANIELS_RTU).expected, 13);
  EXPECT_EQ(Rtu({1, 3, 5000, 2}, data, MB_PROTOCOL_DANIELS_RTU).expected, 9);
  EXPECT_EQ(Rtu({1, 3, 5001, 2}, data, MB_PROTOCOL_RTU).expected, 9);
  EXPECT_EQ(Ascii({1, 3, 5001, 2}, data, MB_PROTOCOL_DANIELS_ASCII).expected, 27);

  // Each 32-bit value fills two uint16_t entries in host byte order; the frame carries it high
  // byte first. The count field stays at 2 registers while the byte count is 8.
  const uint32_t values[2] = {0x11223344, 0xA0B0C0D0};
  std::memcpy(data, values, sizeof values);
  const Built rtu = Rtu({1, 16, 5001, 2}, data, MB_PROTOCOL_DANIELS_RTU);
  EXPECT_EQ(
      rtu.frame,
      WithCrc(Bytes({1, 16, 0x13, 0x88, 0, 2, 8, 0x11, 0x22, 0x33, 0x44, 0xA0, 0xB0, 0xC0, 0xD0})));
  const Built ascii = Ascii({1, 16, 5001, 2}, data, MB_PROTOCOL_DANIELS_ASCII);
  EXPECT_EQ(ascii.frame.size(), 19u + 8 * 2);
  EXPECT_EQ(std::string(ascii.frame.begin() + 15, ascii.frame.begin() + 31), "11223344A0B0C0D0");
}

struct ExpectedLengthCase {
  MODBUSMSG msg;
  int rtu;
  int ascii;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const ExpectedLengthCase& c, std::ostream* os) {
  *os << "slave " << int(c.msg.SlaveId) << " fc " << int(c.msg.CmdId) << " length " << c.msg.Length;
}

class ExpectedLengths : public ::testing::TestWithParam<ExpectedLengthCase> {};

TEST_P(ExpectedLengths, FollowTheFunction) {
  uint16_t data[2000] = {};
  const ExpectedLengthCase& c = GetParam();
  EXPECT_EQ(Rtu(c.msg, data).expected, c.rtu);
  EXPECT_EQ(Ascii(c.msg, data).expected, c.ascii);
}

// Bit reads round up to whole bytes: 8 coils give 3 + 1 + 2 = 6 and 9 coils give 7. Function 65
// takes four bytes per item, so three give 3 + 12 + 2 = 17. Slave 0 is the broadcast address,
// which no slave answers, so the expected length is 0.
INSTANTIATE_TEST_SUITE_P(Functions, ExpectedLengths,
                         ::testing::Values(ExpectedLengthCase{{1, 1, 1, 8}, 6, 13},
                                           ExpectedLengthCase{{1, 1, 1, 9}, 7, 15},
                                           ExpectedLengthCase{{1, 2, 1, 2000}, 255, 511},
                                           ExpectedLengthCase{{1, 4, 1, 125}, 255, 511},
                                           ExpectedLengthCase{{1, 65, 1, 3}, 17, 35},
                                           ExpectedLengthCase{{1, 6, 1, 1}, 8, 17},
                                           ExpectedLengthCase{{0, 6, 1, 1}, 0, 0},
                                           ExpectedLengthCase{{0, 15, 1, 9}, 0, 0},
                                           ExpectedLengthCase{{0, 16, 1, 2}, 0, 0},
                                           ExpectedLengthCase{{0, 22, 1, 2}, 0, 0}));

TEST(RequestFrames, RefusesWhatCannotBeBuilt) {
  uint16_t data[2] = {};
  EXPECT_EQ(Rtu({1, 7, 1, 1}, data).status, MB_BAD_FUNCTION);
  EXPECT_EQ(Ascii({1, 7, 1, 1}, data).status, MB_BAD_FUNCTION);
  EXPECT_EQ(Rtu({1, 3, 1, 1}, nullptr).status, MB_NO_BUFFER);
  EXPECT_EQ(Rtu({1, 3, 1, 1}, nullptr).frame.size(), 0u);
  // A reply that could not fit a serial frame is never asked for.
  uint16_t many[4000] = {};
  // An RTU frame holds at most 256 bytes. A reply with 126 registers would take 5 + 252 = 257, a
  // write of 124 registers 9 + 248 = 257, and 1977 coils round up to 248 data bytes, which is 257
  // again.
  EXPECT_EQ(Rtu({1, 3, 1, 126}, many).status, MB_BAD_LENGTH);
  EXPECT_EQ(Rtu({1, 16, 1, 124}, many).status, MB_BAD_LENGTH);
  EXPECT_EQ(Ascii({1, 15, 1, 1977}, many).status, MB_BAD_LENGTH);
}

class ReplyChecks : public ::testing::Test {
 protected:
  int32_t CheckRtu(const MODBUSMSG& msg, std::vector<uint8_t> reply, int expected,
                   uint16_t protocol = MB_PROTOCOL_RTU) {
    return InterpretRTU({msg, protocol, values}, reply.data(), static_cast<int>(reply.size()),
                        expected);
  }
  int32_t CheckAscii(const MODBUSMSG& msg, const std::string& reply, int expected,
                     uint16_t protocol = MB_PROTOCOL_ASCII) {
    std::vector<uint8_t> bytes = Bytes(reply);
    return InterpretASCII({msg, protocol, values}, bytes.data(), static_cast<int>(bytes.size()),
                          expected);
  }
  // Receives the unpacked values and keeps them from one check to the next within a test; gtest
  // builds a new fixture, zeroed again, for the next test.
  uint16_t values[2000] = {};
};

TEST_F(ReplyChecks, RtuRegistersAreUnpackedHighByteFirst) {
  EXPECT_EQ(CheckRtu({1, 3, 1, 2}, WithCrc(Bytes({1, 3, 4, 0x00, 0x11, 0xAB, 0x22})), 9), 0);
  EXPECT_EQ(values[0], 0x0011);
  EXPECT_EQ(values[1], 0xAB22);
}

TEST_F(ReplyChecks, RtuCoilsOnePerValueLeastSignificantBitFirst) {
  EXPECT_EQ(CheckRtu({1, 1, 1, 10}, WithCrc(Bytes({1, 1, 2, 0x0D, 0x02})), 7), 0);
  // From the lowest bit up, 0x0D gives 1, 0, 1, 1 and four zeros; bit 1 of 0x02 is coil 10.
  const uint16_t want[10] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(std::vector<uint16_t>(values, values + 10), std::vector<uint16_t>(want, want + 10));
}

TEST_F(ReplyChecks, DanielsAndFloatRegisters) {
  EXPECT_EQ(CheckRtu({1, 3, 5001, 1}, WithCrc(Bytes({1, 3, 4, 0x11, 0x22, 0x33, 0x44})), 9,
                     MB_PROTOCOL_DANIELS_RTU),
            0);
  // A Daniels register is stored in host order, so it is read back as one uint32_t. The function
  // 65 value below keeps its two words in order of arrival instead.
  uint32_t wide;
  std::memcpy(&wide, values, sizeof wide);
  EXPECT_EQ(wide, 0x11223344u);
  EXPECT_EQ(CheckRtu({1, 65, 1, 1}, WithCrc(Bytes({1, 65, 4, 0x41, 0x20, 0x00, 0x01})), 9), 0);
  EXPECT_EQ(values[0], 0x4120);
  EXPECT_EQ(values[1], 0x0001);
}

TEST_F(ReplyChecks, RtuFailuresInOrder) {
  const MODBUSMSG msg{1, 3, 1, 2};
  EXPECT_EQ(CheckRtu(msg, {}, 9), MB_NO_REPLY);
  // Five bytes where nine are expected, with a CRC that does not match, still give the exception
  // code: an exception is picked out before length and checksum count.
  EXPECT_EQ(CheckRtu(msg, Bytes({1, 0x83, 2, 0x55, 0x55}), 9), 2);
  EXPECT_EQ(CheckRtu(msg, WithCrc(Bytes({2, 3, 4, 0, 1, 0, 2})), 9), MB_WRONG_SLAVE);
  EXPECT_EQ(CheckRtu(msg, WithCrc(Bytes({1, 3, 2, 0, 1})), 9), MB_NO_REPLY);
  // A known value, to show that a reply with a bad checksum leaves the caller's buffer alone.
  values[0] = 0x7777;
  std::vector<uint8_t> reply = WithCrc(Bytes({1, 3, 4, 0, 1, 0, 2}));
  reply[8] ^= 0x01;
  const std::vector<uint8_t> sent = reply;
  // Called directly because CheckRtu works on its own copy of the reply, where a change to the
  // bytes would go unseen.
  EXPECT_EQ(InterpretRTU({msg, MB_PROTOCOL_RTU, values}, reply.data(), 9, 9), MB_BAD_CHECKSUM);
  EXPECT_EQ(reply, sent);
  EXPECT_EQ(values[0], 0x7777);
}

TEST_F(ReplyChecks, AsciiRepliesAndFailures) {
  const MODBUSMSG msg{1, 3, 1, 2};
  // 01 03 04 00 11 00 22, LRC C5.
  EXPECT_EQ(CheckAscii(msg, ":01030400110022C5\r\n", 19), 0);
  EXPECT_EQ(values[1], 0x0022);
  EXPECT_EQ(CheckAscii(msg, ":01030400ab00222b\r\n", 19), 0);
  EXPECT_EQ(values[0], 0x00AB);
  EXPECT_EQ(CheckAscii(msg, ":01830255\r\n", 19), 2);
  // The LRC is correct for slave 2, so the address alone decides the status.
  EXPECT_EQ(CheckAscii(msg, ":02030400110022C4\r\n", 19), MB_WRONG_SLAVE);
  EXPECT_EQ(CheckAscii(msg, ":01030400110022C6\r\n", 19), MB_BAD_CHECKSUM);
  EXPECT_EQ(CheckAscii(msg, "", 19), MB_NO_REPLY);
  // A character that is not hexadecimal counts as 0: "G1" is 01.
  EXPECT_EQ(CheckAscii(msg, ":010304001100G1E6\r\n", 19), 0);
  EXPECT_EQ(values[1], 0x0001);
}
