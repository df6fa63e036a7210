/*
 * Builds a package group's two views, both CStatusMapFilterModel instances. bindViews sets the
 * first to accept any code under the group's key over the page's devices, and binds the failed
 * view straight to those devices with the five package failure codes.
 */
#include "CZapkPackagePageInfo.h"

#include "CCorvaneTableStatus.h"
#include "CStatusMapFilterModel.h"

CZapkPackagePageInfo::CZapkPackagePageInfo()
    : CGroupPageInfo(std::make_unique<CStatusMapFilterModel>(),
                     std::make_unique<CStatusMapFilterModel>())
{}

void CZapkPackagePageInfo::bindViews(QAbstractItemModel* devices)
{
    // The cast relies on the constructor handing CGroupPageInfo a CStatusMapFilterModel as its
    // first view.
    auto* all = static_cast<CStatusMapFilterModel*>(devicesView());
    all->setStatusKey(statusIndex);
    all->setAcceptAny(true);
    all->setSourceModel(devices);
    // Refreshes once key, accept-any mode and source are all set.
    all->refresh();
    BindFailedView(devices, statusIndex,
                   {CCorvaneTableStatus::ZapkPackagePage_Fail,
                    CCorvaneTableStatus::ZapkPackagePage_NetworkError,
                    CCorvaneTableStatus::ZapkPackagePage_CannotOpenFile,
                    CCorvaneTableStatus::ZapkPackagePage_AuthFail,
                    CCorvaneTableStatus::ZapkPackagePage_Timeout});
}
