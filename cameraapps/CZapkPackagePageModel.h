#pragma once

#include "CGroupPageModel.h"

// The package page's groups, one row per chosen file, in queue order (new files at the top).
class CZapkPackagePageModel : public CGroupPageModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        firmwarePathRole = Qt::UserRole + 1,
        fileDescriptionRole,
        countRole,
        statusRole,
        errorCountRole,
        statusIndexRole,
        progressRole,
        devicesModelRole,
        failedDevicesModelRole
    };
    Q_ENUM(ERoles)

    explicit CZapkPackagePageModel(QObject* parent = nullptr);
    ~CZapkPackagePageModel() override;
};
