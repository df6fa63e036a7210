/*
 * Builds one firmware group over the page's shared status layer: a devices view narrowed to the
 * group's rows, and a failed view fed by that devices view.
 */
#include "CFirmwarePageInfo.h"

#include "CCorvaneTableStatus.h"
#include "CFirmwareDevicesProxyModel.h"
#include "CStatusMapFilterModel.h"

CFirmwarePageInfo::CFirmwarePageInfo(QAbstractItemModel* statusLayer, const QString& model_,
                                     const QString& firmwareModel_, const QVariantList& rows,
                                     const QString& groupName_)
    : CGroupPageInfo(std::make_unique<CFirmwareDevicesProxyModel>(),
                     std::make_unique<CStatusMapFilterModel>()),
      model(model_), firmwareModel(firmwareModel_), rowList(rows), groupName(groupName_)
{
    // The group's device count is the number of rows it was given, fixed at construction.
    count = int(rows.size());
    auto* devices = static_cast<CFirmwareDevicesProxyModel*>(devicesView());
    devices->setSourceModel(statusLayer);
    devices->setRows(rows);
    // The failed view reads each device's status under the "firmware" key and keeps only those
    // whose code is one of these five.
    BindFailedView(
        devices, QStringLiteral("firmware"),
        {CCorvaneTableStatus::FirmwarePage_Fail, CCorvaneTableStatus::FirmwarePage_CannotOpenFile,
         CCorvaneTableStatus::FirmwarePage_NetworkError, CCorvaneTableStatus::FirmwarePage_AuthFail,
         CCorvaneTableStatus::FirmwarePage_Timeout});
}
