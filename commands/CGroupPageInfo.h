#pragma once

#include <QList>
#include <QString>
#include <memory>

class CStatusMapFilterModel;
class QAbstractItemModel;

// One group of a group page (a file and the devices it goes to): its state in the page's queue
// and two views of its devices, all of them and those that failed. Pages add their own fields.
class CGroupPageInfo
{
public:
    virtual ~CGroupPageInfo();
    CGroupPageInfo(const CGroupPageInfo&) = delete;
    CGroupPageInfo& operator=(const CGroupPageInfo&) = delete;

    QAbstractItemModel* devicesView() const { return m_devicesModel.get(); }
    CStatusMapFilterModel* failedDevicesModel() const { return m_failedDevicesModel.get(); }

    int count = 0;
    int errorCount = 0;
    int status = -1;
    int progress = 0;

protected:
    // The group keeps both views. QML reads them through the group model's roles, and may do so
    // by calling data() itself, so they are marked as the group's own (keepCppOwned).
    CGroupPageInfo(std::unique_ptr<QAbstractItemModel> devices,
                   std::unique_ptr<CStatusMapFilterModel> failed);
    // Points the failed view at source: the devices whose code under statusKey is one of codes.
    void BindFailedView(QAbstractItemModel* source, const QString& statusKey,
                        const QList<int>& codes);

private:
    std::unique_ptr<QAbstractItemModel> m_devicesModel;
    std::unique_ptr<CStatusMapFilterModel> m_failedDevicesModel;
};
