#pragma once

#include "CGroupPageInfo.h"

#include <QString>
#include <QVariantList>

class CFirmwareDevicesProxyModel;

// One model group of the firmware page: the devices of one model name, the file chosen for them
// and the group's state in the queue.
class CFirmwarePageInfo : public CGroupPageInfo
{
public:
    // Builds the group's two views over the page's status layer: its devices (the given rows)
    // and, above them, those that ended at a failure code.
    CFirmwarePageInfo(QAbstractItemModel* statusLayer, const QString& model,
                      const QString& firmwareModel, const QVariantList& rows,
                      const QString& groupName);

    QString firmwarePath;
    QString fileName;
    QString model;
    QString firmwareModel;
    QVariantList rowList;
    QString groupName;
};
