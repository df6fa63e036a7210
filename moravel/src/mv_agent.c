/* The agent: start-up and release, the cycle (timer step, then socket step), the thread model
 * and the hand-over of work from other threads to the loop thread. */
#include "mv_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#define MV_RESERVED_CLASS 2400u

/* Caller must hold dataLock. True only after some cycle has recorded its thread; haveLoopThread
   keeps an unset loopThread from being compared. */
int mv_is_loop_thread_locked(MoravelAgent* a)
{
    return a->haveLoopThread && pthread_equal(a->loopThread, pthread_self());
}

void mv_wake(MoravelAgent* a)
{
    /* Only the caller that flips wakeArmed from 0 to 1 writes a byte, so many wakes in a row put
       one byte in the socket pair; until the flag goes back to 0, further calls write nothing. */
    if (atomic_exchange(&a->wakeArmed, 1) == 0) {
        const char b = 1;
        ssize_t r = write(a->wakeWr, &b, 1);
        (void)r; /* a full pipe already wakes the loop */
    }
}

/* Takes dataLock itself, so it must not be called with dataLock held: the mutex has default
   attributes and relocking it is not allowed. */
static int isLoopThread(MoravelAgent* a)
{
    pthread_mutex_lock(&a->dataLock);
    int r = mv_is_loop_thread_locked(a);
    pthread_mutex_unlock(&a->dataLock);
    return r;
}

/* Runs one timer step then one socket step, recording the calling thread as the loop thread.
   Returns RELEASING once stop is set, NOTAVAILABLE when re-entered from a callback, otherwise OK. */
static int runCycle(MoravelAgent* a)
{
    if (atomic_load(&a->stop)) {
        return MORAVEL_E_RELEASING;
    }
    pthread_mutex_lock(&a->dataLock);
    /* Checked before taking cycleLock: the loop thread already holds it during its cycle, so
       re-entering would deadlock on the second lock. */
    int nested = a->inCycle && mv_is_loop_thread_locked(a);
    pthread_mutex_unlock(&a->dataLock);
    if (nested) {
        return MORAVEL_E_NOTAVAILABLE; /* a callback cannot run a cycle inside its own cycle */
    }
    /* cycleLock serializes cycles driven from different threads; whichever thread ran the latest
       cycle is the loop thread. */
    pthread_mutex_lock(&a->cycleLock);
    pthread_mutex_lock(&a->dataLock);
    a->loopThread = pthread_self();
    a->haveLoopThread = 1;
    a->inCycle = 1;
    pthread_mutex_unlock(&a->dataLock);
    /* stop is rechecked before each step, so a stop set by a timer callback (such as setStop)
       skips the socket step of the same cycle. */
    if (!atomic_load(&a->stop)) {
        mv_timer_step(a);
    }
    if (!atomic_load(&a->stop)) {
        mv_sock_step(a);
    }
    pthread_mutex_lock(&a->dataLock);
    a->inCycle = 0;
    pthread_mutex_unlock(&a->dataLock);
    pthread_mutex_unlock(&a->cycleLock);
    return atomic_load(&a->stop) ? MORAVEL_E_RELEASING : MORAVEL_OK;
}

static void* workerMain(void* arg)
{
    MoravelAgent* a = arg;
    /* Release sets stop, wakes this thread and joins it; the loop ends after the cycle in
       progress. */
    while (!atomic_load(&a->stop)) {
        runCycle(a);
    }
    return NULL;
}

static int32_t makeWakePair(MoravelAgent* a)
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
        return MORAVEL_E_SOCKET;
    }
    for (int i = 0; i < 2; ++i) {
        int fl = fcntl(sv[i], F_GETFL, 0);
        /* Both ends are non-blocking, so a write to a full pair returns at once instead of
           stalling mv_wake or Release. */
        fcntl(sv[i], F_SETFL, fl | O_NONBLOCK);
    }
    a->wakeRd = sv[0];
    a->wakeWr = sv[1];
    return MORAVEL_OK;
}

/* Also used on half-built agents: descriptors still at -1 are not closed, and locks is 0 when the
   mutexes and condition were never initialized. */
static void freeAgent(MoravelAgent* a, int locks)
{
    mv_tls_unload(a);
    mv_timer_free_all(a);
    mv_sock_free_all(a);
    mv_pool_destroy(&a->pool);
    if (a->wakeRd >= 0) {
        close(a->wakeRd);
    }
    if (a->wakeWr >= 0) {
        close(a->wakeWr);
    }
    if (locks) {
        pthread_cond_destroy(&a->waitersGone);
        pthread_mutex_destroy(&a->cycleLock);
        pthread_mutex_destroy(&a->dataLock);
    }
    free(a);
}

int32_t MORAVEL_CALL SCHEAGENT_Initialize(MoravelAgent** out, int ownThread)
{
    /* *out is cleared first so every failure leaves NULL behind. */
    if (!out) {
        return MORAVEL_E_INVALIDARG;
    }
    *out = NULL;
    MoravelAgent* a = calloc(1, sizeof(MoravelAgent));
    if (!a) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    /* Set before any failure path so that freeAgent never closes descriptor 0. */
    a->wakeRd = a->wakeWr = -1;
    mv_dns_load_servers(a);
    if (pthread_mutex_init(&a->dataLock, NULL) != 0) {
        free(a);
        return MORAVEL_E_LOCKS;
    }
    if (pthread_mutex_init(&a->cycleLock, NULL) != 0) {
        pthread_mutex_destroy(&a->dataLock);
        free(a);
        return MORAVEL_E_LOCKS;
    }
    if (pthread_cond_init(&a->waitersGone, NULL) != 0) {
        pthread_mutex_destroy(&a->cycleLock);
        pthread_mutex_destroy(&a->dataLock);
        free(a);
        return MORAVEL_E_LOCKS;
    }
    mv_pool_init(&a->pool);
    int32_t r = makeWakePair(a);
    if (r == 0) {
        /* Passes MV_RESERVED_CLASS to mv_pool_reserve; a failure here or in makeWakePair frees the
           agent and returns that error code. */
        r = mv_pool_reserve(&a->pool, MV_RESERVED_CLASS);
    }
    if (r != 0) {
        freeAgent(a, 1);
        return r;
    }
    a->ownThread = ownThread != 0;
    if (a->ownThread) {
        /* The worker starts cycling at once and becomes the loop thread on its first cycle. */
        if (pthread_create(&a->worker, NULL, workerMain, a) != 0) {
            freeAgent(a, 1);
            return MORAVEL_E_OUTOFMEMORY;
        }
        a->workerStarted = 1;
    }
    /* An agent without the wrapper works without TLS; TLS requests are refused later. */
    (void)mv_tls_load(a);
    *out = a;
    return MORAVEL_OK;
}

static int MORAVEL_CALL setStop(MoravelCallbackRecord* rec)
{
    /* Only sets the flag; runCycle and workerMain notice it at their next check. */
    atomic_store(&rec->agent->stop, 1);
    return 0;
}

int32_t MORAVEL_CALL SCHEAGENT_Release(MoravelAgent** p)
{
    if (!p || !*p) {
        return MORAVEL_E_INVALIDARG;
    }
    MoravelAgent* a = *p;
    pthread_mutex_lock(&a->dataLock);
    int onLoop = mv_is_loop_thread_locked(a);
    int inCycle = a->inCycle && onLoop;
    int haveLoop = a->haveLoopThread;
    pthread_mutex_unlock(&a->dataLock);
    /* Freeing here would free the locks and queues of the cycle still running below this call. */
    if (inCycle) {
        return MORAVEL_E_NOTAVAILABLE; /* the agent cannot be freed from inside its own cycle */
    }
    /* Written straight to the wake socket, bypassing the wakeArmed flag used by mv_wake. */
    const char b = (char)255;
    ssize_t r = write(a->wakeWr, &b, 1);
    (void)r;
    /* With its own worker, stop is handed to the loop through DoSomethingSafely, and set directly
       if that fails. When no cycle ever ran, or the caller is the loop thread, stop is set
       directly. */
    if (onLoop || !haveLoop || a->ownThread) {
        if (a->ownThread) {
            if (SCHEAGENT_DoSomethingSafely(a, setStop, NULL, 0, 0) != 0) {
                atomic_store(&a->stop, 1);
            }
        } else {
            atomic_store(&a->stop, 1);
        }
    } else {
        /* Another thread drives the cycles: stop between two of its cycles. */
        SCHEAGENT_DoSomethingSafely(a, setStop, NULL, 0, 0);
        /* Set whatever the hand-over returned, since DoSomethingSafely may fail or answer
           RELEASING. */
        atomic_store(&a->stop, 1);
    }
    if (a->workerStarted) {
        mv_wake(a);
        pthread_join(a->worker, NULL);
    }
    /* No cycle runs from here on: wait for the cycle lock of a caller-driven loop to be free. */
    pthread_mutex_lock(&a->cycleLock);
    /* Locking and unlocking waits out a cycle another thread is running right now. */
    pthread_mutex_unlock(&a->cycleLock);
    pthread_mutex_lock(&a->dataLock);
    /* Waiters still queued in DoSomethingSafely are completed with result 0 so they stop blocking. */
    for (MvSafelyWaiter* w = a->waiters; w; w = w->next) {
        w->done = 1;
        w->result = 0;
        pthread_cond_signal(&w->cond);
    }
    /* Each waiter unlinks its stack record under dataLock before returning; freeing earlier would
       leave them using a destroyed mutex. */
    while (a->waiterCount > 0) {
        pthread_cond_wait(&a->waitersGone, &a->dataLock);
    }
    pthread_mutex_unlock(&a->dataLock);
    freeAgent(a, 1);
    *p = NULL;
    return MORAVEL_OK;
}

int32_t MORAVEL_CALL SCHEAGENT_WorkProc(MoravelAgent* agent)
{
    if (!agent) {
        return MORAVEL_E_INVALIDARG;
    }
    return runCycle(agent);
}

int32_t MORAVEL_CALL SCHEAGENT_HandleFromUI(MoravelAgent* agent)
{
    if (!agent) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Runs at least one cycle, then repeats while cycles return OK and at most 8 units of
       mv_now_us have passed. Example: start 100, a cycle ending at 105 runs another; ending at 109
       gives 9 > 8 and returns. */
    atomic_store(&agent->uiDriven, 1);
    uint64_t start = mv_now_us();
    int32_t r;
    do {
        r = runCycle(agent);
    } while (r == MORAVEL_OK && mv_now_us() - start <= 8u);
    return r;
}

int MORAVEL_CALL SCHEAGENT_IsInternalThread(MoravelAgent* agent)
{
    /* True for the thread of the most recent cycle, which is not necessarily the worker. */
    return agent ? isLoopThread(agent) : 0;
}

MoravelAgent* MORAVEL_CALL SCHEAGENT_GetScheduler(MoravelAgent* agent)
{
    return agent;
}

int MORAVEL_CALL SCHEAGENT_Echo(MoravelAgent* agent)
{
    if (!agent) {
        return 0;
    }
    pthread_mutex_lock(&agent->dataLock);
    int r = 0;
    /* Timer bit when the heap or parked timers are non-empty; socket bit when any of the pending,
       active or requeue lists holds entries. */
    if (agent->heapCount > 0 || agent->parkedCount > 0) {
        r |= MORAVEL_ECHO_TIMERS;
    }
    if (agent->pending.count > 0 || agent->active.count > 0 || agent->requeue.count > 0) {
        r |= MORAVEL_ECHO_SOCKETS;
    }
    pthread_mutex_unlock(&agent->dataLock);
    return r;
}

int MORAVEL_CALL SCHEAGENT_DoSomethingSafely(MoravelAgent* agent, MoravelCallback fn, void* arg,
                                             uintptr_t value, uintptr_t extra)
{
    if (!agent || !fn) {
        return MORAVEL_E_INVALIDARG;
    }
    /* On the loop thread fn runs inline. Otherwise the caller blocks until a cycle runs the posted
       timer; if no cycle has ever run, that wait lasts until one does. */
    if (isLoopThread(agent)) {
        MoravelCallbackRecord rec = {NULL, arg, value, extra, 0, agent};
        return fn(&rec);
    }
    MvSafelyWaiter w;
    memset(&w, 0, sizeof(w));
    if (pthread_cond_init(&w.cond, NULL) != 0) {
        return MORAVEL_E_LOCKS;
    }
    w.fn = fn;
    w.arg = arg;
    w.value = value;
    w.extra = extra;
    /* w lives on this stack and is linked into waiters so Release can complete it. */
    MvTimerSpec s = {.cb = setStop, .user = &w, .kind = MV_TIMER_SAFELY, .internal = 1};
    pthread_mutex_lock(&agent->dataLock);
    w.next = agent->waiters;
    if (agent->waiters) {
        agent->waiters->prev = &w;
    }
    agent->waiters = &w;
    ++agent->waiterCount;
    pthread_mutex_unlock(&agent->dataLock);
    int32_t r = mv_timer_add(agent, &s);
    pthread_mutex_lock(&agent->dataLock);
    /* If the timer could not be posted, no cycle will complete w: return the add error without
       waiting. */
    if (r != 0) {
        w.done = 1;
        w.result = r;
    }
    /* Looped because condition waits may wake spuriously. */
    while (!w.done) {
        pthread_cond_wait(&w.cond, &agent->dataLock);
    }
    if (w.prev) {
        w.prev->next = w.next;
    } else {
        agent->waiters = w.next;
    }
    if (w.next) {
        w.next->prev = w.prev;
    }
    /* The last waiter to leave wakes a Release blocked on waitersGone. */
    if (--agent->waiterCount == 0) {
        pthread_cond_broadcast(&agent->waitersGone);
    }
    pthread_mutex_unlock(&agent->dataLock);
    pthread_cond_destroy(&w.cond);
    return w.result;
}

/* Passed by pointer to the loop thread; lives on removeTokens' stack, which stays valid because
   DoSomethingSafely waits for the callback. */
typedef struct RemoveArgs
{
    int timers;
    int sockets;
    uint32_t flags;
    uint32_t key;
} RemoveArgs;

static int MORAVEL_CALL removeOnLoop(MoravelCallbackRecord* rec)
{
    const RemoveArgs* r = rec->user;
    if (r->timers) {
        /* Results of the removals are ignored; the callback always answers 0. */
        mv_timer_remove(rec->agent, r->flags, r->key, NULL);
    }
    if (r->sockets) {
        mv_sock_remove(rec->agent, r->flags, r->key, NULL);
    }
    return 0;
}

static int32_t removeTokens(MoravelAgent* agent, int timers, int sockets, uint32_t flags,
                            uint32_t key)
{
    if (!agent) {
        return MORAVEL_E_INVALIDARG;
    }
    RemoveArgs args = {timers, sockets, flags, key};
    pthread_mutex_lock(&agent->dataLock);
    /* Removal runs on the calling thread only when no cycle has ever run. */
    int direct = !agent->haveLoopThread;
    pthread_mutex_unlock(&agent->dataLock);
    if (direct) {
        /* No cycle has run yet, so no other thread is inside the executors. */
        MoravelCallbackRecord rec = {NULL, &args, 0, 0, 0, agent};
        return removeOnLoop(&rec);
    }
    int r = SCHEAGENT_DoSomethingSafely(agent, removeOnLoop, &args, 0, 0);
    /* Only RELEASING is passed on; any other result of the hand-over is reported as OK. */
    return r == MORAVEL_E_RELEASING ? r : MORAVEL_OK;
}

int32_t MORAVEL_CALL SCHEAGENT_RemoveToken(MoravelAgent* agent, uint32_t removeFlags, uint32_t key)
{
    return removeTokens(agent, 1, 1, removeFlags, key);
}

int32_t MORAVEL_CALL SCHEAGENT_RemoveTimerToken(MoravelAgent* agent, uint32_t removeFlags,
                                                uint32_t key)
{
    return removeTokens(agent, 1, 0, removeFlags, key);
}

int32_t MORAVEL_CALL SCHEAGENT_RemoveGeneralToken(MoravelAgent* agent, uint32_t removeFlags,
                                                  uint32_t key)
{
    /* Removes timers only, the same as RemoveTimerToken. */
    return removeTokens(agent, 1, 0, removeFlags, key);
}

int32_t MORAVEL_CALL SCHEAGENT_RemoveSocketOperToken(MoravelAgent* agent, uint32_t removeFlags,
                                                     uint32_t key)
{
    /* Removes socket operations only, leaving timers with the same key in place. */
    return removeTokens(agent, 0, 1, removeFlags, key);
}
