.pragma library

// Where a pop-up window lies under the item it belongs to. A pop-up is a window of its own and
// inherits no mirroring: each one mirrors itself (LayoutMirroring on the window, bound to
// Qt.application.layoutDirection, which Qt takes from the installed translation) and lies
// under its item's leading edge.

// The x, in the anchor's window, of a pop-up popupWidth wide that lies under anchorItem level
// with its leading edge: the left one, or the right one when mirrored.
function leadingX(anchorItem, popupWidth, isMirrored) {
    if (isMirrored)
        return anchorItem.mapToItem(null, anchorItem.width, 0).x - popupWidth;
    return anchorItem.mapToItem(null, 0, 0).x;
}
