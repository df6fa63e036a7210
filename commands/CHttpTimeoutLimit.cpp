#include "CHttpTimeoutLimit.h"

#include <atomic>

namespace {

// Worker threads start their own synchronous clients, so the bound is read from any thread.
std::atomic<int> g_limitMs{0};

} // namespace

void CHttpTimeoutLimit::Set(int ms)
{
    g_limitMs.store(ms > 0 ? ms : 0);
}

int CHttpTimeoutLimit::Get()
{
    return g_limitMs.load();
}

int CHttpTimeoutLimit::Apply(int ms)
{
    const int limit = g_limitMs.load();
    return limit > 0 && ms > limit ? limit : ms;
}
