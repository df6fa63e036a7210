/*
 * Gives each group role its value by reading one field of the group's CFirmwarePageInfo, so a view
 * asks for a group's model, file path, rows, name, firmware model or file name by role.
 */
#include "CFirmwarePageModel.h"

#include "CFirmwarePageInfo.h"

// The status index role returns the constant "firmware" for every group, the same key the upgrade
// controller writes its statuses under.
CFirmwarePageModel::CFirmwarePageModel(QObject* parent)
    : CGroupPageModel(
          CommonRoles::of<CFirmwarePageModel>(),
          {Field(modelRole, "modelRole", &CFirmwarePageInfo::model),
           Field(firmwarePathRole, "firmwarePathRole", &CFirmwarePageInfo::firmwarePath),
           {statusIndexRole,
            "statusIndexRole",
            [](const CGroupPageInfo&) { return QVariant(QStringLiteral("firmware")); },
            {}},
           Field(rowNumListRole, "rowNumListRole", &CFirmwarePageInfo::rowList),
           Field(groupNameRole, "groupNameRole", &CFirmwarePageInfo::groupName),
           Field(firmwareModelRole, "firmwareModelRole", &CFirmwarePageInfo::firmwareModel),
           Field(filenameRole, "filenameRole", &CFirmwarePageInfo::fileName)},
          // The page builds its groups from its devices (ResetList); it inserts no empty ones.
          {}, parent)
{}

CFirmwarePageModel::~CFirmwarePageModel() = default;
