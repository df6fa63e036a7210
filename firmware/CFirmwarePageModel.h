/*
 * Declares the firmware page's group model and the roles a view uses to read each group.
 */
#pragma once

#include "CGroupPageModel.h"

// The firmware page's model groups, one row each, in queue order.
class CFirmwarePageModel : public CGroupPageModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        // Roles start above Qt::UserRole so they never clash with Qt's own roles; the rest follow
        // in declaration order, so inserting one renumbers all after it.
        modelRole = Qt::UserRole + 1,
        firmwarePathRole,
        countRole,
        statusRole,
        errorCountRole,
        statusIndexRole,
        progressRole,
        rowNumListRole,
        devicesModelRole,
        failedDevicesModelRole,
        groupNameRole,
        firmwareModelRole,
        filenameRole
    };
    Q_ENUM(ERoles)

    explicit CFirmwarePageModel(QObject* parent = nullptr);
    ~CFirmwarePageModel() override;
};
