/*
 * Serves operation controllers as helpers between device-list rows and request traffic. RowContext
 * builds a request map from a row's roles and tags it with a persistent index. IndexOfRow turns
 * that tag back into an index when a reply arrives. StatusOf and WriteStatus read and write the
 * row's status map under CDeviceInfo::statusRole.
 */
#include "CSetDevicesCtrl.h"

#include "CDeviceInfo.h"
#include "CRequestContext.h"

#include <QPersistentModelIndex>

namespace {
const int kStatusRole = CDeviceInfo::statusRole;
}

CSetDevicesCtrl::CSetDevicesCtrl(QObject* parent) : QObject(parent) {}

void CSetDevicesCtrl::SetModel(QAbstractItemModel* model)
{
    // A null model is ignored and the previous one stays. The QPointer turns null by itself if the
    // model is destroyed.
    if (model)
        m_model = model;
}

int CSetDevicesCtrl::StatusOf(const QModelIndex& index, const QString& key)
{
    const QVariant value = index.data(kStatusRole);
    const QVariantMap map = value.toMap();
    auto it = map.constFind(key);
    // A value that does not convert to int also yields -1, so a stored code of -1 looks the same
    // as no code at all.
    if (it == map.constEnd())
        return -1;
    bool ok = false;
    const int code = it->toInt(&ok);
    return ok ? code : -1;
}

bool CSetDevicesCtrl::WriteStatus(const QModelIndex& index, const QString& key, int code)
{
    if (!index.isValid())
        return false;
    QAbstractItemModel* model = const_cast<QAbstractItemModel*>(index.model());
    return model->setData(index, QVariantMap{{key, code}}, kStatusRole);
}

QVariantMap CSetDevicesCtrl::RowContext(const QModelIndex& index)
{
    CRequestContext context;
    const QString alias = index.data(CDeviceInfo::aliasIpRole).toString();
    // The alias address, when the row has one, takes the place of the plain address.
    context.setIp(alias.isEmpty() ? index.data(CDeviceInfo::ipRole).toString() : alias);
    context.setUsername(index.data(CDeviceInfo::usernameRole).toString());
    context.setPassword(index.data(CDeviceInfo::passwordRole).toString());
    context.setHttpPort(index.data(CDeviceInfo::httpPortRole).toInt());
    context.setHttpsPort(index.data(CDeviceInfo::httpsPortRole).toInt());
    context.setRow(QVariant::fromValue(QPersistentModelIndex(index)));
    return context.map();
}

QModelIndex CSetDevicesCtrl::IndexOfRow(const QVariant& row)
{
    if (row.canConvert<QPersistentModelIndex>())
        return row.value<QPersistentModelIndex>();
    return row.toModelIndex();
}
