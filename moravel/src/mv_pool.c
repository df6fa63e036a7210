/* Block pool: per-size classes carved from slabs, so that queue entries and operation states
 * do not go through the heap one by one. Slabs are only returned when the agent is released. */
#include "mv_internal.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Marks a block that is handed out. Free blocks carry 0, so freeing the same block twice, or
   freeing a pointer from elsewhere, fails the check in mv_pool_free. */
#define MV_BLOCK_MAGIC 0x4d56424bu
/* Class value of a block too large for any class, taken straight from malloc. */
#define MV_CLASS_HEAP 0xFFFFu

/* Every block is preceded by this 8-byte header, which names its class. */
typedef struct MvBlockHeader
{
    /* Index into pool->classes, or MV_CLASS_HEAP. */
    uint32_t cls;
    uint32_t magic;
} MvBlockHeader;

/* Monotonic clock, so wall-clock changes do not move it. */
uint64_t mv_now_us(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000u + (uint64_t)ts.tv_nsec / 1000u;
}

uint32_t mv_now_ms(void)
{
    /* Truncated to 32 bits, so it wraps after 2^32 ms, about 49.7 days; differences taken in
       uint32_t arithmetic stay right across the wrap. */
    return (uint32_t)(mv_now_us() / 1000u);
}

/* The size class of @p size into @p cls; 0x80000001 for a size above every class. */
static int32_t classOf(uint32_t size, uint32_t* rounded, uint32_t* cls)
{
    /* Size 0 is served from class 0, an 8-byte block. */
    if (size == 0) {
        size = 1;
    }
    /* Example: 13 rounds to 16 and takes class 1; 8 takes class 0. */
    if (size <= MV_POOL_SMALL_MAX) {
        *rounded = (size + 7u) & ~7u;
        *cls = *rounded / 8u - 1u;
        return MORAVEL_OK;
    }
    /* The large classes follow the small ones in 32-byte steps. When MV_POOL_SMALL_MAX is a
       multiple of 32, SMALL_MAX+1 rounds to SMALL_MAX+32 and takes class SMALL_MAX/8, right after
       the last small class. */
    if (size <= MV_POOL_MAX) {
        *rounded = (size + 31u) & ~31u;
        *cls = MV_POOL_SMALL_MAX / 8u + (*rounded - MV_POOL_SMALL_MAX) / 32u - 1u;
        return MORAVEL_OK;
    }
    return MORAVEL_E_NOTAVAILABLE;
}

void mv_pool_init(MvPool* pool)
{
    memset(pool, 0, sizeof(*pool));
}

void mv_pool_destroy(MvPool* pool)
{
    for (uint32_t i = 0; i < MV_POOL_CLASSES; ++i) {
        MvPoolClass* c = &pool->classes[i];
        for (uint32_t s = 0; s < c->slabCount; ++s) {
            free(c->slabs[s]);
        }
        free(c->slabs);
    }
    memset(pool, 0, sizeof(*pool));
}

static int32_t growClass(MvPoolClass* c, uint32_t cls, uint32_t blockSize)
{
    uint32_t stride = blockSize + (uint32_t)sizeof(MvBlockHeader);
    /* About a page per slab, with at least 20 blocks. blockSize 16 gives stride 24 and 170 blocks;
       blockSize 256 gives stride 264 and 15 by page, raised to 20. */
    uint32_t count = 4096u / stride;
    if (count < 20u) {
        count = 20u;
    }
    if (c->slabCount == c->slabCap) {
        /* The slab pointer array doubles in size, starting at 4; it is kept so that
           mv_pool_destroy can free every slab. */
        uint32_t cap = c->slabCap ? c->slabCap * 2u : 4u;
        void** slabs = realloc(c->slabs, cap * sizeof(void*));
        if (!slabs) {
            return MORAVEL_E_OUTOFMEMORY;
        }
        c->slabs = slabs;
        c->slabCap = cap;
    }
    uint8_t* slab = malloc((size_t)stride * count);
    if (!slab) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    c->slabs[c->slabCount++] = slab;
    c->blockSize = blockSize;
    /* Blocks are pushed from the last one down, so the free list starts at the slab's lowest
       address. The link lives in each free block's first bytes; the smallest block, 8 bytes, has
       room for a pointer. */
    for (uint32_t i = count; i-- > 0;) {
        MvBlockHeader* h = (MvBlockHeader*)(slab + (size_t)i * stride);
        h->cls = cls;
        h->magic = 0;
        *(void**)(h + 1) = c->freeList;
        c->freeList = h + 1;
    }
    return MORAVEL_OK;
}

int32_t mv_pool_reserve(MvPool* pool, uint32_t size)
{
    uint32_t rounded, cls;
    int32_t r = classOf(size, &rounded, &cls);
    if (r != 0) {
        return MORAVEL_E_INVALIDARG;
    }
    MvPoolClass* c = &pool->classes[cls];
    /* Unlike mv_pool_alloc, this refuses sizes above every class instead of sending them to the
       heap. */
    return c->freeList ? MORAVEL_OK : growClass(c, cls, rounded);
}

void* mv_pool_alloc(MvPool* pool, uint32_t size)
{
    uint32_t rounded, cls;
    if (classOf(size, &rounded, &cls) != 0) {
        /* Too large for a class: a heap block with the same header. */
        MvBlockHeader* h = malloc(sizeof(MvBlockHeader) + (size_t)size);
        if (!h) {
            return NULL;
        }
        h->cls = MV_CLASS_HEAP;
        h->magic = MV_BLOCK_MAGIC;
        /* Zeroed like pooled blocks, so callers get zeroed memory either way. */
        memset(h + 1, 0, size);
        return h + 1;
    }
    MvPoolClass* c = &pool->classes[cls];
    if (!c->freeList && growClass(c, cls, rounded) != 0) {
        return NULL;
    }
    void* block = c->freeList;
    /* Pops the head; the block's first bytes held the next free block. */
    c->freeList = *(void**)block;
    MvBlockHeader* h = (MvBlockHeader*)block - 1;
    h->magic = MV_BLOCK_MAGIC;
    /* Zeroes the whole rounded size, which also clears the free-list link. */
    memset(block, 0, rounded);
    return block;
}

int32_t mv_pool_free(MvPool* pool, void* block)
{
    if (!block) {
        return MORAVEL_OK;
    }
    MvBlockHeader* h = (MvBlockHeader*)block - 1;
    if (h->magic != MV_BLOCK_MAGIC) {
        return MORAVEL_E_INVALIDARG; /* not a live block of this pool, or already returned */
    }
    /* Cleared before anything else, so a second free of the same pointer fails the magic check. */
    h->magic = 0;
    if (h->cls == MV_CLASS_HEAP) {
        free(h);
        return MORAVEL_OK;
    }
    if (h->cls >= MV_POOL_CLASSES) {
        return MORAVEL_E_INVALIDARG;
    }
    MvPoolClass* c = &pool->classes[h->cls];
    *(void**)block = c->freeList;
    c->freeList = block;
    return MORAVEL_OK;
}

void* mv_alloc(MoravelAgent* agent, uint32_t size)
{
    /* The pool has no lock of its own; mv_alloc, mv_free and SCHEAGENT_ReturnMemory reach it under
       dataLock. */
    pthread_mutex_lock(&agent->dataLock);
    void* p = mv_pool_alloc(&agent->pool, size);
    pthread_mutex_unlock(&agent->dataLock);
    return p;
}

void mv_free(MoravelAgent* agent, void* block)
{
    if (!block) {
        return;
    }
    pthread_mutex_lock(&agent->dataLock);
    /* The result is dropped here, so an invalid block is left alone without notice;
       SCHEAGENT_ReturnMemory reports the same case. */
    mv_pool_free(&agent->pool, block);
    pthread_mutex_unlock(&agent->dataLock);
}

int32_t MORAVEL_CALL SCHEAGENT_RequestMemory(MoravelAgent* agent, void** out, uint32_t size)
{
    if (!agent || !out || size == 0) {
        if (out) {
            *out = NULL;
        }
        return MORAVEL_E_INVALIDARG;
    }
    *out = mv_alloc(agent, size);
    return *out ? MORAVEL_OK : MORAVEL_E_OUTOFMEMORY;
}

int32_t MORAVEL_CALL SCHEAGENT_ReturnMemory(MoravelAgent* agent, void* block)
{
    if (!agent || !block) {
        return MORAVEL_E_INVALIDARG;
    }
    pthread_mutex_lock(&agent->dataLock);
    int32_t r = mv_pool_free(&agent->pool, block);
    pthread_mutex_unlock(&agent->dataLock);
    return r;
}

/* Plain calloc blocks with no pool header; they go back through RawMemFree, not
   SCHEAGENT_ReturnMemory. */
int32_t MORAVEL_CALL RawMemAlloc(uint32_t size, void** out)
{
    if (!out) {
        return MORAVEL_E_INVALIDARG;
    }
    *out = NULL;
    if (size == 0) {
        return MORAVEL_E_INVALIDARG;
    }
    *out = calloc(1, size);
    return *out ? MORAVEL_OK : MORAVEL_E_OUTOFMEMORY;
}

int32_t MORAVEL_CALL RawMemFree(void** p)
{
    if (!p) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Sets the caller's pointer to NULL, so a second call frees NULL, which free ignores. */
    free(*p);
    *p = NULL;
    return MORAVEL_OK;
}
