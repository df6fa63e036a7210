/*
 * Ties the licence page model's group roles to fields of CZapkLicensePageInfo; the shared roles
 * come from CommonRoles::of for this model type, and each new row's record is made by the lambda.
 */
#include "CZapkLicensePageModel.h"

#include "CZapkLicensePageInfo.h"

// Each Field pairs a role with its name and the record member it maps to.
CZapkLicensePageModel::CZapkLicensePageModel(QObject* parent)
    : CGroupPageModel(
          CommonRoles::of<CZapkLicensePageModel>(),
          {Field(fileStartIndexRole, "fileStartIndexRole", &CZapkLicensePageInfo::fileStartIndex),
           Field(fileEndIndexRole, "fileEndIndexRole", &CZapkLicensePageInfo::fileEndIndex),
           Field(fileDescriptionRole, "fileDescriptionRole",
                 &CZapkLicensePageInfo::fileDescription),
           Field(statusIndexRole, "statusIndexRole", &CZapkLicensePageInfo::statusIndex)},
          [] { return std::make_shared<CZapkLicensePageInfo>(); }, parent)
{}

CZapkLicensePageModel::~CZapkLicensePageModel() = default;
