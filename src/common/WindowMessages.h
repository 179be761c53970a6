#pragma once

#include <cstdint>

#include "platform/ui/MessageQueue.h"

// The messages of the main window's message table, numbered as the window system numbers them;
// a message carries its two parameters as a posted one does.
using WindowMessage = ui::PostedMessage;

inline constexpr std::uint32_t WM_MOVE = 0x0003;
inline constexpr std::uint32_t WM_SIZE = 0x0005;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_COMMAND = 0x0111;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_HSCROLL = 0x0114;
inline constexpr std::uint32_t WM_VSCROLL = 0x0115;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr std::uint32_t MM_JOY1BUTTONDOWN = 0x03B5;
inline constexpr std::uint32_t MM_JOY1BUTTONUP = 0x03B7;
// Replies the field-bus library posts from its worker threads.
inline constexpr std::uint32_t WM_GASMONITOR_DATA = ui::WM_USER + 1;
inline constexpr std::uint32_t WM_WITS_DATA = ui::WM_USER + 3;
inline constexpr std::uint32_t WM_CUSTOMWITS_DATA = ui::WM_USER + 4;
inline constexpr std::uint32_t WM_MODBUS_CONNECT_STATE = ui::WM_USER + 5;
inline constexpr std::uint32_t WM_TGAWITS_DATA = ui::WM_USER + 6;
// The WITS link's TCP client has the outcome of its poll's exchange.
inline constexpr std::uint32_t WM_WITS_TCP_REPLY = ui::WM_USER + 7;
// A notice for the user that waits in the window's queue (LogWindow::TellWithoutWaiting).
inline constexpr std::uint32_t WM_WAITING_NOTICE = ui::WM_USER + 8;

// The system command of the window's close box.
inline constexpr std::uintptr_t SC_CLOSE = 0xF060;

