#pragma once

#include "CGroupPageModel.h"

// The licence page's groups, one row per selection of files, in queue order (newest on top).
class CZapkLicensePageModel : public CGroupPageModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        fileDescriptionRole = Qt::UserRole + 1,
        countRole,
        statusRole,
        errorCountRole,
        statusIndexRole,
        fileStartIndexRole,
        fileEndIndexRole,
        progressRole,
        devicesModelRole,
        failedDevicesModelRole
    };
    Q_ENUM(ERoles)

    explicit CZapkLicensePageModel(QObject* parent = nullptr);
    ~CZapkLicensePageModel() override;
};
