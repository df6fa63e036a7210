/*
 * Maps each shared row status code to the icon key, translated text and tooltip that QML shows.
 * One constant table, sorted by code, holds an entry for every code that shows anything. entryOf
 * finds an entry by binary search, and the three status methods read its fields, giving empty
 * strings when nothing matches. iconSource turns an icon key into a resource image, and
 * codeUnderKey pulls a code out of a role value that is either a number or a map of per-page
 * codes. registerQmlTypes exposes the enumeration and a singleton instance to QML.
 */
#include "CCorvaneTableStatus.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlEngine>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using S = CCorvaneTableStatus;

// The icon keys QML's status icons know; None shows nothing.
constexpr const char* None = "";
// These same constants are the keys of iconSource's image table, so a key is spelled once for both
// tables. Loading has no image there, and None matches no key.
constexpr const char* Warning = "WARNING";
constexpr const char* Loading = "LOADING";
constexpr const char* Success = "SUCCESS";
constexpr const char* LoginSuccess = "LOGIN_SUCCESS";
constexpr const char* LoginFail = "LOGIN_FAIL";
constexpr const char* NeedPassword = "NEEDPASSWORD";

// One row of the status table. An entry written with three values leaves tooltip null, so
// statusTooltip falls back to the text.
struct Entry
{
    int code;
    // Points to the untranslated source string; translated() looks it up at call time, so a change
    // of language shows without rebuilding the table.
    const char* icon;
    // Both translated in the context CCorvaneTableStatus; a null text is no text.
    const char* text;
    const char* tooltip = nullptr;
};

// Sorted by code. The text is both the tip of the status icon and the line of the device in a
// list of failed devices; one entry has a tip of its own.
constexpr Entry kEntries[] = {
    {S::UnknownFail, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed")},
    {S::MainPage_AuthorizePreTestFailed, None, nullptr},
    {S::MainPage_AuthorizeAuthFail, LoginFail,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::MainPage_AuthorizeWorking, Loading, nullptr},
    {S::MainPage_AuthorizeInQueue, Loading, nullptr},
    {S::MainPage_AuthorizeSuccess, LoginSuccess,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Authorized successfully")},
    {S::MainPage_AuthorizeInvalidInput, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to authorize")},
    {S::MainPage_AuthorizeServerNotFound, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Disconnected")},
    {S::MainPage_AuthorizeTimeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Disconnected")},
    {S::MainPage_AuthorizeNeedToSetPassword, NeedPassword, nullptr},
    {S::BatchSetupPage_ImportSuccess, Success, nullptr},
    {S::BatchSetupPage_ImportConnFail, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed")},
    {S::BatchSetupPage_ImportAuthFail, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed")},
    {S::BatchSetupPage_ImportTimeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::BatchSetupPage_SetupLoading, Loading, nullptr},
    {S::BatchSetupPage_SetupSuccess, Success, nullptr},
    {S::BatchSetupPage_SetupFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to apply")},
    {S::BatchSetupPage_SetupInvalidInput, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed")},
    {S::BatchSetupPage_SetupNetworkError, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to apply")},
    {S::BatchSetupPage_SetupAuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::BatchSetupPage_SetupTimeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::AssignIpPage_Loading, Loading, nullptr},
    {S::AssignIpPage_Verifying, Loading, nullptr},
    {S::AssignIpPage_Success, Success,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Assigned successfully")},
    {S::AssignIpPage_Skipped, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Unsupported")},
    {S::AssignIpPage_ConnFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to apply")},
    {S::AssignIpPage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::AssignIpPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::FirmwarePage_WaitToWork, Loading, nullptr},
    {S::FirmwarePage_Loading, Loading, nullptr},
    {S::FirmwarePage_Uploaded, Loading, nullptr},
    {S::FirmwarePage_Success, Success, nullptr},
    {S::FirmwarePage_Fail, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to update")},
    {S::FirmwarePage_NetworkError, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to update")},
    {S::FirmwarePage_CannotOpenFile, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "File invalid")},
    {S::FirmwarePage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::FirmwarePage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ZapkLicensePage_WaitToWork, Loading, nullptr},
    {S::ZapkLicensePage_Loading, Loading, nullptr},
    {S::ZapkLicensePage_Uploaded, Loading, nullptr},
    {S::ZapkLicensePage_Success, Success, nullptr},
    {S::ZapkLicensePage_Fail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to update")},
    {S::ZapkLicensePage_NetworkError, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to update")},
    {S::ZapkLicensePage_CannotOpenFile, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "File invalid")},
    {S::ZapkLicensePage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::ZapkLicensePage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ZapkPackagePage_WaitToWork, Loading, nullptr},
    {S::ZapkPackagePage_Loading, Loading, nullptr},
    {S::ZapkPackagePage_Uploaded, Loading, nullptr},
    {S::ZapkPackagePage_Success, Success, nullptr},
    {S::ZapkPackagePage_Fail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to update")},
    {S::ZapkPackagePage_NetworkError, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to update")},
    {S::ZapkPackagePage_CannotOpenFile, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "File invalid")},
    {S::ZapkPackagePage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::ZapkPackagePage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::RestorePage_Loading, Loading, nullptr},
    {S::RestorePage_Success, Success, nullptr},
    {S::RestorePage_UnknownFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to restore")},
    {S::RestorePage_Unsupported, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to restore")},
    {S::RestorePage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::RestorePage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::RebootPage_Loading, Loading, nullptr},
    {S::RebootPage_Rebooting, Loading, nullptr},
    {S::RebootPage_Success, Success, nullptr},
    {S::RebootPage_UnknownFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to restart")},
    {S::RebootPage_Unsupported, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to restart")},
    {S::RebootPage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::RebootPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ExportDevicesPage_Loading, Loading, nullptr},
    {S::ExportDevicesPage_Success, Success, nullptr},
    {S::ExportDevicesPage_UnknownFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to export")},
    {S::ExportDevicesPage_Unsupported, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed")},
    {S::ExportDevicesPage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::ExportDevicesPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ExportDebugPage_Loading, Loading, nullptr},
    {S::ExportDebugPage_Success, Success, nullptr},
    {S::ExportDebugPage_UnknownFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to export")},
    {S::ExportDebugPage_Unsupported, Success, nullptr},
    {S::ExportDebugPage_WriteFailed, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to write file to disk")},
    {S::ExportDebugPage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::ExportDebugPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::CgiGetPage_Loading, Loading, nullptr},
    {S::CgiGetPage_Success, Success, nullptr},
    {S::CgiGetPage_UnknownFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to send CGI command")},
    {S::CgiGetPage_Unsupported, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to send CGI command")},
    {S::CgiGetPage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::CgiGetPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ZAPKPage_Loading, Loading, nullptr},
    {S::ZAPKPage_Success, Success, nullptr},
    {S::ZAPKPage_UnknownFail, Warning, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed"),
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to change package status")},
    {S::ZAPKPage_AuthFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to verify user name/password")},
    {S::ZAPKPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ChangePasswordPage_Checking, Loading, nullptr},
    {S::ChangePasswordPage_Loading, Loading, nullptr},
    {S::ChangePasswordPage_Verifying, Loading, nullptr},
    {S::ChangePasswordPage_Success, Success, QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Changed")},
    {S::ChangePasswordPage_NotVerified, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Not verified: the old password still works")},
    {S::ChangePasswordPage_NewPasswordRefused, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Not verified: the new password is refused")},
    {S::ChangePasswordPage_Refused, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Refused by the device")},
    {S::ChangePasswordPage_PolicyNotMet, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Policy not met")},
    {S::ChangePasswordPage_CurrentAuthFail, LoginFail,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Skipped: the current password is refused")},
    {S::ChangePasswordPage_Timeout, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Session expired. Try again later")},
    {S::ChangePasswordPage_ConnFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Disconnected")},
    {S::ChangePasswordPage_UnknownFail, Warning,
     QT_TRANSLATE_NOOP("CCorvaneTableStatus", "Failed to change password")},
};

// Evaluated at compile time by the static_assert below, so an unsorted table never builds.
constexpr bool sortedByCode()
{
    for (std::size_t i = 1; i < std::size(kEntries); ++i) {
        // Using >= rather than > also rejects two entries with the same code, which lower_bound
        // could not tell apart.
        if (kEntries[i - 1].code >= kEntries[i].code)
            return false;
    }
    return true;
}
// The look-up halves the table.
static_assert(sortedByCode(), "kEntries must be sorted by code");

// Returns the entry of a numeric code, or null when the value is not a whole number or has no
// entry. For example, 104 lands on MainPage_AuthorizeSuccess, while 109 stops at the entry for 200
// and returns null.
const Entry* entryOf(const QVariant& code)
{
    // Only a number is a code; a number as text ("104") is not.
    switch (code.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        break;
    // QML numbers often arrive as doubles. A whole double such as 401.0 is accepted, but 401.5 is
    // not.
    case QMetaType::Double: {
        const double d = code.toDouble();
        if (d != std::floor(d))
            return nullptr;
        break;
    }
    default:
        // Covers strings, bool, maps and an invalid (unset) QVariant, so a number written as text
        // or an empty role shows nothing.
        return nullptr;
    }
    // Read as 64 bits so that a large value is not truncated onto a valid code before the
    // comparison.
    const qlonglong value = code.toLongLong();
    const auto* end = std::end(kEntries);
    // The comparator takes the entry first and the value second, as lower_bound requires. It
    // yields the first entry whose code is not below value.
    const auto* it = std::lower_bound(std::begin(kEntries), end, value,
                                      [](const Entry& e, qlonglong c) { return e.code < c; });
    // Empty is -1, so lower_bound stops at the entry for 0, the codes differ, and the result is
    // null.
    return it != end && it->code == value ? it : nullptr;
}

QString translated(const char* text)
{
    // A null text gives an empty string instead of being passed to translate.
    return text ? QCoreApplication::translate("CCorvaneTableStatus", text) : QString();
}

} // namespace

QString CCorvaneTableStatus::statusIcon(const QVariant& code) const
{
    const Entry* entry = entryOf(code);
    // A code that is in the table with the None icon yields an empty key, just as an unknown code
    // does.
    return entry ? QString::fromLatin1(entry->icon) : QString();
}

QString CCorvaneTableStatus::statusText(const QVariant& code) const
{
    const Entry* entry = entryOf(code);
    // Entries such as the Loading ones have a null text, so they show an icon with no line.
    return entry ? translated(entry->text) : QString();
}

QString CCorvaneTableStatus::statusTooltip(const QVariant& code) const
{
    const Entry* entry = entryOf(code);
    if (!entry)
        return QString();
    // ZAPKPage_UnknownFail is the one entry with a tip of its own. Its icon tip reads the longer
    // message, while its line still reads "Failed".
    return translated(entry->tooltip ? entry->tooltip : entry->text);
}

// Compares the key with each constant's text, so QML must pass the exact strings that statusIcon
// returned.
QString CCorvaneTableStatus::iconSource(const QString& key) const
{
    // The table is static and built once, on the first call.
    static const struct
    {
        const char* key;
        const char* source;
    } sources[] = {
        {Success, "qrc:/src/qml/res/images/Item_success_Icon.png"},
        {LoginSuccess, "qrc:/src/qml/res/images/Item_success_mainpage_Icon.png"},
        {LoginFail, "qrc:/src/qml/res/images/Common_login_fail.png"},
        {Warning, "qrc:/src/qml/res/images/Common_warning_Icon.png"},
        {NeedPassword, "qrc:/src/qml/res/images/Item_addpassword_mainpage_Icon.png"},
    };
    for (const auto& s : sources) {
        if (key == QLatin1String(s.key))
            return QString::fromLatin1(s.source);
    }
    // Reached for "LOADING", for the empty key and for any unknown key.
    return QString();
}

// Returns -1 when no code can be found: for a value of any other type, for an empty key, for a key
// not in the map, or for an entry that cannot be read as a number.
int CCorvaneTableStatus::codeUnderKey(const QVariant& argument, const QString& key) const
{
    // QML hands a script object (a role's map of statuses) over as a QJSValue.
    const QVariant value = argument.userType() == qMetaTypeId<QJSValue>()
                               ? argument.value<QJSValue>().toVariant()
                               : argument;
    // Inspects the value after it has been unwrapped from QJSValue, since that is where a map
    // arrives.
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        // Unlike the per-page entries below, a direct number is returned without any check against
        // the table.
        return value.toInt();
    case QMetaType::QVariantMap:
        break;
    default:
        return -1;
    }
    const QVariantMap statuses = value.toMap();
    const auto it = statuses.constFind(key);
    // An empty key never matches, even if the map holds an entry under "". An invalid entry counts
    // as missing rather than as 0.
    if (key.isEmpty() || it == statuses.constEnd() || !it->isValid())
        return -1;
    // A per-page entry may be a number or a number as text.
    bool ok = false;
    const double code = it->toDouble(&ok);
    // The cast truncates, so "401.9" gives 401. Text that is not a number gives -1.
    return ok ? int(code) : -1;
}

void CCorvaneTableStatus::registerQmlTypes()
{
    const char* uri = "CCorvaneTableStatus";
    // Registered as a creatable type so that QML can name enum values as
    // CCorvaneTableStatus.<Name>.
    qmlRegisterType<CCorvaneTableStatus>(uri, 1, 0, "CCorvaneTableStatus");
    // The factory runs once for each engine that asks, so each engine gets one instance of its
    // own.
    qmlRegisterSingletonType<CCorvaneTableStatus>(
        uri, 1, 0, "StatusTable",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new CCorvaneTableStatus; });
}
