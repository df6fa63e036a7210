#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>

// Hands the C library's free memory back to the system every few seconds, off the user-interface
// thread. Replies are read by the access managers' network threads in many small blocks; once
// freed, these leave holes in the heaps that the library only gives back at the top, so a run
// that met a device streaming a large body kept its tens of MB resident for good, and the
// program crept up with every such run. Trimming also returns the holes.
class CMemoryTrimmer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 5000;

    explicit CMemoryTrimmer(QObject* parent = nullptr);
    ~CMemoryTrimmer() override;

    // Once, now, on the trimming thread; false where the C library has no such call.
    bool trim();

private:
    QTimer m_timer;
    QThreadPool m_pool;
};
