#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The module records of a getparam reply to "zapk_module" from the device at ip, five texts per
// module: ip, name (the extended name when there is one), version, status and slot index.
QStringList parseModuleListing(const QString& ip, const QByteArray& body);
