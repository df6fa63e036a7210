#pragma once

// Makes the C library hand large blocks (a device's answer of several MB, a body cut off at the
// reply cap) back to the system as soon as they are freed. By default glibc raises its mmap
// threshold after each such block is freed and then serves the next ones from the heap of the
// allocating thread, where they stay: every network thread of every access manager came to hold
// its own tens of MB, and the program's resident size grew with each operation that met a device
// streaming an endless body. It also bounds the number of the C library's arenas. Called once at
// start-up, before any thread exists; harmless to call again.
void applyMemoryPolicy();
