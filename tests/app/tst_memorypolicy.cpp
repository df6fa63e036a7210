// The C library's allocator is told at start-up to hand large blocks straight back to the system.
// The setting is invisible when it is missing, except in the resident size hours later, so it is
// checked here by its effect.
#include "MemoryPolicy.h"

#include <QtTest>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kMiB = 1024 * 1024;

} // namespace

class TestMemoryPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyMemoryPolicy(); }

    // glibc's own rule raises the threshold to the size of each mapped block freed, after which a
    // block of 1.5 MB comes from the heap of the thread that asked and stays resident there.
    void largeBlocksStayMappedAfterOneIsFreed()
    {
        void* first = malloc(2 * kMiB);
        QVERIFY(first);
        memset(first, 1, 2 * kMiB);
        free(first);
        const size_t mappedBefore = mallinfo2().hblkhd;
        void* second = malloc(kMiB + kMiB / 2);
        QVERIFY(second);
        const size_t mapped = mallinfo2().hblkhd - mappedBefore;
        free(second);
        QVERIFY2(mapped >= kMiB + kMiB / 2, qPrintable(QString::number(mapped)));
    }
};

QTEST_GUILESS_MAIN(TestMemoryPolicy)
#include "tst_memorypolicy.moc"
