#pragma once

#include "transfer/TransferPeers.h"

class LogWindow;

// What the window hands its file transfer: its services and its answers to transfer's
// interfaces, all members of the window built before the transfer.
TransferPeers WindowTransferPeers(LogWindow& window);
