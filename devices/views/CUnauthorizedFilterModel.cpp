/*
 * Accepts a device row when holdsMembership has already decided it, and otherwise when the row is
 * selected and its status is not kAuthorized; it watches both of those roles.
 */
#include "CUnauthorizedFilterModel.h"

#include "CDeviceInfo.h"

namespace {
constexpr int kAuthorized = 104;
}

CUnauthorizedFilterModel::CUnauthorizedFilterModel(QObject* parent)
    : CDeviceSubsetFilterModel(parent)
{}

bool CUnauthorizedFilterModel::filterAcceptsRow(int sourceRow,
                                                const QModelIndex& sourceParent) const
{
    bool held = false;
    if (holdsMembership(sourceRow, sourceParent, &held))
        return held;
    if (!sourceModel())
        return false;
    // Both conditions must hold; a row with no status reads as 0, which differs from kAuthorized,
    // so a selected row without a status is accepted.
    return sourceValue(sourceRow, sourceParent, CDeviceInfo::selectedRole).toBool() &&
           sourceValue(sourceRow, sourceParent, CDeviceInfo::statusRole).toInt() != kAuthorized;
}

QVector<int> CUnauthorizedFilterModel::watchedRoles() const
{
    return {CDeviceInfo::selectedRole, CDeviceInfo::statusRole};
}
