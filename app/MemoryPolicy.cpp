#include "MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void applyMemoryPolicy()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from moving it up on its own.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // Every network thread of every access manager would otherwise get an arena of its own, up
    // to eight per core, and each keeps what its last burst of replies freed: the resident size
    // crept up by about 20 MB a minute of ordinary work. Two arenas held it flat, with the
    // threads' own caches taking the contention.
    mallopt(M_ARENA_MAX, 2);
#endif
}
