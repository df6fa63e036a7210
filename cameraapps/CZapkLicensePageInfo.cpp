/*
 * Builds a licence group's two device views: a CZapkLicenseDeviceProxyModel that shows chosen rows
 * of the page's status model, and a CStatusMapFilterModel for failed devices. bindViews stacks the
 * failed view on that proxy, keyed by the group's statusIndex and the five licence failure codes.
 */
#include "CZapkLicensePageInfo.h"

#include "CCorvaneTableStatus.h"
#include "CStatusMapFilterModel.h"
#include "CZapkLicenseDeviceProxyModel.h"

CZapkLicensePageInfo::CZapkLicensePageInfo()
    : CGroupPageInfo(std::make_unique<CZapkLicenseDeviceProxyModel>(),
                     std::make_unique<CStatusMapFilterModel>())
{}

void CZapkLicensePageInfo::bindViews(QAbstractItemModel* statusView, const QVector<int>& rows)
{
    // The cast relies on the constructor handing CGroupPageInfo this proxy as its first view.
    auto* devices = static_cast<CZapkLicenseDeviceProxyModel*>(devicesView());
    devices->setSourceModel(statusView);
    devices->setRows(rows);
    // The failed view is bound to the proxy, not to statusView, so it only sees the group's rows.
    // statusIndex must already be set when this runs.
    BindFailedView(devices, statusIndex,
                   {CCorvaneTableStatus::ZapkLicensePage_Fail,
                    CCorvaneTableStatus::ZapkLicensePage_NetworkError,
                    CCorvaneTableStatus::ZapkLicensePage_CannotOpenFile,
                    CCorvaneTableStatus::ZapkLicensePage_AuthFail,
                    CCorvaneTableStatus::ZapkLicensePage_Timeout});
}
