#pragma once

#include "CGroupPageInfo.h"

#include <QString>

// One package group: the file chosen, its key in every device's status map, its state in the
// queue and two views of the page's devices (all of the group, and those that failed).
class CZapkPackagePageInfo : public CGroupPageInfo
{
public:
    CZapkPackagePageInfo();

    // Points both views at devices under the group's key and filters them.
    void bindViews(QAbstractItemModel* devices);

    QString filePath;
    QString fileDescription;
    QString statusIndex;
};
