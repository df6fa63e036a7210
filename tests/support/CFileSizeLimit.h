#pragma once

#include <sys/resource.h>

// Makes every write of this process beyond maxBytes into any file fail with EFBIG, as a disk that
// fills up half-way through a file would, for as long as the object lives. Unlike a read-only
// folder this also works for root, and it fails the write itself rather than the open.
//
//     {
//         CFileSizeLimit full(100);
//         QVERIFY(!manager.WriteToFile(path)); // the first 100 bytes went out, the rest did not
//     }
//
// The kernel signals SIGXFSZ at such a write; the constructor ignores that signal for good, so
// the write returns its error instead of ending the process. Only the soft limit is changed.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t maxBytes);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_active = false;
};
