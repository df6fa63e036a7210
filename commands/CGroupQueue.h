#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

class CGroupPageModel;
class CPageCtrl;
class QAbstractItemModel;
class QModelIndex;

// The started groups of a group page, first in, first out: the group at the head runs, the
// others wait behind it. The page starts a group when the queue asks and says when its run has
// ended; the queue keeps the groups' status, error count and progress in the group model, starts
// the next group and reports the page's status.
class CGroupQueue : public QObject
{
    Q_OBJECT
public:
    // What only the page knows. A row is a row of the group model, a key the value of its key
    // role (the group's name in the queue).
    struct Hooks
    {
        // Whether a group is being worked on.
        std::function<bool()> busy;
        // Starts the group; false when it does not run (the page says why).
        std::function<bool(int row, const QString& key)> start;
        // How many of the ended group's devices did not succeed.
        std::function<int(int row, const QString& key)> errors;
        // The running group's progress in percent, or -1 to leave it as it is.
        std::function<int(int row, const QString& key)> progress;
        // Optional: called once an ended group has its result.
        std::function<void(int row)> ended;
    };

    CGroupQueue(CPageCtrl* page, CGroupPageModel* model, int keyRole, Hooks hooks);
    ~CGroupQueue() override;

    // The queued keys, head first.
    QStringList keys() const;
    void clear();
    // Takes a waiting group out; false when it was not queued.
    bool remove(const QString& key);
    // Whether a group that ended without errors leaves the list (never the last one).
    void setRemoveSucceeded(bool remove) { m_removeSucceeded = remove; }

    // Marks the group as waiting, queues it and starts it when nothing runs; the page works.
    void enqueue(int row);
    // Starts the head group unless a group runs; with none left the page's run is complete.
    void startNext();
    // The head group's run has ended: it gets its result, and the next group starts.
    void headEnded();
    // Starts again, through the page's own start, every finished group that had failures.
    void restartFailedGroups(const std::function<void(int row)>& start);
    // Follows the running group's progress as the devices' statuses in devices change.
    void watch(QAbstractItemModel* devices);

private slots:
    void OnDeviceStatusChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QVector<int>& roles);

private:
    bool head(QString* key) const;
    int rowOf(const QString& key) const;

    CPageCtrl* m_page;
    CGroupPageModel* m_model;
    int m_keyRole;
    Hooks m_hooks;
    std::deque<QString> m_keys;
    mutable QMutex m_mutex;
    bool m_removeSucceeded = true;
};
