/*
 * Turns a getparam.cgi identity answer into the device record's role values, and formats a serial
 * number as a dash-separated MAC.
 */
#include "DeviceIdentity.h"

#include "ModelNames.h"
#include "ParamReply.h"

#include <QHash>

QString macFromSerial(const QString& serial)
{
    // The colon form is kept as it is apart from its separators.
    if (serial.contains(QLatin1Char(':'))) {
        QString mac = serial;
        return mac.replace(QLatin1Char(':'), QLatin1Char('-'));
    }
    QString mac;
    const int length = serial.size();
    // An odd length leaves one character in the first group: "ABC" becomes "A-BC". An empty serial
    // gives an empty text.
    for (int i = 0; i < length; ++i) {
        // A dash before every second character counted from the end.
        if (i > 0 && (length - i) % 2 == 0)
            mac.append(QLatin1Char('-'));
        mac.append(serial.at(i));
    }
    return mac;
}

RoleMap identityInfo(const QByteArray& body)
{
    // Inserting into the hash keeps the last value of a repeated key; missing keys read as empty
    // strings.
    QHash<QString, QString> values;
    for (const auto& pair : parseParamPairs(body))
        values.insert(pair.first, pair.second);

    const QString extendedModel = values.value(QStringLiteral("system_info_extendedmodelname"));
    const QString modelName = values.value(QStringLiteral("system_info_modelname"));
    const QString firmwareInfo = values.value(QStringLiteral("system_info_firmwareversion"));

    RoleMap info;
    // The extended model name wins when present; otherwise the plain model name fills the model
    // role.
    info.insert(CDeviceInfo::modelRole, extendedModel.isEmpty() ? modelName : extendedModel);
    info.insert(CDeviceInfo::macRole,
                macFromSerial(values.value(QStringLiteral("system_info_serialnumber"))));
    info.insert(CDeviceInfo::firmwareInfoRole, firmwareInfo);
    info.insert(CDeviceInfo::firmwareRole, firmwareFromInfo(firmwareInfo));
    info.insert(CDeviceInfo::cameraModelNameRole, modelName);
    return info;
}
