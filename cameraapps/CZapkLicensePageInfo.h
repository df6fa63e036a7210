#pragma once

#include "CGroupPageInfo.h"

#include <QString>
#include <QVector>

// One licence group: the files of one selection, each matched to its device, the group's key in
// the devices' status maps, its state in the queue and views of its devices.
class CZapkLicensePageInfo : public CGroupPageInfo
{
public:
    CZapkLicensePageInfo();

    // The group's devices are rows of statusView; the failed view sits on them.
    void bindViews(QAbstractItemModel* statusView, const QVector<int>& rows);

    QString statusIndex;
    QString fileDescription;
    int fileStartIndex = 0;
    int fileEndIndex = 0;
};
