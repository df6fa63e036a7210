import QtQuick 2.15
import QtTest 1.15
import CSiteReportPageCtrl 1.0
import "qrc:/src/qml/Common"
import "qrc:/src/qml/Export"

// The site report page against a stand-in controller: the kept names fill the form on entry,
// typing reaches the controller, the dates show only for a period of days, the reasons a report
// is refused are said in words, and a written report names its files and offers its folder.
Item {
    id: top
    width: 1032
    height: 668

    GlobalProperty {
        id: _GProperty_
    }

    CallRecorder {
        id: ctrl
        property string site: "harbour depot"
        property string operatorName: "ines varga"
        property int period: 0
        property string fromDate: "2026-03-10"
        property string toDate: "2026-03-10"
        property bool periodValid: true
        property string baselineFile: ""
        property int reportStatus: CSiteReportPageCtrl.Idle
        property var writtenFiles: []

        signal writeFailed(int reason)
        signal completed

        function enterPage() { record("enterPage", []); }
        function leavePage() { record("leavePage", []); }
        function start(url) { record("start", [url]); return true; }
        function clearBaseline() { record("clearBaseline", []); baselineFile = ""; }
        function setBaselineUrl(url) { record("setBaselineUrl", [url]); return true; }
        function writtenFolderUrl() { return "file:///tmp"; }
    }

    SiteReportPage {
        id: page
        width: top.width
        height: top.height
        pageCtrl: ctrl
        systemController: null
        visible: true
    }

    TestCase {
        name: "SiteReportPage"
        when: windowShown

        function init() {
            ctrl.clear();
            ctrl.site = "harbour depot";
            ctrl.operatorName = "ines varga";
            ctrl.period = 0;
            ctrl.reportStatus = CSiteReportPageCtrl.Idle;
            ctrl.writtenFiles = [];
            var w = findChild(page, "siteReportMessageWindow");
            if (w && w.visible)
                w.close();
            page.enterPage();
        }

        function test_enterFillsTheKeptNames() {
            compare(ctrl.names()[0], "enterPage");
            compare(findChild(page, "siteReportSiteInput").text, "harbour depot");
            compare(findChild(page, "siteReportOperatorInput").text, "ines varga");
        }

        function test_typingReachesTheController() {
            var site = findChild(page, "siteReportSiteInput");
            site.text = "north yard";
            compare(ctrl.site, "north yard");
            findChild(page, "siteReportOperatorInput").text = "a. person";
            compare(ctrl.operatorName, "a. person");
        }

        function test_datesOnlyForAPeriodOfDays() {
            var dates = findChild(page, "siteReportDates");
            verify(!dates.visible);
            var period = findChild(page, "siteReportPeriod");
            mouseClick(findChild(period, "radio_2"));
            compare(ctrl.period, 2);
            verify(dates.visible);
            mouseClick(findChild(period, "radio_1"));
            compare(ctrl.period, 1);
            verify(!dates.visible);
        }

        function test_writeToStartsTheController() {
            verify(page.writeTo("file:///tmp/out"));
            compare(ctrl.callsOf("start").length, 1);
            compare(String(ctrl.callsOf("start")[0][0]), "file:///tmp/out");
        }

        function test_refusalsInWords_data() {
            return [
                { tag: "no site", reason: CSiteReportPageCtrl.NoSite, text: "Enter the name of the site." },
                { tag: "bad period", reason: CSiteReportPageCtrl.BadPeriod,
                  text: "Enter both dates as year-month-day (2026-03-10), the first not after the last." },
                { tag: "no folder", reason: CSiteReportPageCtrl.NoFolder, text: "Select an output directory" },
                { tag: "busy", reason: CSiteReportPageCtrl.Busy, text: "A report is being written." },
                { tag: "write failed", reason: CSiteReportPageCtrl.WriteFailed, text: "Failed to write file to disk" }
            ];
        }
        function test_refusalsInWords(data) {
            ctrl.writeFailed(data.reason);
            var w = findChild(page, "siteReportMessageWindow");
            tryVerify(function() { return w.visible; });
            compare(w.warningText, data.text);
        }

        function test_writtenReportNamesItsFiles() {
            var open = findChild(page, "siteReportOpenFolderButton");
            var status = findChild(page, "siteReportStatusText");
            var write = findChild(page, "siteReportWriteButton");
            verify(!open.visible);
            ctrl.reportStatus = CSiteReportPageCtrl.Writing;
            compare(status.text, "Writing the report");
            verify(!write.enabled);
            ctrl.writtenFiles = ["/tmp/out/harbour depot_2026-03-10.pdf", "/tmp/out/harbour depot_2026-03-10.html",
                                 "/tmp/out/harbour depot_2026-03-10.json"];
            ctrl.reportStatus = CSiteReportPageCtrl.Written;
            verify(open.visible);
            verify(write.enabled);
            compare(status.text, "Report written: harbour depot_2026-03-10.pdf, harbour depot_2026-03-10.html, "
                    + "harbour depot_2026-03-10.json");
        }
    }
}
