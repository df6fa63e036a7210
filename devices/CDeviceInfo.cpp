/*
 * Maps role numbers to the fields of a device record in both directions: value reads a field as a
 * QVariant, setValue writes one from a QVariant, and operator== compares two records through value
 * over the field roles. A table of role numbers and names serves QML role names and lookup by
 * number or by name. registerDeviceMetaTypes registers the shared record, record lists and role
 * maps with Qt's meta-type system, so they can travel through queued signals and QVariant.
 * CDeviceSearcherCtrl's constructor calls it before any search starts.
 */
#include "CDeviceInfo.h"

#include <QVector>

namespace {

// One table entry. roleNameOf and roleFromName scan the table from the top, so the first entry
// that matches wins.
struct RoleName
{
    int role;
    const char* name;
};

// Role numbers and their names, in role order.
const RoleName kRoleNames[] = {
    {CDeviceInfo::modelRole, "modelRole"},
    {CDeviceInfo::ipRole, "ipRole"},
    {CDeviceInfo::aliasIpRole, "aliasIpRole"},
    {CDeviceInfo::macRole, "macRole"},
    {CDeviceInfo::firmwareRole, "firmwareRole"},
    {CDeviceInfo::firmwareInfoRole, "firmwareInfoRole"},
    {CDeviceInfo::usernameRole, "usernameRole"},
    {CDeviceInfo::passwordRole, "passwordRole"},
    {CDeviceInfo::httpPortRole, "httpPortRole"},
    {CDeviceInfo::httpsPortRole, "httpsPortRole"},
    {CDeviceInfo::cmsPortRole, "cmsPortRole"},
    {CDeviceInfo::drmSearchedRole, "drmSearchedRole"},
    {CDeviceInfo::cameraModelNameRole, "cameraModelNameRole"},
    {CDeviceInfo::sdCardStatusRole, "sdCardStatusRole"},
    {CDeviceInfo::sdCardUseRole, "sdCardUseRole"},
    {CDeviceInfo::statusRole, "statusRole"},
    {CDeviceInfo::selectedRole, "selectedRole"},
    {CDeviceInfo::newIpRole, "newIpRole"},
    {CDeviceInfo::tableRowRole, "tableRowRole"},
    {CDeviceInfo::newItemRole, "newItemRole"},
    {CDeviceInfo::selectableRole, "selectableRole"},
    {CDeviceInfo::zapkNameRole, "zapkNameRole"},
    {CDeviceInfo::zapkVerRole, "zapkVerRole"},
    {CDeviceInfo::zapkIdxRole, "zapkIdxRole"},
    {CDeviceInfo::zapkStatusRole, "zapkStatusRole"},
    {CDeviceInfo::zapkSignatureRole, "zapkSignatureRole"},
};

} // namespace

// Ports are widened to int, so the variant holds an int rather than a quint16. Roles without a
// case here, such as statusRole, selectedRole and the zapk roles, give an invalid QVariant.
QVariant CDeviceInfo::value(int role) const
{
    switch (role) {
    case modelRole:
        return model;
    case ipRole:
        return ip;
    case aliasIpRole:
        return aliasIp;
    case macRole:
        return mac;
    case firmwareRole:
        return firmware;
    case firmwareInfoRole:
        return firmwareInfo;
    case usernameRole:
        return username;
    case passwordRole:
        return password;
    case httpPortRole:
        return int(httpPort);
    case httpsPortRole:
        return int(httpsPort);
    case cmsPortRole:
        return int(cmsPort);
    case drmSearchedRole:
        return drmSearched;
    case cameraModelNameRole:
        return cameraModelName;
    case sdCardStatusRole:
        return sdCardStatus;
    case sdCardUseRole:
        return sdCardUse;
    default:
        return QVariant();
    }
}

// Each conversion is lenient. A variant that does not convert gives an empty string, 0 or false
// rather than failing. The only false result is for roles without a case. Ports keep the low 16
// bits of toUInt, so 70000 is stored as 4464.
bool CDeviceInfo::setValue(int role, const QVariant& value)
{
    switch (role) {
    case modelRole:
        model = value.toString();
        break;
    case ipRole:
        ip = value.toString();
        break;
    case aliasIpRole:
        aliasIp = value.toString();
        break;
    case macRole:
        mac = value.toString();
        break;
    case firmwareRole:
        firmware = value.toString();
        break;
    case firmwareInfoRole:
        firmwareInfo = value.toString();
        break;
    case usernameRole:
        username = value.toString();
        break;
    case passwordRole:
        password = value.toString();
        break;
    case httpPortRole:
        httpPort = quint16(value.toUInt());
        break;
    case httpsPortRole:
        httpsPort = quint16(value.toUInt());
        break;
    case cmsPortRole:
        cmsPort = quint16(value.toUInt());
        break;
    case drmSearchedRole:
        drmSearched = value.toBool();
        break;
    case cameraModelNameRole:
        cameraModelName = value.toString();
        break;
    case sdCardStatusRole:
        sdCardStatus = value.toString();
        break;
    case sdCardUseRole:
        sdCardUse = value.toString();
        break;
    default:
        return false;
    }
    return true;
}

// Compares every role number from firstFieldRole to lastFieldRole through value. A number that
// value does not handle yields two invalid variants, which compare equal, so it never makes
// records differ.
bool CDeviceInfo::operator==(const CDeviceInfo& other) const
{
    for (int role = firstFieldRole; role <= lastFieldRole; ++role) {
        if (value(role) != other.value(role))
            return false;
    }
    return true;
}

// Only entries that isFieldRole accepts are exposed. The other table entries are still reachable
// through roleNameOf and roleFromName.
QHash<int, QByteArray> deviceFieldRoleNames()
{
    QHash<int, QByteArray> names;
    for (const RoleName& entry : kRoleNames) {
        if (CDeviceInfo::isFieldRole(entry.role))
            names.insert(entry.role, QByteArray(entry.name));
    }
    return names;
}

QByteArray roleNameOf(int role)
{
    for (const RoleName& entry : kRoleNames) {
        if (entry.role == role)
            return QByteArray(entry.name);
    }
    // A role missing from the table gives an empty byte array.
    return QByteArray();
}

int roleFromName(const QString& name)
{
    for (const RoleName& entry : kRoleNames) {
        // The match is exact and case-sensitive against the table's text. A name not in the table
        // gives unknownRole.
        if (name == QLatin1String(entry.name))
            return entry.role;
    }
    return CDeviceInfo::unknownRole;
}

// The quoted names are the spellings under which these types are registered, and they must match
// the type names used in queued signal and slot signatures.
void registerDeviceMetaTypes()
{
    qRegisterMetaType<std::shared_ptr<CDeviceInfo>>("std::shared_ptr<CDeviceInfo>");
    qRegisterMetaType<std::deque<std::shared_ptr<CDeviceInfo>>>(
        "std::deque<std::shared_ptr<CDeviceInfo>>");
    qRegisterMetaType<QMap<int, QVariant>>("QMap<int,QVariant>");
    qRegisterMetaType<QList<QMap<int, QVariant>>>("QList<QMap<int,QVariant>>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
}
