/* The DNS client: asks every configured server for the A and AAAA records of a name over UDP,
 * takes the first good answer and gives up after twice as many failed answers as servers. */
#include "mv_dns.h"
#include "mv_internal.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#define MV_DNS_ANSWER_MAX 2049u
/* Sends per job. With the 2000 ms interval and a first pass after 1 ms, sends happen at about 1,
   2001, 4001 and 6001 ms, and onGiveUp runs at about 8001 ms. */
#define MV_DNS_PASSES 4
#define MV_DNS_PASS_INTERVAL_MS 2000u

struct MvResolveJob;

/* One question to one server: each server gets an A slot and an AAAA slot, each with its own
   connected socket, query id and answer buffer. */
typedef struct MvDnsSlot
{
    struct MvResolveJob* job;
    int fd;
    uint16_t qtype;
    uint16_t id;
    /* Set while a socket read is queued for this slot, so a pass does not queue a second read. */
    int reading;
    size_t queryLen;
    uint8_t query[MV_DNS_MAX_QUERY];
    uint8_t answer[MV_DNS_ANSWER_MAX];
} MvDnsSlot;

typedef struct MvResolveJob
{
    MoravelAgent* agent;
    MoravelToken* token;
    MoravelCallback cb;
    void* user;
    MoravelResolveResult* result;
    /* Carries the pass timers and the reads. The caller's token holds only the parked cancel
       timer. Its idle timeout is copied from the caller's token at start and on each pass. */
    MoravelToken internalToken;
    char host[1028];
    char domain[129];
    int passes;
    int failures;
    /* Makes endJob run only once; Init sets it directly on failure so that no callback follows. */
    int ended;
    size_t slotCount;
    /* slotCount = 2 * dnsCount entries; slot i belongs to server i / 2. */
    MvDnsSlot slots[];
} MvResolveJob;

/* Reads the DNS servers: "nameserver" lines (an address, optionally followed by "#port"),
 * and the domain ("domain", else the first "search" entry) for names without a dot. */
void mv_dns_load_servers(MoravelAgent* a)
{
    /* MORAVEL_RESOLV_CONF, when set and non-empty, replaces the system file. Without a readable
       file dnsCount stays 0, and SMO_ResolveIP_Init refuses to start. */
    const char* path = getenv("MORAVEL_RESOLV_CONF");
    FILE* f = fopen(path && *path ? path : "/etc/resolv.conf", "r");
    a->dnsCount = 0;
    if (!f) {
        return;
    }
    char line[512];
    char domain[256] = "";
    int haveDomainLine = 0;
    while (fgets(line, sizeof(line), f)) {
        char key[32], value[256];
        /* Only the first two words of a line count, so a search line's later entries are ignored. */
        if (sscanf(line, "%31s %255s", key, value) != 2 || key[0] == '#' || key[0] == ';') {
            continue;
        }
        if (strcmp(key, "nameserver") == 0 && a->dnsCount < MV_MAX_DNS_SERVERS) {
            uint16_t port = 53;
            /* A port after '#' that is not in 1..65535 drops the whole nameserver line. */
            char* hash = strchr(value, '#');
            if (hash) {
                *hash = '\0';
                long p = strtol(hash + 1, NULL, 10);
                if (p <= 0 || p > 65535) {
                    continue;
                }
                port = (uint16_t)p;
            }
            if (!SMO_SocketConn_IsIPFormat(value)) {
                continue;
            }
            MvDnsServer* s = &a->dns[a->dnsCount++];
            memset(s, 0, sizeof(*s));
            memcpy(s->text, value, strlen(value) + 1); /* at most 39 characters */
            s->port = port;
            struct in_addr in;
            if (inet_pton(AF_INET, value, &in) == 1) {
                /* Kept in network byte order as inet_pton wrote it; it stays 0 for an IPv6 server. */
                s->ipv4 = in.s_addr;
            }
        } else if (strcmp(key, "domain") == 0) {
            /* A domain line wins over search lines in either order. Without a domain line, the
               first entry of the last search line is kept. */
            memcpy(domain, value, sizeof(domain));
            haveDomainLine = 1;
        } else if (strcmp(key, "search") == 0 && !haveDomainLine) {
            memcpy(domain, value, sizeof(domain));
        }
    }
    fclose(f);
    size_t dl = strlen(domain);
    /* Stored only with the first server, and only for 1 to 127 characters; Init reads it from
       dns[0]. */
    if (a->dnsCount > 0 && dl >= 1 && dl <= 127) {
        memcpy(a->dns[0].domain, domain, dl + 1);
    }
}

/* Removes the job's timers and reads, closes its sockets, frees it and then calls back. cb is
   copied out first because the job is freed before the callback runs, so nothing may touch the job
   or its slots afterwards. */
static void endJob(MvResolveJob* job, int32_t status)
{
    if (job->ended) {
        return;
    }
    job->ended = 1;
    MoravelAgent* a = job->agent;
    /* Silent removal, so none of the job's own timer or read callbacks fire again. */
    mv_timer_remove(a, MORAVEL_REMOVE_SILENT, 0, job);
    mv_sock_remove(a, MORAVEL_REMOVE_SILENT, 0, job);
    for (size_t i = 0; i < job->slotCount; ++i) {
        if (job->slots[i].fd >= 0) {
            close(job->slots[i].fd);
        }
    }
    MoravelCallbackRecord rec = {job->token, job->user, 0, 0, status, a};
    MoravelCallback cb = job->cb;
    mv_free(a, job);
    cb(&rec);
}

static int MORAVEL_CALL onAnswer(MoravelCallbackRecord* rec);

static int32_t queueRead(MvDnsSlot* slot)
{
    MvSockSpec s = {&slot->job->internalToken,
                    onAnswer,
                    slot,
                    slot->fd,
                    MV_DNS_ANSWER_MAX,
                    slot->answer,
                    1,
                    0,
                    1,
                    slot->job};
    int32_t r = mv_sock_add(slot->job->agent, &s);
    slot->reading = r == 0;
    return r;
}

/* Counts a failed answer; answers 1 when the job has ended because of it. */
static int countFailure(MvResolveJob* job, int32_t status)
{
    /* Only time-outs, I/O errors and bad datagrams count as a failed answer; any other status ends
       the job at once. */
    if (status != MORAVEL_E_IDLE_TIMEOUT && status != MORAVEL_E_IO &&
        status != MORAVEL_E_MALFORMED) {
        endJob(job, status);
        return 1;
    }
    /* Example: two servers give four slots and a limit of 4, so the fourth failed answer, over all
       passes, ends the job with that failure's status. */
    if (++job->failures >= 2 * (int)job->agent->dnsCount) {
        endJob(job, status);
        return 1;
    }
    return 0;
}

static int MORAVEL_CALL onAnswer(MoravelCallbackRecord* rec)
{
    MvDnsSlot* slot = rec->user;
    MvResolveJob* job = slot->job;
    slot->reading = 0;
    int32_t status = rec->status;
    if (status == MORAVEL_E_CLOSED || status == MORAVEL_E_BAD_SOCKET) {
        status = MORAVEL_E_IO; /* an empty datagram or a refused port: a failed answer */
    }
    if (status == 0) {
        MoravelResolveResult scratch;
        memset(&scratch, 0, sizeof(scratch));
        status =
            mv_dns_parse_answer(slot->answer, (size_t)rec->value, slot->id, slot->qtype, &scratch);
        /* The first good answer of either type ends the job; the other family's text stays as Init
           zeroed it. */
        if (status == 0) {
            if (slot->qtype == MV_DNS_TYPE_A) {
                job->result->ipv4 = scratch.ipv4;
                memcpy(job->result->ipv4Text, scratch.ipv4Text, sizeof(scratch.ipv4Text));
            } else {
                memcpy(job->result->ipv6Text, scratch.ipv6Text, sizeof(scratch.ipv6Text));
            }
            endJob(job, 0);
            return 0;
        }
    }
    if (countFailure(job, status)) {
        return 0;
    }
    /* After a bad datagram keep listening; after an idle time-out wait for the next pass. */
    if (status != MORAVEL_E_IDLE_TIMEOUT) {
        int32_t r = queueRead(slot);
        if (r != 0) {
            endJob(job, r);
        }
    }
    return 0;
}

static int MORAVEL_CALL onPass(MoravelCallbackRecord* rec);

static int MORAVEL_CALL onGiveUp(MoravelCallbackRecord* rec)
{
    MvResolveJob* job = rec->user;
    /* A give-up timer that fires normally means no good answer arrived in time. */
    endJob(job, rec->status == 0 ? MORAVEL_E_IDLE_TIMEOUT : rec->status);
    return 0;
}

static int MORAVEL_CALL onPass(MoravelCallbackRecord* rec)
{
    MvResolveJob* job = rec->user;
    if (rec->status != 0) {
        endJob(job, rec->status);
        return 0;
    }
    ++job->passes;
    /* Picks up any change to the caller's idle timeout and restarts the idle clock before the
       sends. */
    job->internalToken.idleTimeout = job->token->idleTimeout;
    STATOKEN_TouchToken(&job->internalToken);
    for (size_t i = 0; i < job->slotCount; ++i) {
        MvDnsSlot* slot = &job->slots[i];
        ssize_t n = send(slot->fd, slot->query, slot->queryLen, MSG_NOSIGNAL);
        /* ECONNREFUSED from an earlier refusal and EAGAIN from a full buffer are tolerated, since
           the non-blocking socket may still get an answer in a later pass. */
        if (n < 0 && errno != ECONNREFUSED && errno != EAGAIN) {
            endJob(job, MORAVEL_E_DGRAM_SEND);
            return 0;
        }
        /* A slot still waiting from an earlier pass keeps its read; only slots whose read has
           finished get a new one. */
        if (!slot->reading) {
            int32_t r = queueRead(slot);
            if (r != 0) {
                endJob(job, r);
                return 0;
            }
        }
    }
    /* After the last pass the job still ends on its own, even when no answer ever comes. */
    MvTimerSpec next = {.token = &job->internalToken,
                        .cb = job->passes < MV_DNS_PASSES ? onPass : onGiveUp,
                        .user = job,
                        .delayMs = MV_DNS_PASS_INTERVAL_MS,
                        .internal = 1,
                        .owner = job};
    /* Passes 1 to 3 schedule onPass; the fourth schedules onGiveUp. */
    int32_t r = mv_timer_add(job->agent, &next);
    if (r != 0) {
        endJob(job, r);
    }
    return 0;
}

static int MORAVEL_CALL onCancel(MoravelCallbackRecord* rec)
{
    /* Fires through the parked timer on the caller's token; a firing with status 0 ends the job as
       CANCELLED. */
    endJob(rec->user, rec->status == 0 ? MORAVEL_E_CANCELLED : rec->status);
    return 0;
}

/* A datagram socket connected to @p s, in *fd; 0x80070074 when none could be made. */
static int32_t openSlotSocket(const MvDnsServer* s, int* fd)
{
    struct sockaddr_storage ss;
    socklen_t len;
    memset(&ss, 0, sizeof(ss));
    int family;
    /* A colon marks the server text as an IPv6 address. */
    if (strchr(s->text, ':')) {
        struct sockaddr_in6* in6 = (struct sockaddr_in6*)&ss;
        family = in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(s->port);
        if (inet_pton(AF_INET6, s->text, &in6->sin6_addr) != 1) {
            return MORAVEL_E_SOCKET;
        }
        len = sizeof(*in6);
    } else {
        struct sockaddr_in* in4 = (struct sockaddr_in*)&ss;
        family = in4->sin_family = AF_INET;
        in4->sin_port = htons(s->port);
        if (inet_pton(AF_INET, s->text, &in4->sin_addr) != 1) {
            return MORAVEL_E_SOCKET;
        }
        len = sizeof(*in4);
    }
    /* Non-blocking, which is why onPass accepts EAGAIN from send. */
    int made = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (made < 0) {
        return MORAVEL_E_SOCKET;
    }
    /* A connected datagram socket only hears its own server. */
    if (connect(made, (struct sockaddr*)&ss, len) != 0) {
        close(made);
        return MORAVEL_E_SOCKET;
    }
    *fd = made;
    return MORAVEL_OK;
}

int32_t MORAVEL_CALL SMO_ResolveIP_Init(MoravelAgent* agent, MoravelToken* token,
                                        MoravelCallback cb, void* user,
                                        const MoravelResolveRequest* request,
                                        MoravelResolveResult* result)
{
    if (!agent || !token || !cb || !request || !result) {
        return MORAVEL_E_INVALIDARG;
    }
    if (agent->dnsCount == 0) {
        return MORAVEL_E_NO_DNS_SERVER;
    }
    /* strnlen stops at the end of the array, so a host with no terminator inside it is rejected,
       like an empty one. */
    size_t hostLen = strnlen(request->host, sizeof(request->host));
    if (hostLen == 0 || hostLen >= sizeof(request->host)) {
        return MORAVEL_E_INVALIDARG;
    }
    uint8_t probe[MV_DNS_MAX_QUERY];
    size_t probeLen = 0;
    /* A trial query with id 0 checks the name before anything is allocated or opened. */
    int32_t r = mv_dns_build_query(0, request->host, agent->dns[0].domain, MV_DNS_TYPE_A, probe,
                                   sizeof(probe), &probeLen);
    if (r != 0) {
        return r;
    }
    size_t slotCount = agent->dnsCount * 2;
    /* Pool blocks come zeroed, so passes, failures, ended and internalToken all start at 0. */
    MvResolveJob* job =
        mv_alloc(agent, (uint32_t)(sizeof(MvResolveJob) + slotCount * sizeof(MvDnsSlot)));
    if (!job) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    job->agent = agent;
    job->token = token;
    job->cb = cb;
    job->user = user;
    job->result = result;
    job->slotCount = slotCount;
    memcpy(job->host, request->host, hostLen + 1);
    memcpy(job->domain, agent->dns[0].domain, sizeof(job->domain));
    memset(result, 0, sizeof(*result));
    /* Every fd is set to -1 before any socket opens, so the cleanups close only sockets that were
       made. */
    for (size_t i = 0; i < slotCount; ++i) {
        job->slots[i].fd = -1;
    }
    for (size_t i = 0; i < slotCount && r == 0; ++i) {
        MvDnsSlot* slot = &job->slots[i];
        slot->job = job;
        slot->qtype = (i % 2) == 0 ? MV_DNS_TYPE_A : MV_DNS_TYPE_AAAA;
        /* Each slot has its own id, which is passed with the reply to mv_dns_parse_answer. */
        slot->id = (uint16_t)rand();
        r = mv_dns_build_query(slot->id, job->host, job->domain, slot->qtype, slot->query,
                               sizeof(slot->query), &slot->queryLen);
        if (r == 0) {
            r = openSlotSocket(&agent->dns[i / 2], &slot->fd);
        }
    }
    MvTimerSpec parked = {
        .token = token, .cb = onCancel, .user = job, .delayMs = MORAVEL_DELAY_PARKED, .owner = job};
    /* The first pass runs almost at once; later passes are scheduled by onPass. */
    MvTimerSpec first = {.token = &job->internalToken,
                         .cb = onPass,
                         .user = job,
                         .delayMs = 1,
                         .internal = 1,
                         .owner = job};
    /* Set before the first pass timer is queued on internalToken. */
    job->internalToken.idleTimeout = token->idleTimeout;
    int parkedQueued = 0;
    if (r == 0) {
        r = mv_timer_add(agent, &parked);
        parkedQueued = r == 0;
    }
    if (r == 0) {
        r = mv_timer_add(agent, &first);
    }
    if (r != 0) {
        /* Nothing has run yet: take back what was queued, without any callback. */
        job->ended = 1;
        pthread_mutex_lock(&agent->dataLock);
        /* Here the job is unqueued and freed only when nothing was queued, when there is no loop
           thread, or when this is the loop thread; otherwise neither happens here. */
        int direct = !parkedQueued || !agent->haveLoopThread || mv_is_loop_thread_locked(agent);
        pthread_mutex_unlock(&agent->dataLock);
        if (direct && parkedQueued) {
            mv_timer_remove(agent, MORAVEL_REMOVE_SILENT, 0, job);
        }
        /* The sockets are closed in every case. */
        for (size_t i = 0; i < slotCount; ++i) {
            if (job->slots[i].fd >= 0) {
                close(job->slots[i].fd);
            }
        }
        if (direct) {
            mv_free(agent, job);
        }
        return r;
    }
    return MORAVEL_OK;
}
