/*
 * Holds a group's two device views and points the failed view at a status filter over a source
 * model the page chooses.
 */
#include "CGroupPageInfo.h"

#include "CStatusMapFilterModel.h"
#include "QmlOwnership.h"

CGroupPageInfo::CGroupPageInfo(std::unique_ptr<QAbstractItemModel> devices,
                               std::unique_ptr<CStatusMapFilterModel> failed)
    : m_devicesModel(std::move(devices)), m_failedDevicesModel(std::move(failed))
{
    keepCppOwned(m_devicesModel.get());
    keepCppOwned(m_failedDevicesModel.get());
}

void CGroupPageInfo::BindFailedView(QAbstractItemModel* source, const QString& statusKey,
                                    const QList<int>& codes)
{
    m_failedDevicesModel->setStatusKey(statusKey);
    m_failedDevicesModel->setAcceptedStatuses(codes);
    // The key and accepted codes are set before the source, so the refresh below filters with all
    // three in place.
    m_failedDevicesModel->setSourceModel(source);
    m_failedDevicesModel->refresh();
}

CGroupPageInfo::~CGroupPageInfo()
{
    // The failed view may sit on the devices view: take it down first.
    m_failedDevicesModel.reset();
    m_devicesModel.reset();
}
