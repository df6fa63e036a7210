// Every page's reading of the client's results: for each result, the code the page writes.

#include "CAssignIpCtrl.h"
#include "CAuthorizeCtrl.h"
#include "CBatchSetupCtrl.h"
#include "CCgiGetDevicesCtrl.h"
#include "CCorvaneTableStatus.h"
#include "CExportDebugCtrl.h"
#include "CExportDevicesCtrl.h"
#include "CImportDeviceCtrl.h"
#include "CRebootDevicesCtrl.h"
#include "CRestoreDevicesCtrl.h"
#include "CUpgradeFirmwareCtrl.h"
#include "CUploadZapkLicenseCtrl.h"
#include "CUploadZapkPackageCtrl.h"
#include "CZAPKDevicesCtrl.h"
#include "NetworkErrorCodes.h"

#include <QtTest>

namespace {

using S = CCorvaneTableStatus;
using R = CHttpClient2;

// The results in the order of the expectations below.
const CHttpClient2::ENetworkError kResults[] = {
    R::eSuccess, R::eFail,         R::eCannotOpenFile,    R::eTimeout,    R::eAuthFail,
    R::eMoved,   R::eNetworkError, R::eNeedToSetPassword, R::eUnsupported};
// Nine results, so every Page::expected below holds ten codes. If a result is added here but a
// page gets no extra code, aggregate initialization zero-fills that page's last slot, which is its
// unknown-result code.
constexpr int kResultCount = int(sizeof(kResults) / sizeof(kResults[0]));

// One page's expectations: a name for the row tags, the page's code table, and the codes it must
// yield, indexed like kResults.
struct Page
{
    // Printed as the first half of each data row tag, e.g. "restore, eTimeout".
    const char* name;
    // Points at the controller's static table; a Page does not own it, and pageCodes reaches the
    // table through this pointer.
    const NetworkErrorCodes* table;
    // One code per entry of kResults, then the code of a result the client never gives.
    int expected[kResultCount + 1];
};

// Read off each page's handling by hand; a change here is a change of what a page shows.
const Page kPages[] = {
    {"reboot restart",
     &CRebootDevicesCtrl::kRestartCodes,
     {S::RebootPage_Rebooting, S::RebootPage_UnknownFail, S::RebootPage_UnknownFail,
      S::RebootPage_Timeout, S::RebootPage_AuthFail, S::RebootPage_UnknownFail,
      S::RebootPage_UnknownFail, S::RebootPage_UnknownFail, S::RebootPage_UnknownFail,
      S::RebootPage_UnknownFail}},
    {"restore",
     &CRestoreDevicesCtrl::kResultCodes,
     {S::RestorePage_Success, S::RestorePage_UnknownFail, S::RestorePage_UnknownFail,
      S::RestorePage_Timeout, S::RestorePage_AuthFail, S::RestorePage_UnknownFail,
      S::RestorePage_UnknownFail, S::RestorePage_UnknownFail, S::RestorePage_UnknownFail,
      S::RestorePage_UnknownFail}},
    {"cgi get",
     &CCgiGetDevicesCtrl::kResultCodes,
     {S::CgiGetPage_Success, S::CgiGetPage_UnknownFail, S::CgiGetPage_UnknownFail,
      S::CgiGetPage_Timeout, S::CgiGetPage_AuthFail, S::CgiGetPage_UnknownFail,
      S::CgiGetPage_UnknownFail, S::CgiGetPage_UnknownFail, S::CgiGetPage_UnknownFail,
      S::CgiGetPage_UnknownFail}},
    {"export devices",
     &CExportDevicesCtrl::kResultCodes,
     {S::ExportDevicesPage_Success, S::ExportDevicesPage_UnknownFail,
      S::ExportDevicesPage_UnknownFail, S::ExportDevicesPage_Timeout, S::ExportDevicesPage_AuthFail,
      S::ExportDevicesPage_UnknownFail, S::ExportDevicesPage_UnknownFail,
      S::ExportDevicesPage_UnknownFail, S::ExportDevicesPage_UnknownFail,
      S::ExportDevicesPage_UnknownFail}},
    {"export debug",
     &CExportDebugCtrl::kResultCodes,
     {S::ExportDebugPage_Success, S::ExportDebugPage_UnknownFail, S::ExportDebugPage_UnknownFail,
      S::ExportDebugPage_Timeout, S::ExportDebugPage_AuthFail, S::ExportDebugPage_UnknownFail,
      S::ExportDebugPage_UnknownFail, S::ExportDebugPage_UnknownFail,
      S::ExportDebugPage_Unsupported, S::ExportDebugPage_UnknownFail}},
    {"assign ip",
     &CAssignIpCtrl::kResultCodes,
     {S::AssignIpPage_Verifying, S::AssignIpPage_ConnFail, S::UnknownFail, S::AssignIpPage_Timeout,
      S::AssignIpPage_AuthFail, S::AssignIpPage_ConnFail, S::AssignIpPage_ConnFail, S::UnknownFail,
      S::UnknownFail, S::UnknownFail}},
    {"authorize",
     &CAuthorizeCtrl::kResultCodes,
     {S::MainPage_AuthorizeSuccess, S::MainPage_AuthorizeServerNotFound, S::UnknownFail,
      S::MainPage_AuthorizeTimeout, S::MainPage_AuthorizeAuthFail,
      S::MainPage_AuthorizeServerNotFound, S::MainPage_AuthorizeServerNotFound,
      S::MainPage_AuthorizeNeedToSetPassword, S::UnknownFail, S::UnknownFail}},
    {"import",
     &CImportDeviceCtrl::kResultCodes,
     {CImportDeviceCtrl::Identified, CImportDeviceCtrl::RequestFailed, CImportDeviceCtrl::Other,
      CImportDeviceCtrl::NoAnswer, CImportDeviceCtrl::AddedWithoutIdentity,
      CImportDeviceCtrl::RequestFailed, CImportDeviceCtrl::RequestFailed, CImportDeviceCtrl::Other,
      CImportDeviceCtrl::Other, CImportDeviceCtrl::Other}},
    {"firmware upload",
     &CUpgradeFirmwareCtrl::kUploadCodes,
     {S::FirmwarePage_Uploaded, S::FirmwarePage_Fail, S::FirmwarePage_CannotOpenFile,
      S::FirmwarePage_Timeout, S::FirmwarePage_AuthFail, S::FirmwarePage_Fail, S::FirmwarePage_Fail,
      S::FirmwarePage_Uploaded, S::FirmwarePage_Fail, S::FirmwarePage_Fail}},
    {"application operations",
     &CZAPKDevicesCtrl::kResultCodes,
     {S::ZAPKPage_Success, S::ZAPKPage_UnknownFail, S::ZAPKPage_UnknownFail, S::ZAPKPage_Timeout,
      S::ZAPKPage_AuthFail, S::ZAPKPage_UnknownFail, S::ZAPKPage_UnknownFail,
      S::ZAPKPage_UnknownFail, S::ZAPKPage_UnknownFail, S::ZAPKPage_UnknownFail}},
    {"licence upload",
     &CUploadZapkLicenseCtrl::kResultCodes,
     {S::ZapkLicensePage_Success, S::ZapkLicensePage_NetworkError,
      S::ZapkLicensePage_CannotOpenFile, S::ZapkLicensePage_Timeout, S::ZapkLicensePage_AuthFail,
      S::ZapkLicensePage_NetworkError, S::ZapkLicensePage_NetworkError,
      S::ZapkLicensePage_NetworkError, S::ZapkLicensePage_NetworkError,
      S::ZapkLicensePage_NetworkError}},
    {"package upload",
     &CUploadZapkPackageCtrl::kResultCodes,
     {S::ZapkPackagePage_Success, S::ZapkPackagePage_NetworkError,
      S::ZapkPackagePage_CannotOpenFile, S::ZapkPackagePage_Timeout, S::ZapkPackagePage_AuthFail,
      S::ZapkPackagePage_NetworkError, S::ZapkPackagePage_NetworkError, S::ZapkPackagePage_Fail,
      S::ZapkPackagePage_Fail, S::ZapkPackagePage_Fail}},
    {"batch setup post",
     &CBatchSetupCtrl::kResultCodes,
     {CBatchSetupCtrl::eAllAccepted, CBatchSetupCtrl::eFailure, CBatchSetupCtrl::eFailure,
      CBatchSetupCtrl::eTimeout, CBatchSetupCtrl::eAuthFail, CBatchSetupCtrl::eFailure,
      CBatchSetupCtrl::eFailure, CBatchSetupCtrl::eNeedPassword, CBatchSetupCtrl::eFailure,
      CBatchSetupCtrl::eFailure}},
};

} // namespace

// Checks the fixed page tables one cell at a time and, separately, how a table built by chaining
// resolves overlapping entries.
class TestNetworkErrorCodes : public QObject
{
    Q_OBJECT

private slots:
    void pageCodes_data();
    void pageCodes();
    void laterEntriesReplaceEarlierOnes();
};

// Builds 13 pages × 10 rows = 130 rows: one per entry of kResults plus one for the unknown result.
// Each row stores the page's index and the result as ints, so pageCodes finds the table through
// kPages.
void TestNetworkErrorCodes::pageCodes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("expected");
    // valueToKey turns each result into its enumerator name for the row tag; QMetaEnum::fromType
    // needs the enum registered with Q_ENUM, or this does not compile.
    const QMetaEnum names = QMetaEnum::fromType<CHttpClient2::ENetworkError>();
    // The page count comes from the array size, so a page added to kPages gets its rows with no
    // change here.
    for (int p = 0; p < int(sizeof(kPages) / sizeof(kPages[0])); ++p) {
        const Page& page = kPages[p];
        // Row i pairs kResults[i] with expected[i]; e.g. for restore, eTimeout is i = 3, which
        // expects RestorePage_Timeout.
        for (int i = 0; i < kResultCount; ++i)
            QTest::addRow("%s, %s", page.name, names.valueToKey(kResults[i]))
                << p << int(kResults[i]) << page.expected[i];
        // What the page shows for a result it does not know (no client result is 2 or 42).
        QTest::addRow("%s, unknown result", page.name) << p << 42 << page.expected[kResultCount];
    }
}

// Runs once per row of pageCodes_data and converts the stored int back to the client's enum before
// asking the page's table for its code.
void TestNetworkErrorCodes::pageCodes()
{
    QFETCH(int, page);
    QFETCH(int, result);
    QFETCH(int, expected);
    // Both sides are ints, so a failure prints the two numeric codes; the row tag tells which page
    // and result went wrong.
    QCOMPARE(codeFor(CHttpClient2::ENetworkError(result), *kPages[page].table), expected);
}

// Builds a table by chaining and checks how overlapping entries resolve: the default comes first,
// then connectionFailed covers a group, then moved and success each single out one result.
void TestNetworkErrorCodes::laterEntriesReplaceEarlierOnes()
{
    // A page that reads most connection failures alike and one of them differently.
    constexpr NetworkErrorCodes table =
        NetworkErrorCodes(-1).connectionFailed(10).moved(20).success(30);
    // The static_assert makes constexpr evaluation part of the test: if the builder or codeFor can
    // no longer run at compile time, this file stops compiling.
    static_assert(table.codeFor(CHttpClient2::eFail) == 10, "a table is a compile-time constant");
    // eNetworkError takes connectionFailed's 10, just as eFail does.
    QCOMPARE(codeFor(CHttpClient2::eNetworkError, table), 10);
    // eMoved gives 20, not 10, because moved came after connectionFailed and its entry wins.
    QCOMPARE(codeFor(CHttpClient2::eMoved, table), 20);
    QCOMPARE(codeFor(CHttpClient2::eSuccess, table), 30);
    // No entry names eTimeout, so it falls back to the constructor's -1.
    QCOMPARE(codeFor(CHttpClient2::eTimeout, table), -1);
    // -3 is no enumerator at all and also gets the default -1, like the 42 rows of pageCodes.
    QCOMPARE(codeFor(CHttpClient2::ENetworkError(-3), table), -1);
}

// Runs with a QCoreApplication only; the .moc include supplies the meta-object code for the
// Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestNetworkErrorCodes)
#include "tst_networkerrorcodes.moc"
