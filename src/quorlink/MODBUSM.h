/* Records, status codes and callback types shared by the driver library and its callers.
 * Byte order is little-endian and the fields follow each other without gaps: the program
 * and the library exchange these records by pointer. */
#ifndef QUORLINK_MODBUSM_H
#define QUORLINK_MODBUSM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define QL_STATIC_ASSERT(cond, text) static_assert(cond, text)
#else
#define QL_STATIC_ASSERT(cond, text) _Static_assert(cond, text)
#endif

#pragma pack(push, 1)

/* Request header: which slave, which function, and which coils or registers. */
typedef struct MODBUSMSG {
  uint8_t SlaveId;  /* 0 = broadcast, writes only */
  uint8_t CmdId;    /* function code 1, 2, 3, 4, 5, 6, 15, 16, 22 or 65 */
  uint16_t Address; /* first coil or register counted from 1; frames carry Address - 1 */
  uint16_t Length;  /* number of coils, registers or values */
} MODBUSMSG;

/* Serial settings given to every serial connect call. */
typedef struct SERIALCONFIG {
  uint32_t dwBaudRate;
  uint8_t bParity;   /* 0 none, 1 odd, 2 even, 3 mark, 4 space */
  uint8_t bStopBits; /* 0 one, 1 one and a half, 2 two */
  uint8_t bDataBits;
  int32_t handshake_RTS; /* bit 0: wait for CTS before sending */
  int32_t handshake_DTR; /* bit 0: wait for DSR before sending */
  uint8_t RTS_Delay[2];  /* ms: [0] after raising RTS, [1] after the last byte before dropping it */
  uint8_t charTimeOut;   /* inter-character read time-out, ms; 0 = none */
} SERIALCONFIG;

/* Settings of a Modbus TCP connection. hWnd is the caller's opaque notice token. */
typedef struct MBAPPARAMS {
  uint32_t hWnd;
  uint32_t NotifyMsg;
  uint32_t ConnectMsg; /* posted with wParam 3 on connect, 4 on loss; 0 = none */
  uint16_t Protocol;
  int32_t Timeout; /* reply time-out, ms */
} MBAPPARAMS;

#pragma pack(pop)

QL_STATIC_ASSERT(sizeof(MODBUSMSG) == 6, "MODBUSMSG is 6 bytes");
QL_STATIC_ASSERT(offsetof(MODBUSMSG, CmdId) == 1, "MODBUSMSG.CmdId at 1");
QL_STATIC_ASSERT(offsetof(MODBUSMSG, Address) == 2, "MODBUSMSG.Address at 2");
QL_STATIC_ASSERT(offsetof(MODBUSMSG, Length) == 4, "MODBUSMSG.Length at 4");

QL_STATIC_ASSERT(sizeof(SERIALCONFIG) == 18, "SERIALCONFIG is 18 bytes");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, bParity) == 4, "SERIALCONFIG.bParity at 4");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, bStopBits) == 5, "SERIALCONFIG.bStopBits at 5");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, bDataBits) == 6, "SERIALCONFIG.bDataBits at 6");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, handshake_RTS) == 7, "SERIALCONFIG.handshake_RTS at 7");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, handshake_DTR) == 11, "SERIALCONFIG.handshake_DTR at 11");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, RTS_Delay) == 15, "SERIALCONFIG.RTS_Delay at 15");
QL_STATIC_ASSERT(offsetof(SERIALCONFIG, charTimeOut) == 17, "SERIALCONFIG.charTimeOut at 17");

QL_STATIC_ASSERT(sizeof(MBAPPARAMS) == 18, "MBAPPARAMS is 18 bytes");
QL_STATIC_ASSERT(offsetof(MBAPPARAMS, NotifyMsg) == 4, "MBAPPARAMS.NotifyMsg at 4");
QL_STATIC_ASSERT(offsetof(MBAPPARAMS, ConnectMsg) == 8, "MBAPPARAMS.ConnectMsg at 8");
QL_STATIC_ASSERT(offsetof(MBAPPARAMS, Protocol) == 12, "MBAPPARAMS.Protocol at 12");
QL_STATIC_ASSERT(offsetof(MBAPPARAMS, Timeout) == 14, "MBAPPARAMS.Timeout at 14");

/* Protocol numbers of a connection. */
enum {
  MB_PROTOCOL_ASCII = 0,
  MB_PROTOCOL_RTU = 1,
  MB_PROTOCOL_DANIELS_ASCII = 2,
  MB_PROTOCOL_DANIELS_RTU = 3,
  MB_PROTOCOL_PASON_ASCII = 4
};

/* Status codes: 0 success, 1-255 the slave's exception code, the rest the library's own. */
enum {
  MB_OK = 0,
  MB_BAD_HANDLE = 256,
  MB_BUSY = 257,
  MB_BAD_ADDRESS = 258,
  MB_BAD_SLAVE = 259,
  MB_BAD_LENGTH = 260,
  MB_BAD_FUNCTION = 261,
  MB_NO_BUFFER = 262,
  MB_NO_REPLY = 263,
  MB_BAD_CHECKSUM = 265,
  MB_WRONG_SLAVE = 267,
  MB_SEND_FAILED = 268,
  MB_TCP_BAD_WRITE = 272,
  /* Refusals of missing or oversized arguments, under the codes callers already test for:
   * a raw text over 1000 bytes, or a text or count pointer that is null, is refused by
   * WriteTransparentString and ReadTransparentResponse with 256; a null MODBUSMSG pointer by
   * PollMODBUS, WriteMODBUS and MODBUSResponse with 261 (there is no function to run). */
  MB_BAD_TEXT = MB_BAD_HANDLE,
  MB_NO_MESSAGE = MB_BAD_FUNCTION
};

/* Completion callback: (0, traffic-ring start, bytes logged); the result is ignored. It runs
 * on the connection's own thread and may call any export (see MBAPI.h). */
typedef int32_t (*MODBUSNOTIFYPROC)(int32_t reserved, int32_t start, int32_t count);
/* Connection-state callback: 3 connection made (on the connecting thread), 4 connection lost
 * (on the connection's own thread, its slot already free); it may connect again. */
typedef void (*MODBUSCONNECTPROC)(int32_t state);
/* Delivers a notice to the caller's queue: token and message as hooked, wParam and lParam as
 * the notice gives them, and the ticket that IsNotificationCurrent checks on delivery. It is
 * called on the connection's own thread (or the connecting one) and must only queue. */
typedef void (*MODBUSPOSTPROC)(uint32_t hWnd, uint32_t msg, uintptr_t wParam, intptr_t lParam,
                               uint32_t ticket);

#endif
