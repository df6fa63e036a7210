#pragma once

#include <QAbstractListModel>
#include <QList>
#include <deque>
#include <functional>
#include <memory>

class CGroupPageInfo;

// The groups of a group page (firmware, packages, licences), one row each, in queue order. Every
// group has a count, an error count, a status, a progress and two views of its devices; each page
// numbers those roles as its QML knows them and adds roles of its own (PageRole).
class CGroupPageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int numFailedGroup READ numFailedGroup NOTIFY numFailedGroupChanged)
public:
    // The page's numbers of the roles every group has.
    struct CommonRoles
    {
        int count;
        int status;
        int errorCount;
        int progress;
        int devicesModel;
        int failedDevicesModel;

        // The roles of a page model whose enum names them as every group page does.
        template <class Model> static CommonRoles of()
        {
            return {Model::countRole,    Model::statusRole,       Model::errorCountRole,
                    Model::progressRole, Model::devicesModelRole, Model::failedDevicesModelRole};
        }
    };

    // A role a page adds to its groups: its name, how it reads a group and, unless the role is
    // read-only, how it writes one.
    struct PageRole
    {
        int role;
        QByteArray name;
        std::function<QVariant(const CGroupPageInfo&)> read;
        std::function<void(CGroupPageInfo&, const QVariant&)> write;
    };
    // The role of a field of the page's own group type Info.
    template <class Info, class T>
    static PageRole Field(int role, const QByteArray& name, T Info::*field)
    {
        // A page model holds groups of its own type only.
        return {role, name,
                [field](const CGroupPageInfo& group) {
                    return QVariant::fromValue(static_cast<const Info&>(group).*field);
                },
                [field](CGroupPageInfo& group, const QVariant& value) {
                    static_cast<Info&>(group).*field = value.value<T>();
                }};
    }
    // Makes an empty group for insertRows.
    using GroupFactory = std::function<std::shared_ptr<CGroupPageInfo>()>;

    ~CGroupPageModel() override;

    const CommonRoles& commonRoles() const { return m_roles; }
    int count() const { return rowCount(); }
    int numFailedGroup() const { return m_numFailedGroup; }
    std::shared_ptr<CGroupPageInfo> recordAt(int row) const;
    QVariant GroupValue(int row, int role) const;
    bool SetGroupValue(int row, int role, const QVariant& value);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;
    // New rows are empty groups of the page's kind; a page that builds its groups itself (and
    // has no factory) gets no rows this way.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    void clear();
    // Finished groups without errors leave the list, as long as another group is left.
    void RemoveSucceededGroups();

public slots:
    void ResetList(std::deque<std::shared_ptr<CGroupPageInfo>> groups);

signals:
    void countChanged();
    void numFailedGroupChanged();

protected:
    CGroupPageModel(const CommonRoles& roles, const QList<PageRole>& pageRoles,
                    GroupFactory makeGroup, QObject* parent);

private:
    void RecountFailedGroups();

    CommonRoles m_roles;
    QHash<int, PageRole> m_allRoles;
    GroupFactory m_makeGroup;
    std::deque<std::shared_ptr<CGroupPageInfo>> m_records;
    int m_numFailedGroup = 0;
};
