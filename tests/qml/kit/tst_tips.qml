import QtQuick 2.15
import QtTest 1.15
import "qrc:/src/qml/Common"
import "qrc:/src/qml/OstraQuick"

Item {
    id: top
    width: 400
    height: 300

    GlobalProperty { id: _GProperty_ }

    TipArea {
        id: area
        x: 20; y: 20; width: 100; height: 40
        tipText: "Refresh"
    }
    TipArea {
        id: quickArea
        x: 20; y: 100; width: 100; height: 40
        tipText: "Quick"
        quickEmerge: true
    }
    TipArea {
        id: emptyArea
        x: 20; y: 160; width: 100; height: 40
        tipText: ""
        quickEmerge: true
    }
    ZyrImgButton {
        id: latch
        x: 200; y: 20; width: 30; height: 30
        activeEnable: true
    }
    SignalSpy { id: activeSpy; target: latch; signalName: "active" }
    // The tip decides to open (wanted) at once when its time comes; its window follows. Any
    // change counts: a tip that opened and closed again before a look did open.
    SignalSpy { id: wantedSpy; signalName: "wantedChanged" }

    // Markers for "not yet" and "never": a Timer started together with the tip's own timer runs
    // on the same animation clock, so one of a shorter interval fires first however late both
    // are, and one of a longer interval fires after the tip would have opened. A busy machine
    // delays both alike instead of making a fixed wait too short.
    Timer {
        id: before
        repeat: false
        property bool tipWasShown: false
        property Item area: null
        onTriggered: tipWasShown = wantedSpy.count > 0 || area.tipShown
    }
    Timer {
        id: after
        repeat: false
    }
    SignalSpy { id: beforeSpy; target: before; signalName: "triggered" }
    SignalSpy { id: afterSpy; target: after; signalName: "triggered" }
    // The tip's life timer starts when it decides to open: so does this marker, from the same
    // change, a moment before the tip's own.
    Connections {
        target: quickArea.tip
        function onWantedChanged() {
            if (quickArea.tip.wanted && lifeMarker.armed)
                lifeMarker.start();
        }
    }
    Timer {
        id: lifeMarker
        repeat: false
        property bool armed: false
        property bool tipWasShown: false
        onTriggered: tipWasShown = quickArea.tip.wanted && quickArea.tipShown
    }
    SignalSpy { id: lifeSpy; target: lifeMarker; signalName: "triggered" }

    TestCase {
        name: "Tips"
        when: windowShown

        function leaveAll() {
            mouseMove(top, 390, 290);
            wait(0);
        }
        function init() {
            leaveAll();
            for (var timer of [before, after, lifeMarker])
                timer.stop();
            lifeMarker.armed = false;
            for (var spy of [beforeSpy, afterSpy, lifeSpy])
                spy.clear();
        }
        // Starts the marker timers, then rests the pointer on area (which starts the tip's).
        function hoverWithMarkers(item, beforeMs, afterMs) {
            wantedSpy.target = item.tip;
            wantedSpy.clear();
            if (beforeMs > 0) {
                before.area = item;
                before.interval = beforeMs;
                before.start();
            }
            if (afterMs > 0) {
                after.interval = afterMs;
                after.start();
            }
            mouseMove(item, 10, 10);
        }

        function test_emerge_delay_data() {
            return [
                { tag: "normal", area: area, delay: 1500 },
                { tag: "quick", area: quickArea, delay: 600 }
            ];
        }
        // Not shown well before its delay, shown soon after it.
        function test_emerge_delay(row) {
            hoverWithMarkers(row.area, row.delay - 300, 0);
            beforeSpy.wait(row.delay + 10000);
            verify(!before.tipWasShown, "tip already open before its delay");
            tryCompare(row.area, "tipShown", true, 10000);
            compare(row.area.tip.window.objectName, "tipWindow");
            verify(row.area.tip.window.visible);
        }

        function test_closes_after_six_seconds() {
            lifeMarker.interval = 5000;
            lifeMarker.armed = true;
            mouseMove(quickArea, 10, 10);
            tryCompare(quickArea, "tipShown", true, 10000);
            lifeSpy.wait(20000);
            verify(lifeMarker.tipWasShown, "closed before its time");
            tryCompare(quickArea, "tipShown", false, 10000);
        }

        function test_leaving_closes_at_once() {
            mouseMove(quickArea, 10, 10);
            tryCompare(quickArea, "tipShown", true, 1500);
            leaveAll();
            verify(!quickArea.tipShown);
        }

        // The pointer leaves half-way through the delay (when the first marker fires, which is
        // before the tip's timer however late); the second marker fires after the tip would have
        // opened.
        function test_leaving_before_delay_cancels() {
            var leave = function() { mouseMove(top, 390, 290); };
            before.triggered.connect(leave);
            hoverWithMarkers(quickArea, quickArea.tip.quickDelay / 2,
                             quickArea.tip.quickDelay * 2);
            afterSpy.wait(20000);
            before.triggered.disconnect(leave);
            compare(beforeSpy.count, 1);
            verify(!before.tipWasShown, "tip opened before the pointer left");
            compare(wantedSpy.count, 0, "the tip opened after the pointer left");
            verify(!quickArea.tipShown);
        }

        function test_empty_text_never_shows() {
            hoverWithMarkers(emptyArea, 0, emptyArea.tip.quickDelay * 2);
            afterSpy.wait(20000);
            compare(wantedSpy.count, 0);
            verify(!emptyArea.tipShown);
        }

        function test_image_button_latches() {
            activeSpy.clear();
            latch.isActive = false;
            mouseClick(latch);
            verify(latch.isActive);
            compare(activeSpy.count, 1);
            mouseClick(latch);
            verify(!latch.isActive);
            compare(activeSpy.count, 1, "releasing is not an activation");
        }
    }
}
