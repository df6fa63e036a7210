#include "CZapkLicensePageInfo.h"

#include "CCorvaneTableStatus.h"
#include "CStatusMapFilterModel.h"
#include "CZapkLicenseDeviceProxyModel.h"
#include "QmlOwnership.h"

CZapkLicensePageInfo::CZapkLicensePageInfo()
    : m_devicesModel(std::make_unique<CZapkLicenseDeviceProxyModel>()),
      m_failedDevicesModel(std::make_unique<CStatusMapFilterModel>())
{
    // QML reads both views through the group model; they stay the group's.
    keepCppOwned(m_devicesModel.get());
    keepCppOwned(m_failedDevicesModel.get());
}

CZapkLicensePageInfo::~CZapkLicensePageInfo()
{
    // The failed view sits on the devices view: take it down first.
    m_failedDevicesModel.reset();
    m_devicesModel.reset();
}

void CZapkLicensePageInfo::bindViews(QAbstractItemModel* statusView, const QVector<int>& rows)
{
    m_devicesModel->setSourceModel(statusView);
    m_devicesModel->setRows(rows);
    m_failedDevicesModel->setStatusKey(statusIndex);
    m_failedDevicesModel->setAcceptedStatuses({CCorvaneTableStatus::ZapkLicensePage_Fail,
                                               CCorvaneTableStatus::ZapkLicensePage_NetworkError,
                                               CCorvaneTableStatus::ZapkLicensePage_CannotOpenFile,
                                               CCorvaneTableStatus::ZapkLicensePage_AuthFail,
                                               CCorvaneTableStatus::ZapkLicensePage_Timeout});
    m_failedDevicesModel->setSourceModel(m_devicesModel.get());
    m_failedDevicesModel->refresh();
}
