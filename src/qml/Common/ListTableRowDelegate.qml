import QtQuick 2.15
import QtQml 2.15

// One row of a CorvaneTable: a cell per column, drawn by the column's delegate. A click selects
// through the table's controller (Ctrl toggles, Shift extends), a double click is reported.
// The row is named "row_<index>" so tools can find it.
Rectangle {
    id: root

    property var table: null
    property int rowIndex: -1
    property var rowModel: null
    readonly property bool isCurrent: table ? table.currentRow === rowIndex : false
    // A table that only picks a row shows the pick, not the view's selection.
    readonly property bool selected: table && table.selectsRows === false ? isCurrent
                                   : rowModel && rowModel.selectedRole !== undefined ? !!rowModel.selectedRole : false
    readonly property var tableStyle: table ? table.tableStyle : null
    readonly property bool isHovered: rowMouse.containsMouse

    objectName: "row_" + rowIndex
    color: !tableStyle ? "#ffffff"
         : selected ? tableStyle.selectedRowColor
         : isHovered ? tableStyle.hoverRowColor
         : (rowIndex % 2 ? tableStyle.alternateRowColor : tableStyle.rowColor)

    MouseArea {
        id: rowMouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onClicked: if (root.table) root.table.clickRow(root.rowIndex, mouse.modifiers)
        onDoubleClicked: if (root.table) root.table.rowDoubleClicked(root.rowIndex)
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: root.table ? root.table.columns : []
            delegate: Loader {
                id: cell
                readonly property var column: modelData
                width: root.table.columnWidth(index)
                height: root.height
                sourceComponent: column.dlg ? column.dlg : root.table.defaultDlg
                readonly property var cellValue: root.rowModel ? root.rowModel[column.roleName] : undefined
                // The cell's own bindings, made when it is loaded (a new cell makes its own
                // again). A Binding element per property made seven objects a cell, and a table
                // makes a few hundred cells when it first fills.
                onLoaded: {
                    item.value = Qt.binding(function() { return cell.cellValue; });
                    item.rowIndex = Qt.binding(function() { return root.rowIndex; });
                    item.roleName = Qt.binding(function() { return cell.column.roleName; });
                    item.rowModel = Qt.binding(function() { return root.rowModel; });
                    item.table = Qt.binding(function() { return root.table; });
                    item.selected = Qt.binding(function() { return root.selected; });
                    item.horizontalAlignment = Qt.binding(function() { return cell.column.horizontalAlignment; });
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: root.tableStyle ? root.tableStyle.lineColor : "#dde1e6"
    }
}
