#pragma once

namespace sys {

// Keeps memory the program frees for its next large allocation. Record windows, LAS texts and
// their tables are megabytes allocated and freed once per command; handed back to the system
// each time, every page is faulted in and cleared again at the next command, which costs more
// than reading the well's bytes on virtual machines. The limits are those the C library's own
// adjustment settles on after freeing a block of 32 MB, fixed from the start.
void KeepFreedMemoryForReuse();

} // namespace sys
