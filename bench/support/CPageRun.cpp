/*
 * Times one page run: completed quits a private event loop, and the milliseconds from just before
 * start until the loop returns are answered.
 */
#include "CPageRun.h"

#include "CPageCtrl.h"

#include <QElapsedTimer>
#include <QEventLoop>

qint64 CPageRun::untilCompleted(CPageCtrl& page, const std::function<void()>& start)
{
    QEventLoop loop;
    const QMetaObject::Connection done =
        QObject::connect(&page, &CPageCtrl::completed, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    start();
    loop.exec();
    const qint64 ms = clock.elapsed();
    QObject::disconnect(done);
    return ms;
}
