#pragma once

#include "CDeviceInfo.h"
#include "CDeviceSearcher.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>

// The main page's discovery: runs a plain or a range discovery for a bounded time, turns each
// answer into a device record, filters it, and reports progress and the end of the search.
// deviceFound is emitted on the library's thread; connect to it with a queued connection.
// The page binds to state and ranged; QML names the states as CDeviceSearcherCtrl.<State>
// (registerQmlTypes).
class CDeviceSearcherCtrl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool ranged READ isRanged NOTIFY rangedChanged)
    Q_PROPERTY(int maxRangeAddresses READ maxRangeAddresses CONSTANT)

public:
    enum State
    {
        // No discovery runs.
        Idle,
        // A discovery runs and has reported no device yet.
        Searching,
        // A discovery has reported a device and runs on for its time.
        Listing,
        // The user stopped the discovery; the library stops on a thread of its own and
        // searchStopped follows.
        Stopping,
    };
    Q_ENUM(State)

    // A range discovery spans fewer addresses than this: the difference of its two addresses is
    // below it.
    static constexpr int kMaxRangeAddresses = 1000000;

    explicit CDeviceSearcherCtrl(QObject* parent = nullptr);
    ~CDeviceSearcherCtrl() override;

    // Plain discovery for the search time. False, and nothing changes, while a search runs or
    // stops (abort ends a background stop at once); the search ends with searchStopped even when
    // the library could not be started.
    Q_INVOKABLE bool start();
    // Range discovery from first to last for seconds (the search time when below 1). False, and
    // nothing starts, for texts that are not dotted IPv4 addresses, for first above last and for
    // a range of maxRangeAddresses or more.
    Q_INVOKABLE bool startRange(const QString& first, const QString& last, int seconds);
    // Silent stop before a new discovery: no searchStopped.
    Q_INVOKABLE void abort();
    // User stop without blocking: the library stops on a thread of its own, searchStopped follows.
    Q_INVOKABLE void stopInBackground();
    Q_INVOKABLE void setNVOnly(bool nvOnly);
    Q_INVOKABLE void setShowAllBrands(bool showAll);
    // Percent of the running range discovery's duration elapsed (may pass 100 after its end).
    Q_INVOKABLE double progress() const;

    bool isSearching() const;
    State state() const { return m_state; }
    // Whether the running discovery, or the last one, is a range discovery.
    bool isRanged() const { return m_ranged; }
    int maxRangeAddresses() const { return kMaxRangeAddresses; }

    // The states as the uncreatable type CDeviceSearcherCtrl in "CDeviceSearcherCtrl 1.0".
    static void registerQmlTypes();
    std::shared_ptr<CDeviceSearcher> searcher() const { return m_searcher; }

    // The settings are read once, at construction; these override them (tests, tools).
    void setPort(quint16 port) { m_port = port; }
    void setSearchTime(int ms) { m_searchTime = ms; }
    quint16 port() const { return m_port; }
    int searchTime() const { return m_searchTime; }

    // The brand words an identification string's second piece must be one of.
    static QStringList brandList();

signals:
    void deviceFound(std::shared_ptr<CDeviceInfo> device);
    void searchStopped();
    void progressChanged();
    void searchingChanged();
    void stateChanged();
    void rangedChanged();

public slots:
    void StopSearchDevices();
    void WorkerStop();

private:
    void handleAnswer(const CDeviceSearchInfo& info);
    void stopTimers();
    void setState(State state);
    void setRanged(bool ranged);
    // The first device of the discovery numbered generation was reported (GUI thread).
    void onFirstAnswer(int generation);

    std::shared_ptr<CDeviceSearcher> m_searcher;
    quint16 m_port;
    int m_searchTime;
    QTimer m_searchTimer;
    QTimer m_progressTimer;
    QElapsedTimer m_elapsed;
    qint64 m_duration = 0;
    std::atomic<bool> m_showAllBrand;
    std::atomic<bool> m_nvOnly{false};
    State m_state = Idle;
    bool m_ranged = false;
    // Each start numbers its discovery, so a first answer queued by an earlier one is ignored.
    std::atomic<int> m_generation{0};
    std::atomic<bool> m_answered{false};
    const QStringList m_brands;
};
