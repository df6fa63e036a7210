#include "MemoryPolicy.h"

// Any header of the C library defines which library it is; without one included first, the #if
// below is false everywhere and the policy silently never applies.
#include <cstdlib>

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
