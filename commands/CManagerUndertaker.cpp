#include "CManagerUndertaker.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QThread>
#include <QTimer>
#include <QVector>

namespace {

struct Burial
{
    QNetworkAccessManager* manager = nullptr;
    QThread* thread = nullptr;
    bool started = false;
};

QMutex g_mutex;
QVector<Burial*> g_burials;
bool g_joinRegistered = false;

void joinAtExit()
{
    CManagerUndertaker::joinAll();
}

// Ended burials are cleared away at the next retirement, so a long session keeps only the few
// threads that are still working.
void reapEnded()
{
    for (auto it = g_burials.begin(); it != g_burials.end();) {
        Burial* burial = *it;
        if (!burial->started || !burial->thread->isFinished()) {
            ++it;
            continue;
        }
        burial->thread->wait();
        delete burial->thread;
        delete burial;
        it = g_burials.erase(it);
    }
}

void start(Burial* burial)
{
    QNetworkAccessManager* manager = burial->manager;
    manager->moveToThread(burial->thread);
    QObject::connect(burial->thread, &QThread::started, manager, &QObject::deleteLater);
    QObject::connect(manager, &QObject::destroyed, burial->thread, &QThread::quit,
                     Qt::DirectConnection);
    burial->started = true;
    burial->thread->start();
}

} // namespace

void CManagerUndertaker::retire(QNetworkAccessManager* manager)
{
    manager->setParent(nullptr);
    auto* burial = new Burial{manager, new QThread, false};
    {
        QMutexLocker lock(&g_mutex);
        reapEnded();
        if (!g_joinRegistered) {
            qAddPostRoutine(joinAtExit);
            g_joinRegistered = true;
        }
        g_burials.append(burial);
    }
    // The retirement may come from a listener of this very manager's last reply: it leaves its
    // thread only once that emission has unwound.
    QTimer::singleShot(0, manager, [burial] {
        QMutexLocker lock(&g_mutex);
        if (g_burials.contains(burial))
            start(burial);
    });
}

void CManagerUndertaker::joinAll()
{
    QVector<Burial*> burials;
    {
        QMutexLocker lock(&g_mutex);
        burials.swap(g_burials);
    }
    for (Burial* burial : qAsConst(burials)) {
        if (burial->started)
            burial->thread->wait();
        else if (burial->manager->thread() == QThread::currentThread())
            delete burial->manager; // also cancels its pending start
        delete burial->thread;
        delete burial;
    }
}
