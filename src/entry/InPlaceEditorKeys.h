#pragma once

#include <cstdint>

class LogWindow;

// Keys typed with Ctrl held while drilling belong to the rig clock, not to the in-place editor
// that has the keyboard. True when the key went there.
bool PassKeyToRigClock(LogWindow& owner, uint32_t key);
