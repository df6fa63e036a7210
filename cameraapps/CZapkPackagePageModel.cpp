/*
 * Ties the package page model's group roles to fields of CZapkPackagePageInfo: firmwarePathRole
 * maps to filePath. The shared roles come from CommonRoles::of, and each new row's record comes
 * from the lambda.
 */
#include "CZapkPackagePageModel.h"

#include "CZapkPackagePageInfo.h"

CZapkPackagePageModel::CZapkPackagePageModel(QObject* parent)
    : CGroupPageModel(
          CommonRoles::of<CZapkPackagePageModel>(),
          {Field(firmwarePathRole, "firmwarePathRole", &CZapkPackagePageInfo::filePath),
           Field(fileDescriptionRole, "fileDescriptionRole",
                 &CZapkPackagePageInfo::fileDescription),
           Field(statusIndexRole, "statusIndexRole", &CZapkPackagePageInfo::statusIndex)},
          [] { return std::make_shared<CZapkPackagePageInfo>(); }, parent)
{}

CZapkPackagePageModel::~CZapkPackagePageModel() = default;
