/* Socket executor: queued reads and writes wait in poll() (no descriptor limit, unlike fd_set)
 * together with the wake-up socket that lets other threads cut the wait short. */
#include "mv_internal.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

/* Appends at the tail in constant time. The entry's own links are reset first, so an entry taken
   from another list carries no stale neighbours. count is the list length that mv_sock_step uses
   to size the pollfd array. */
static void listPush(MvSockList* l, MvSockOp* e)
{
    e->next = NULL;
    e->prev = l->tail;
    if (l->tail) {
        l->tail->next = e;
    } else {
        l->head = e;
    }
    l->tail = e;
    ++l->count;
}

/* Unlinks in constant time from the head, the tail or the middle. The entry must belong to @p l,
   because l's head, tail and count are adjusted. Its links are cleared so a later listPush starts
   from a detached entry. */
static void listUnlink(MvSockList* l, MvSockOp* e)
{
    if (e->prev) {
        e->prev->next = e->next;
    } else {
        l->head = e->next;
    }
    if (e->next) {
        e->next->prev = e->prev;
    } else {
        l->tail = e->prev;
    }
    e->prev = e->next = NULL;
    --l->count;
}

/* Moves all of @p from to the front (@p front) or back of @p to. */
static void listSplice(MvSockList* to, MvSockList* from, int front)
{
    if (!from->head) {
        return;
    }
    /* An empty target takes the whole header, count included. */
    if (!to->head) {
        *to = *from;
    } else if (front) {
        /* For a front splice, from's chain goes before to's head: to = C D and from = A B gives A
           B C D. */
        from->tail->next = to->head;
        to->head->prev = from->tail;
        to->head = from->head;
        to->count += from->count;
    } else {
        to->tail->next = from->head;
        from->head->prev = to->tail;
        to->tail = from->tail;
        to->count += from->count;
    }
    /* from is left empty so that no entry can be reached from two lists. */
    from->head = from->tail = NULL;
    from->count = 0;
}

/* Mode set with nothing to move means a plain readiness wait. A zero length is enough for a
   write-side entry. A read-side entry also needs a NULL buffer, which matches the check in
   SCHEAGENT_AddSocketOperToken that refuses a zero-length read carrying a buffer. */
static int isNotification(const MvSockOp* e)
{
    if (e->direction) {
        return e->mode != 0 && e->length == 0;
    }
    return e->mode != 0 && e->length == 0 && e->buffer == NULL;
}

/* Queues the entry on pending under dataLock, and the loop thread moves it to active at the start
   of mv_sock_step. Nothing is queued once stop is set. The token's contents at this moment go into
   e->copy, and mv_sock_remove matches keys against that copy. */
int32_t mv_sock_add(MoravelAgent* a, const MvSockSpec* s)
{
    if (atomic_load(&a->stop)) {
        return MORAVEL_E_RELEASING;
    }
    pthread_mutex_lock(&a->dataLock);
    MvSockOp* e = mv_pool_alloc(&a->pool, sizeof(MvSockOp));
    if (!e) {
        pthread_mutex_unlock(&a->dataLock);
        return MORAVEL_E_OUTOFMEMORY;
    }
    e->token = s->token;
    e->copy = *s->token;
    e->cb = s->cb;
    e->user = s->user;
    e->fd = s->fd;
    e->length = s->length;
    e->buffer = s->buffer;
    e->mode = s->mode;
    e->direction = s->direction;
    e->internal = s->internal;
    e->owner = s->owner;
    /* -1 means the entry has no slot in the pollfd array yet. */
    e->pidx = -1;
    listPush(&a->pending, e);
    /* A wake-up is sent only when the caller is not the loop thread, as mv_is_loop_thread_locked
       reports, so that a poll() already waiting returns and picks up the new entry. It is sent
       after dataLock is released. */
    int wake = !mv_is_loop_thread_locked(a);
    pthread_mutex_unlock(&a->dataLock);
    if (wake) {
        mv_wake(a);
    }
    return MORAVEL_OK;
}

/* The callback gets the token, the user data, the bytes moved so far and the status, and the entry
   is freed right after. The entry must already be off every list. */
static void finish(MoravelAgent* a, MvSockOp* e, int32_t status)
{
    MoravelCallbackRecord rec = {e->token, e->user, e->moved, 0, status, a};
    e->cb(&rec);
    mv_free(a, e);
}

/* EBADF and ENOTSOCK mean the descriptor itself is unusable; every other errno is reported as a
   general I/O failure. */
static int32_t errnoStatus(int err)
{
    if (err == EBADF || err == ENOTSOCK) {
        return MORAVEL_E_BAD_SOCKET;
    }
    return MORAVEL_E_IO;
}

/* Moves bytes for one ready entry. Answers 1 when the entry is finished (status in *status). */
static int doIo(MvSockOp* e, short revents, int32_t* status)
{
    /* POLLNVAL means the descriptor is not open, so no call is tried on it. */
    if (revents & POLLNVAL) {
        *status = MORAVEL_E_BAD_SOCKET;
        return 1;
    }
    if (isNotification(e)) {
        if (e->direction) {
            /* For a write-side wait, SO_ERROR reports whether the socket's connect failed. A
               nonzero value, or POLLERR without POLLOUT, finishes the entry as a failed connect. */
            int err = 0;
            socklen_t len = sizeof(err);
            if (getsockopt(e->fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
                *status = errnoStatus(errno);
                return 1;
            }
            if (err != 0 || ((revents & POLLERR) && !(revents & POLLOUT))) {
                *status = MORAVEL_E_CONNECT_FAILED;
                return 1;
            }
        }
        /* Reaching readiness counts as activity for the token's idle timeout. */
        STATOKEN_TouchToken(e->token);
        *status = 0;
        return 1;
    }
    /* The loop runs until the buffer is full, the socket would block, or an error occurs. With
       mode set, the first successful chunk ends the entry. Example: length 100 and recv returns
       40; with mode 0 the loop asks for the remaining 60, with mode 1 it finishes with moved = 40. */
    for (;;) {
        ssize_t n;
        if (e->direction) {
            /* MSG_NOSIGNAL keeps a send to a closed peer from raising SIGPIPE; the failure comes
               back through errno instead. */
            n = send(e->fd, e->buffer + e->moved, e->length - e->moved, MSG_NOSIGNAL);
        } else {
            n = recv(e->fd, e->buffer + e->moved, e->length - e->moved, 0);
        }
        if (n > 0) {
            e->moved += (uint32_t)n;
            STATOKEN_TouchToken(e->token);
            if (e->moved >= e->length || e->mode != 0) {
                *status = 0;
                return 1;
            }
            continue;
        }
        /* recv returning 0 is an orderly close by the peer. */
        if (n == 0 && !e->direction) {
            *status = MORAVEL_E_CLOSED;
            return 1;
        }
        /* Would block: answer 0, and the entry is requeued with moved kept for the next poll. */
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return 0;
        }
        /* An interrupted call is retried. A send that returns 0 falls through to the general I/O
           failure below. */
        if (n < 0 && errno == EINTR) {
            continue;
        }
        *status = n == 0 ? MORAVEL_E_IO : errnoStatus(errno);
        return 1;
    }
}

/* Doubles from 64, or from the current capacity, until n slots fit; n = 200 on an empty array
   gives 64, 128, 256. The capacity never shrinks. On failure the old array and capacity stay in
   place. */
static int32_t ensurePfds(MoravelAgent* a, size_t n)
{
    if (n <= a->pfdCap) {
        return MORAVEL_OK;
    }
    size_t cap = a->pfdCap ? a->pfdCap : 64;
    while (cap < n) {
        cap *= 2;
    }
    struct pollfd* p = realloc(a->pfds, cap * sizeof(struct pollfd));
    if (!p) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    a->pfds = p;
    a->pfdCap = cap;
    return MORAVEL_OK;
}

static void drainWake(MoravelAgent* a)
{
    /* Emptied first, disarmed after: disarming first let a wake-up written in between be read
     * here while the flag stayed armed, and from then on every wake-up was skipped. A thread that
     * still finds the flag armed queued its work before this point, and the work is looked at
     * after it. */
    char buf[64];
    /* Reads in 64-byte chunks until read returns 0 or fails, so several queued wake-ups are
       cleared in one drain. */
    while (read(a->wakeRd, buf, sizeof(buf)) > 0) {
    }
    atomic_store(&a->wakeArmed, 0);
}

/* One cycle of the loop. Pending entries join active, entries past their idle limit finish, and
   the rest wait in poll() beside the wake socket. Ready entries then move bytes, and whatever
   still waits goes back to the front of pending. */
void mv_sock_step(MoravelAgent* a)
{
    pthread_mutex_lock(&a->dataLock);
    listSplice(&a->active, &a->pending, 0);
    pthread_mutex_unlock(&a->dataLock);

    /* Entries idle for longer than their token allows finish before the wait. */
    uint32_t nowMs = mv_now_ms();
    /* idleWait is the shortest time, in ms, until some entry would pass its idle limit; -1 means
       no entry has a limit. */
    int idleWait = -1;
    MvSockList expired = {0};
    for (MvSockOp* e = a->active.head; e;) {
        MvSockOp* next = e->next;
        uint32_t idle = e->token->idleTimeout;
        if (idle != 0) {
            /* The 32-bit millisecond stamps are subtracted with wrap-around. A negative result,
               where the stamp lies ahead of now, counts as 0. */
            int32_t elapsed = (int32_t)(nowMs - e->token->stamp);
            if (elapsed < 0) {
                elapsed = 0;
            }
            if ((uint32_t)elapsed > idle) {
                listUnlink(&a->active, e);
                listPush(&expired, e);
            } else {
                /* Expiry needs elapsed > idle, so one ms is added. With idle 1000 and elapsed 500,
                   left is 501, and after that wait elapsed is 1001 and the entry expires. */
                int left = (int)(idle - (uint32_t)elapsed) + 1;
                if (idleWait < 0 || left < idleWait) {
                    idleWait = left;
                }
            }
        }
        e = next;
    }
    /* Expired entries get callbacks only while stop is unset. If a callback sets stop, the rest
       are freed without callbacks and the cycle ends. */
    while (expired.head && !atomic_load(&a->stop)) {
        MvSockOp* e = expired.head;
        listUnlink(&expired, e);
        finish(a, e, MORAVEL_E_IDLE_TIMEOUT);
    }
    if (atomic_load(&a->stop)) {
        while (expired.head) {
            MvSockOp* e = expired.head;
            listUnlink(&expired, e);
            mv_free(a, e);
        }
        return;
    }

    /* Slot 0 holds the wake socket, so one slot more than the active count is needed. On failure
       the entries stay on active and are polled next cycle. */
    if (ensurePfds(a, a->active.count + 1) != 0) {
        return; /* retried next cycle */
    }
    size_t n = 0;
    a->pfds[n].fd = a->wakeRd;
    a->pfds[n].events = POLLIN;
    a->pfds[n].revents = 0;
    ++n;
    for (MvSockOp* e = a->active.head; e; e = e->next) {
        /* pidx ties each entry to its pollfd slot, because entries leave the list one by one below
           and their positions cannot be counted again. */
        e->pidx = (long)n;
        a->pfds[n].fd = e->fd;
        a->pfds[n].events = e->direction ? POLLOUT : POLLIN;
        a->pfds[n].revents = 0;
        ++n;
    }

    /* uiDriven polls every 8 ms. Otherwise the wait is the next timer deadline, or 5000 ms when
       there is none, and an earlier idle deadline shortens it: a timer in 200 ms with idleWait 50
       waits 50. */
    int wait;
    if (atomic_load(&a->uiDriven)) {
        wait = 8;
    } else {
        wait = mv_timer_wait_ms(a);
        if (wait < 0) {
            wait = 5000;
        }
    }
    if (idleWait >= 0 && idleWait < wait) {
        wait = idleWait;
    }
    int ready = poll(a->pfds, (nfds_t)n, wait);
    /* The wake socket is drained only when it reported an event; its event is also counted in
       ready. */
    if (ready > 0 && a->pfds[0].revents) {
        drainWake(a);
    }

    /* Entries are taken off the active list one at a time, so a callback that removes other
     * entries never leaves this loop holding a freed one. */
    while (ready > 0 && a->active.head && !atomic_load(&a->stop)) {
        MvSockOp* e = a->active.head;
        listUnlink(&a->active, e);
        /* An entry without a slot counts as not ready and is requeued. */
        short revents = e->pidx >= 0 ? a->pfds[e->pidx].revents : 0;
        int32_t status = 0;
        /* doIo answering 0 keeps the entry, with its byte count, for another wait. */
        if (revents && doIo(e, revents, &status)) {
            finish(a, e, status);
        } else {
            e->pidx = -1;
            listPush(&a->requeue, e);
        }
    }
    /* Entries still on active here were left because stop was set. Their slots are cleared so the
       next cycle does not read stale revents. */
    for (MvSockOp* e = a->active.head; e; e = e->next) {
        e->pidx = -1;
    }
    /* Unhandled entries join requeue behind the handled ones, and the whole list goes in front of
       pending. Entries that were already waiting therefore stay ahead of entries added during this
       cycle. */
    listSplice(&a->requeue, &a->active, 0);
    pthread_mutex_lock(&a->dataLock);
    listSplice(&a->pending, &a->requeue, 1);
    pthread_mutex_unlock(&a->dataLock);
}

/* With an owner, entries match on the owner alone, internal ones included. Without one, internal
   entries never match, and key or key2 (chosen by MORAVEL_REMOVE_KEY2) from the add-time copy of
   the token is compared. */
static int matches(const MvSockOp* e, uint32_t flags, uint32_t key, void* owner)
{
    if (owner) {
        return e->owner == owner;
    }
    if (e->internal) {
        return 0;
    }
    return ((flags & MORAVEL_REMOVE_KEY2) ? e->copy.key2 : e->copy.key) == key;
}

static void takeMatching(MvSockList* from, MvSockList* to, uint32_t flags, uint32_t key,
                         void* owner)
{
    /* next is saved before the entry can be unlinked, since unlinking clears its links. */
    for (MvSockOp* e = from->head; e;) {
        MvSockOp* next = e->next;
        if (matches(e, flags, key, owner)) {
            listUnlink(from, e);
            listPush(to, e);
        }
        e = next;
    }
}

/* Matches are gathered from all three lists under dataLock, and callbacks run after it is
   released, so a callback may queue work through mv_sock_add. Removal by owner or with
   MORAVEL_REMOVE_SILENT frees entries without a callback; otherwise each entry finishes with
   MORAVEL_E_CANCELLED. */
void mv_sock_remove(MoravelAgent* a, uint32_t flags, uint32_t key, void* owner)
{
    MvSockList taken = {0};
    pthread_mutex_lock(&a->dataLock);
    takeMatching(&a->pending, &taken, flags, key, owner);
    takeMatching(&a->active, &taken, flags, key, owner);
    takeMatching(&a->requeue, &taken, flags, key, owner);
    pthread_mutex_unlock(&a->dataLock);
    int silent = owner || (flags & MORAVEL_REMOVE_SILENT);
    while (taken.head) {
        MvSockOp* e = taken.head;
        listUnlink(&taken, e);
        if (silent) {
            mv_free(a, e);
        } else {
            finish(a, e, MORAVEL_E_CANCELLED);
        }
    }
}

/* Entries go straight back to the pool with no callback. pfds is freed and its capacity zeroed, so
   ensurePfds starts again from 64. */
void mv_sock_free_all(MoravelAgent* a)
{
    MvSockList* lists[] = {&a->pending, &a->active, &a->requeue};
    for (size_t i = 0; i < sizeof(lists) / sizeof(lists[0]); ++i) {
        while (lists[i]->head) {
            MvSockOp* e = lists[i]->head;
            listUnlink(lists[i], e);
            mv_pool_free(&a->pool, e);
        }
    }
    free(a->pfds);
    a->pfds = NULL;
    a->pfdCap = 0;
}

int32_t MORAVEL_CALL SCHEAGENT_AddSocketOperToken(MoravelAgent* agent, MoravelToken* token,
                                                  MoravelCallback cb, void* user,
                                                  MoravelSocket socket, uint32_t length,
                                                  void* buffer, uint32_t mode, uint32_t direction)
{
    /* Needs an agent, a token, a callback, a nonnegative socket, and a buffer whenever length is
       nonzero. */
    if (!agent || !token || !cb || socket < 0 || (length > 0 && !buffer)) {
        return MORAVEL_E_INVALIDARG;
    }
    if (length == 0 && mode == 0) {
        return MORAVEL_E_INVALIDARG; /* nothing to wait for */
    }
    /* A zero-length read with a buffer is refused, because isNotification treats a read as a
       readiness wait only when its buffer is NULL. */
    if (length == 0 && !direction && buffer) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Entries queued from here are not internal and have no owner, so removal by key can find
       them. */
    MvSockSpec s = {token, cb, user, socket, length, buffer, mode, direction, 0, NULL};
    return mv_sock_add(agent, &s);
}

int32_t MORAVEL_CALL SMO_SocketRead_Init(MoravelAgent* agent, MoravelToken* token,
                                         MoravelCallback cb, void* user, MoravelSocket socket,
                                         uint32_t length, void* buffer, uint32_t mode)
{
    return SCHEAGENT_AddSocketOperToken(agent, token, cb, user, socket, length, buffer, mode, 0);
}

int32_t MORAVEL_CALL SMO_SocketWrite_Init(MoravelAgent* agent, MoravelToken* token,
                                          MoravelCallback cb, void* user, MoravelSocket socket,
                                          uint32_t length, const void* buffer, uint32_t mode)
{
    /* Direction 1 makes this a write. const is cast away only to fit the shared entry, and send
       only reads from the buffer. */
    return SCHEAGENT_AddSocketOperToken(agent, token, cb, user, socket, length, (void*)buffer, mode,
                                        1);
}
