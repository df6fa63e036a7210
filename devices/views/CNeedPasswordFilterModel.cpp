/*
 * Accepts a device row when holdsMembership has already decided it, and otherwise when the row's
 * statusRole equals kNeedsFirstPassword; statusRole is the only role it names as watched.
 */
#include "CNeedPasswordFilterModel.h"

#include "CDeviceInfo.h"

namespace {
constexpr int kNeedsFirstPassword = 108;
}

CNeedPasswordFilterModel::CNeedPasswordFilterModel(QObject* parent)
    : CDeviceSubsetFilterModel(parent)
{}

bool CNeedPasswordFilterModel::filterAcceptsRow(int sourceRow,
                                                const QModelIndex& sourceParent) const
{
    bool held = false;
    // When holdsMembership answers, its stored decision wins over the live status.
    if (holdsMembership(sourceRow, sourceParent, &held))
        return held;
    if (!sourceModel())
        return false;
    const QVariant status = sourceValue(sourceRow, sourceParent, CDeviceInfo::statusRole);
    // A row without a status is rejected instead of being compared as 0.
    return status.isValid() && status.toInt() == kNeedsFirstPassword;
}

QVector<int> CNeedPasswordFilterModel::watchedRoles() const
{
    return {CDeviceInfo::statusRole};
}
