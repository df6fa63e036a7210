/*
 * Ignores SIGXFSZ for the rest of the process, then lowers only the soft file-size limit, and
 * restores the saved limit on destruction only if lowering it succeeded.
 */
#include "CFileSizeLimit.h"

#include <csignal>

CFileSizeLimit::CFileSizeLimit(rlim_t maxBytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
        return;
    rlimit limit = m_previous;
    limit.rlim_cur = maxBytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

CFileSizeLimit::~CFileSizeLimit()
{
    if (m_active)
        setrlimit(RLIMIT_FSIZE, &m_previous);
}
