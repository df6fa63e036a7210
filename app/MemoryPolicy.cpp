#include "MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void applyMemoryPolicy()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from moving it up on its own.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}
