#include "CMemoryTrimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

CMemoryTrimmer::CMemoryTrimmer(QObject* parent) : QObject(parent)
{
    // One thread: a trim still walking the heaps when the next is due makes that one wait.
    m_pool.setMaxThreadCount(1);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CMemoryTrimmer::trim);
    m_timer.start();
}

CMemoryTrimmer::~CMemoryTrimmer()
{
    m_timer.stop();
    m_pool.waitForDone();
}

bool CMemoryTrimmer::trim()
{
#if defined(__GLIBC__)
    if (m_pool.activeThreadCount() > 0)
        return true;
    m_pool.start([] { malloc_trim(0); });
    return true;
#else
    return false;
#endif
}
