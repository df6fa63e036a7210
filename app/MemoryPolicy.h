#pragma once

// Makes the C library hand large blocks (a device's answer of several MB, a body cut off at the
// reply cap) back to the system as soon as they are freed. By default glibc raises its mmap
// threshold after each such block is freed and then serves the next ones from the heap of the
// allocating thread, where they stay: every network thread of every access manager came to hold
// its own tens of MB, and the program's resident size grew with each operation that met a device
// streaming an endless body. Called once at start-up, before any thread exists; harmless to call
// again.
//
// The number of arenas is left to the C library on purpose: with two, the requests of a site's
// import, answered on network threads, were carved from the same heap as the list's records and
// left it too fragmented to hand back (390 MB resident after importing 20,000 devices, against
// 326 MB with an arena per thread).
void applyMemoryPolicy();
