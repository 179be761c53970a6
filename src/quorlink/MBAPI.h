/* The driver library's exported functions. A connection handle is the slot number 1-9;
 * -1 means that a connect call failed. Request calls return at once with a status code;
 * the exchange ends with a completion notice, after which the fetch calls give its result.
 *
 * Threads. Every export may be called from any thread, including from the library's own
 * callbacks; none of them waits for a line, so none blocks for longer than a copy, except:
 *  - the connect calls, which wait for the port to open or for the TCP connection (at most
 *    the connection's Timeout + 500 ms);
 *  - CloseConnection from any thread but the connection's own, which returns once the
 *    connection's thread has ended: after the exchange under way (bounded by its time-out),
 *    its notice and, on a serial line, the poll delay.
 * A connection's calls are serialised by its slot: a request, fetch or close made while
 * another thread's call on the same handle runs waits for that call, never for the line.
 * Once CloseConnection has begun, every call with the handle gives 256 (or 0 where the call
 * answers 0 for a bad handle), even before it returns.
 *
 * Callbacks. The completion callback (EnableModbusCallback) runs on the connection's own
 * thread after the result is stored and the connection is idle; the connection-state
 * callback (EnableConnectionCallback) runs on the connecting thread with 3 and on the
 * connection's own thread with 4. From either a callback may call any export: fetch the
 * result, start the next request, close the connection, or connect again. A connection
 * closed from its own callback frees its port or socket at once (so the same port can be
 * opened again in that callback) and its thread ends when the callback returns; it is
 * joined later, by the next connect or close or when the library is unloaded. A callback
 * that closes a connection other than its own waits for that one's thread, as above.
 *
 * Results. The result fields belong to the connection's thread from the request call until
 * the exchange has ended: MODBUSResponse answers 257 meanwhile, and ReadTransparentResponse
 * answers 0 with a count of 0. Each request starts with no raw reply held. */
#ifndef QUORLINK_MBAPI_H
#define QUORLINK_MBAPI_H

#include "MODBUSM.h"

#define QUORLINK_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

QUORLINK_API intptr_t ConnectRTU(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg);
QUORLINK_API intptr_t ConnectASCII(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg);
QUORLINK_API intptr_t ConnectPasonASCII(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg);
QUORLINK_API intptr_t ConnectDanielsRTU(int32_t PortNo, int32_t timeout, const SERIALCONFIG* pCfg);
QUORLINK_API intptr_t ConnectDanielsASCII(int32_t PortNo, int32_t timeout,
                                          const SERIALCONFIG* pCfg);
QUORLINK_API intptr_t ConnectTCP(uint32_t SvrIPaddr, const MBAPPARAMS* pParams);
QUORLINK_API intptr_t ConnectTCP2(uint32_t SvrIPaddr, uint16_t TCPport, const MBAPPARAMS* pParams);

QUORLINK_API int32_t HookRspNotification(intptr_t idConnect, uint32_t hWnd, uint32_t NotifyMsg,
                                         int32_t lEvent);
QUORLINK_API int32_t EnableModbusCallback(intptr_t idConnect, MODBUSNOTIFYPROC lpCallback);
QUORLINK_API int32_t EnableConnectionCallback(MODBUSCONNECTPROC lpCallback);

QUORLINK_API int32_t PollMODBUS(intptr_t idConnect, const MODBUSMSG* pMsg);
QUORLINK_API int32_t WriteMODBUS(intptr_t idConnect, const MODBUSMSG* pMsg,
                                 const uint16_t* pDataArray);
QUORLINK_API int32_t MODBUSResponse(intptr_t idConnect, MODBUSMSG* pMsg, uint16_t* pDataArray,
                                    uint16_t MaxArraySize);
QUORLINK_API int32_t WriteTransparentString(intptr_t idConnect, uint16_t OutCount,
                                            const uint8_t* pOutBuf);
QUORLINK_API int32_t ReadTransparentResponse(intptr_t idConnect, uint16_t* pInCount,
                                             uint8_t* pInBuf, uint16_t InBufSize);
QUORLINK_API int32_t ReadDebugData(intptr_t idConnect, uint16_t* pDataArray, int32_t StrtIdx,
                                   int32_t MaxBufSize);

QUORLINK_API int32_t GetPollDelay(void);
QUORLINK_API void SetPollDelay(int32_t msDelay);
QUORLINK_API uint16_t Get_Modbus_DLL_Revision(void);
QUORLINK_API int32_t CloseConnection(intptr_t idConnect);

/* The procedure of a Modbus TCP connection, whose I/O thread stands in for a hidden window:
 * hWnd is the connection's handle; 0x0113 is the reply timer (wParam its id: only the timer of
 * the transaction awaiting its reply ends it), 0x0401 ends the I/O thread, 0x0402 is a socket
 * notice (low word of lParam: 0x01 readable, 0x20 closed). The message is queued for the I/O
 * thread, which runs it on its next turn, also when called from that thread's callbacks.
 * Returns 0. */
QUORLINK_API intptr_t MBAPWndProc(uint32_t hWnd, uint32_t msg, uintptr_t wParam, intptr_t lParam);

/* In place of window messages: the caller registers once the function that queues a notice
 * for its user-interface thread, and asks on delivery whether the notice still belongs to an
 * open connection (a closed connection's slot may already serve a new one). */
QUORLINK_API void SetNotificationPoster(MODBUSPOSTPROC lpPoster);
QUORLINK_API int32_t IsNotificationCurrent(uint32_t ticket);

#ifdef __cplusplus
}
#endif

#endif
