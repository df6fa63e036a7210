/*
 * Answers the HTTP requests sent to one virtual device and imitates its CGI interface against the
 * device's SDeviceState. handle() is the single entry point: it records the request, applies any
 * HTTP fault, serves factory-mode pages, redirects a device still in first use, checks
 * credentials, and only then calls dispatch(). dispatch() maps paths to handlers for parameters,
 * SD cards, exports, uploads, module control and module app scripts; some paths exist only on
 * cameras and some only on recorders. Handlers change the state in place and ask the device to
 * restart, take new firmware or regenerate its parameters. The "slow" fault is applied last as a
 * delay on whatever answer was produced.
 */
#include "CCgiHandler.h"

#include "CFirmwareImage.h"
#include "CHttpAuth.h"
#include "CMultipartForm.h"
#include "CSha256.h"
#include "CVirtualDevice.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace devsim {

namespace {

// Passed both to CHttpAuth::check and to CHttpAuth::challenge, so the realm the client is
// challenged with matches the one its credentials are checked against.
const char kRealm[] = "QXOR device";
// The target of the first-use redirect and the only HTML page factoryMode() serves.
const char kFactoryPage[] = "/factorymode/configure_password.html";

// The modules the simulator knows by name, with the folder of their scripts.
struct SAppFolder
{
    // Path prefix of the module's scripts, matched with startsWith, so it keeps its trailing
    // slash.
    const char* folder;
    // Up to two module names per folder; nullptr ends a shorter list, and the first name installed
    // on the device wins.
    const char* modules[2];
};
const SAppFolder kAppFolders[] = {
    {"/Trend-Micro-IoT-Security/", {"Trend Micro IoT Security", nullptr}},
    {"/Stereo-Counting/", {"Rureru Revevaz", nullptr}},
    {"/VCA/", {"VCA", "Zovu Rorevazu ZAV"}},
    {"/NEVRA/", {"ANPR", nullptr}},
};

// Canonical names that packageUpload() maps loosely written package names onto.
const char* const kKnownModules[] = {"Trend Micro IoT Security", "Rureru Revevaz", "VCA",
                                     "Zovu Rorevazu ZAV", "ANPR"};

// Keeps only letters and digits, lowercased, so "V-C.A" and "vca" compare equal.
std::string squash(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Both '/' and '\\' count as separators, so "C:\\fw\\image.bin" gives "image.bin".
std::string baseName(const std::string& fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

// Cuts at the last dot, so "a.tar.gz" gives "a.tar"; a name starting with its only dot, like
// ".bin", is kept whole.
std::string stripExtension(const std::string& name)
{
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Returns the first module whose name or non-empty extended name matches exactly, so either form
// of a name finds it.
SModule* findModuleByName(SDeviceState& state, const std::string& name)
{
    for (SModule& m : state.modules)
        if (m.name == name || (!m.extendedName.empty() && m.extendedName == name))
            return &m;
    return nullptr;
}

std::string uriWithHost(const SHttpRequest& request, const std::string& target)
{
    return std::string(request.https ? "https" : "http") + "://" + request.host + ":" +
           std::to_string(request.port) + target;
}

// A non-empty exportFileName in the device state replaces every generated download name.
std::string dispositionName(const std::string& override, const std::string& name)
{
    return override.empty() ? name : override;
}

// The trimmed text of the first <name>...</name> element, or empty.
std::string elementText(const std::string& xml, const std::string& name)
{
    // Plain substring search: attributes, nesting and repeated elements are not handled, and only
    // the first pair counts.
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    const auto start = xml.find(open);
    if (start == std::string::npos)
        return {};
    const auto end = xml.find(close, start + open.size());
    if (end == std::string::npos)
        return {};
    return trim(xml.substr(start + open.size(), end - start - open.size()));
}

bool isHex12(const std::string& text)
{
    return text.size() == 12 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// The first run of exactly twelve hexadecimal digits in a file name.
std::string firstHexRun12(const std::string& text)
{
    // Runs longer than 12 are skipped whole rather than cut, so in "lic_0123456789abcdef" the
    // 16-digit run yields nothing.
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j])))
            ++j;
        if (j - i == 12)
            return text.substr(i, 12);
        i = j == i ? i + 1 : j;
    }
    return {};
}

// How long a device that fell silent holds back an answer: longer than any client waits.
constexpr int kSilentMs = 3600 * 1000;

// Checks a request's credentials against the account, and counts a login that offered
// credentials and was turned away (the challenge that precedes a Digest login is no failure).
bool loginAccepted(SDeviceState& state, const SHttpRequest& request)
{
    // auth-reject and a locked account refuse even correct credentials; the previous password
    // stays valid only while previousPassword is set, which setParam() does in "keep-old" mode.
    const bool accepted =
        state.fault.kind != "auth-reject" && !state.locked &&
        (CHttpAuth::check(request, state.authMode, kRealm, state.user, state.password) ||
         (!state.previousPassword.empty() &&
          CHttpAuth::check(request, state.authMode, kRealm, state.user, state.previousPassword)));
    // Only requests that carried an Authorization header count, so the credential-less first
    // request of a Digest exchange costs nothing. With lockAfterFailedLogins 3, the third rejected
    // attempt locks the account; nothing in this file unlocks it or resets the count.
    if (!accepted && !request.header("authorization").empty()) {
        ++state.failedLogins;
        if (state.lockAfterFailedLogins > 0 && state.failedLogins >= state.lockAfterFailedLogins)
            state.locked = true;
    }
    return accepted;
}

} // namespace

SHttpResponse CCgiHandler::text(int status, const std::string& body)
{
    SHttpResponse response;
    response.status = status;
    response.addHeader("Content-Type", "text/plain");
    response.body = body;
    return response;
}

// The status comes from the device state, so tests choose how refusals look to the program.
SHttpResponse CCgiHandler::refused(CVirtualDevice& device, const std::string& body)
{
    return text(device.state().uploadRefusalStatus, body);
}

SHttpResponse CCgiHandler::download(CVirtualDevice& device, const std::string& name,
                                    const std::string& content)
{
    SHttpResponse response;
    response.addHeader("Content-Type", "application/octet-stream");
    // The program takes the name as everything after the 21 characters of this prefix.
    response.addHeader("Content-Disposition",
                       "attachment; filename=" +
                           dispositionName(device.state().exportFileName, name));
    response.body = content;
    return response;
}

// Builds the log entry the control interface lists under "received". Multipart parts keep their
// name, size and hash, and non-file parts of up to 1024 bytes also keep their text. Other bodies
// are cut to 64 KiB, but the size and SHA-256 describe the whole body, and a streamed body uses
// the hash computed while it arrived.
void CCgiHandler::recordRequest(CVirtualDevice& device, const SHttpRequest& request)
{
    nlohmann::json entry = {{"method", request.method},
                            {"path", request.path},
                            {"query", percentDecode(request.query, false)},
                            {"scheme", request.https ? "https" : "http"}};
    const std::string contentType = toLower(request.header("content-type"));
    if (startsWith(contentType, "multipart/form-data")) {
        CMultipartForm parsed;
        const CMultipartForm* form = &parsed;
        // A streamed body was parsed as it came in, and its request body is empty, so parsing
        // request.body here would find nothing.
        if (request.streamed)
            form = &request.streamed->form;
        else
            parsed.parse(request.header("content-type"), request.body);
        nlohmann::json parts = nlohmann::json::array();
        for (const auto& part : form->parts()) {
            nlohmann::json p = {{"name", part.name}, {"size", part.size}, {"sha256", part.sha256}};
            if (part.hasFileName)
                p["fileName"] = part.fileName;
            else if (part.size <= 1024)
                p["text"] = part.data;
            parts.push_back(p);
        }
        entry["parts"] = parts;
    } else if (request.bodySize() > 0) {
        entry["body"] =
            request.body.size() <= 64 * 1024 ? request.body : request.body.substr(0, 64 * 1024);
        entry["bodySize"] = request.bodySize();
        entry["bodySha256"] =
            request.streamed ? request.streamed->sha256 : CSha256::of(request.body);
    }
    device.record(entry);
}

SHttpResponse CCgiHandler::handle(CVirtualDevice& device, const SHttpRequest& request)
{
    // Recorded before faults and authentication, so refused, redirected and faulted requests still
    // appear in what the device received.
    recordRequest(device, request);
    std::string path = request.path;
    SHttpResponse faulty;
    // Besides answering outright, the fault step may rewrite the path, as redirect-once does for
    // its target, and then let normal handling go on.
    if (applyHttpFault(device, request, &faulty, &path))
        return faulty;

    SDeviceState& state = device.state();
    // Handlers see the rewritten path, while the slow-fault filter below still matches the
    // original request.path.
    SHttpRequest effective = request;
    effective.path = path;
    SHttpResponse response;
    if (state.fault.kind == "silent") {
        // Fell silent after a password change, on a connection that was already open.
        response = text(200, "");
        response.delayMs = kSilentMs;
        return response;
    }
    // Checked before first use and before authentication, so factory pages need no login.
    if (startsWith(path, "/factorymode/")) {
        response = factoryMode(device, effective, path);
    } else if (state.firstUse) {
        // A device waiting for its first password sends every ordinary request to the page
        // where that password is set.
        response.status = 302;
        response.addHeader("Location", uriWithHost(request, kFactoryPage));
        response.addHeader("Content-Type", "text/html");
        response.body = "<html><body>Moved</body></html>";
    } else if (!loginAccepted(state, effective)) {
        response = text(401, "401 Unauthorized\r\n");
        response.addHeader("WWW-Authenticate", CHttpAuth::challenge(state.authMode, kRealm));
    } else {
        response = dispatch(device, effective);
    }
    // The delay is added to any answer, including redirects and 401s.
    if (state.fault.kind == "slow" &&
        (state.fault.path.empty() || startsWith(request.path, state.fault.path)))
        response.delayMs = state.fault.delayMs;
    return response;
}

// Returns true when the fault answers the request itself. Kinds not handled here, including
// "silent", leave the request to the rest of handle().
bool CCgiHandler::applyHttpFault(CVirtualDevice& device, const SHttpRequest& request,
                                 SHttpResponse* response, std::string* path)
{
    const SFault& fault = device.state().fault;
    static const std::string kOncePrefix = "/redirected";
    static const std::string kLoopPrefix = "/redirect-loop";
    // The target of a redirect is served normally whatever the fault's path filter says.
    if (fault.kind == "redirect-once" && startsWith(request.path, kOncePrefix + "/")) {
        *path = request.path.substr(kOncePrefix.size());
        return false;
    }
    // A non-empty fault path limits the fault to requests under it; every other request is served
    // normally.
    if (fault.kind == "none" || (!fault.path.empty() && !startsWith(request.path, fault.path)))
        return false;
    // For example status 503 answers "Error 503" with that status.
    if (fault.kind == "status") {
        *response = text(fault.status, "Error " + std::to_string(fault.status) + "\r\n");
        return true;
    }
    // redirect-loop adds another prefix on each hop, "/a" then "/redirect-loop/a" then
    // "/redirect-loop/redirect-loop/a", and with no path filter every hop is redirected again.
    // redirect-once uses fault.location verbatim when it is set.
    if (fault.kind == "redirect-once" || fault.kind == "redirect-loop") {
        std::string target;
        if (fault.kind == "redirect-once")
            target = fault.location.empty() ? uriWithHost(request, kOncePrefix + request.uri)
                                            : fault.location;
        else
            target = uriWithHost(request, kLoopPrefix + request.uri);
        *response = text(302, "Moved\r\n");
        response->addHeader("Location", target);
        return true;
    }
    if (fault.kind == "garbage") {
        // The explicit length keeps the embedded zero byte in the string, where a plain C-string
        // conversion would stop.
        SHttpResponse r = text(200, std::string("\x00\x01\xff\xfe=novalue\r\n'''\r\n", 17) +
                                        "<html><<<>>>\r\n=\r\n\x7f\x80\x81 no pairs here");
        *response = r;
        return true;
    }
    return false;
}

SHttpResponse CCgiHandler::factoryMode(CVirtualDevice& device, const SHttpRequest& request,
                                       const std::string& path)
{
    SDeviceState& state = device.state();
    // Factory mode exists only until the first password is set.
    if (!state.firstUse)
        return text(404, "404 Not Found\r\n");
    // The same parameter reader as the normal path, reachable without a login while first use
    // lasts.
    if (path == "/factorymode/cgi-bin/admin/getparam.cgi")
        return getParam(device, request.query);
    if (path == "/factorymode/cgi-bin/admin/editaccount.cgi") {
        std::string method, user, password;
        bool hasPassword = false;
        for (const auto& [name, value] : parseForm(request.query, false)) {
            if (name == "method")
                method = value;
            else if (name == "username")
                user = value;
            else if (name == "userpass") {
                password = value;
                hasPassword = true;
            }
        }
        // Only "method=edit&username=root&userpass=<non-empty>" is accepted; it sets the root
        // password and ends first use, after which this handler answers only 404.
        if (method != "edit" || user != "root" || !hasPassword || password.empty())
            return text(400, "ERROR: invalid account request\r\n");
        state.user = "root";
        state.password = password;
        state.firstUse = false;
        return text(200, "OK\r\n");
    }
    if (path == kFactoryPage)
        return text(200, "<html><body>Set the root password</body></html>");
    return text(404, "404 Not Found\r\n");
}

SHttpResponse CCgiHandler::dispatch(CVirtualDevice& device, const SHttpRequest& request)
{
    SDeviceState& state = device.state();
    const std::string& path = request.path;
    // A recorder gets only the parameter, SD card, system-information and backup paths plus its
    // own firmware path; everything else is camera-only.
    const bool camera = !state.recorder;
    const bool post = request.method == "POST";

    if (path == "/cgi-bin/admin/getparam.cgi")
        return getParam(device, request.query);
    if (path == "/cgi-bin/admin/setparam.cgi") {
        // A url-encoded POST carries its pairs in the body; a multipart POST or a GET is read from
        // the query string instead.
        const bool urlencoded =
            toLower(request.header("content-type")).find("multipart") == std::string::npos;
        if (post && urlencoded)
            return setParam(device, parseForm(request.body));
        return setParam(device, parseForm(request.query, false));
    }
    if (path == "/cgi-bin/admin/lsctrl.cgi")
        return sdCardStatus(device, request.query);
    if (path == "/cgi-bin/sysinfo.cgi")
        return text(200, "Model=" + state.model + "\r\nFirmware=" + state.identification() +
                             "\r\nMAC=" + state.mac + "\r\n");
    if (path == "/cgi-bin/admin/export_backup.cgi") {
        std::string content = "# configuration backup of " + state.identification() + "\n";
        // Every parameter is written as name='value', the same format getParam answers with.
        for (const auto& [name, value] : state.params.all())
            content += name + "='" + value + "'\n";
        return download(device, "backup_" + state.model + "_" + state.serial() + ".tar", content);
    }
    if (camera && path == "/cgi-bin/admin/export_report.cgi") {
        std::string content = "System report of " + state.identification() + "\nMAC " + state.mac +
                              "\nUptime 1234 s\n";
        // Real reports run to several MB; tests of memory and time ask for that size.
        const auto wanted = static_cast<std::size_t>(state.reportBytes);
        // Only padding with '.': a report already longer than reportBytes is never cut.
        if (content.size() < wanted)
            content.resize(wanted, '.');
        return download(device, "serverreport_" + state.model + "_" + state.serial() + ".txt",
                        content);
    }
    if (camera && path == "/cgi-bin/admin/upgrade.cgi" && post)
        return firmwareUpload(device, request, "fimage");
    if (!camera && path == "/cgi-bin/admin/system.upgrade" && post)
        return firmwareUpload(device, request, "file");
    if (camera && path == "/cgi-bin/admin/eventscript.cgi" && post)
        return eventScriptUpload(device, request);
    if (camera && path == "/cgi-bin/admin/upload_zapk.cgi" && post)
        return packageUpload(device, request);
    if (camera && path == "/cgi-bin/admin/upload_zapklicense.cgi" && post)
        return licenseUpload(device, request);
    if (camera && path == "/cgi-bin/admin/zapkctrl.cgi")
        return moduleControl(device, request);
    // App scripts are tried last; a path that matches neither a folder nor an installed module
    // ends in the 404 below.
    if (camera) {
        bool found = false;
        SHttpResponse response = appScript(device, request, path, &found);
        if (found)
            return response;
    }
    return text(404, "404 Not Found\r\n");
}

SHttpResponse CCgiHandler::getParam(CVirtualDevice& device, const std::string& query)
{
    std::string body;
    // Each '&'-separated item is decoded on its own; an empty query gives an empty 200 answer.
    for (const std::string& raw : split(query, '&')) {
        std::string item = percentDecode(raw, false);
        // Some callers write "name=" items; only the name counts.
        const auto eq = item.find('=');
        if (eq != std::string::npos)
            item = item.substr(0, eq);
        const auto& overrides = device.state().replyOverrides;
        // One item may yield several parameters from the lookup. An override with a value replaces
        // the real value, and one without a value hides the parameter entirely.
        for (const auto& [name, value] : device.state().params.lookup(item)) {
            const auto it = overrides.find(name);
            if (it == overrides.end())
                body += name + "='" + value + "'\r\n";
            else if (it->second)
                body += name + "='" + *it->second + "'\r\n";
        }
    }
    return text(200, body);
}

SHttpResponse CCgiHandler::setParam(CVirtualDevice& device, const PairList& pairs)
{
    SDeviceState& state = device.state();
    bool newPassword = false;
    // The password check runs before any pair is applied, so a refusal leaves every parameter in
    // the request unchanged.
    for (const auto& pair : pairs)
        newPassword = newPassword || pair.first == "security_user_i0_pass";
    if (newPassword && state.passwordChange == "refuse")
        return refused(device, "ERROR: the account refused the new password\r\n");
    bool restart = false;
    bool restore = false;
    std::set<std::string> keep;
    std::string body;
    for (const auto& [name, value] : pairs) {
        if (name.empty())
            continue;
        if (name == "system_reset") {
            restart = restart || value == "1";
        } else if (name == "system_restore") {
            restore = restore || value == "1";
        } else if (startsWith(name, "system_restoreexcept")) {
            if (value == "1") {
                restore = true;
                keep.insert(name.substr(std::string("system_restoreexcept").size()));
            }
        } else if (name == "security_user_i0_pass") {
            // The root password is an account, not a readable parameter.
            if (state.passwordChange == "keep-old" && state.password != value)
                state.previousPassword = state.password;
            state.password = value;
        } else {
            state.params.set(name, value);
        }
        // Every non-empty pair is echoed, the password included, even though the password is not
        // stored as a parameter.
        body += name + "='" + value + "'\r\n";
    }
    // The restore set is handed over before scheduling, so the restart that follows applies it.
    if (restore)
        device.setPendingRestore(keep);
    if (restart || restore)
        device.scheduleRestart();
    // Replacing the whole fault also clears any path filter, so "silent" then applies to every
    // path.
    if (newPassword && state.passwordChange == "silent-after") {
        // This answer still goes out; every later request, on any connection, is held back.
        state.fault = SFault();
        state.fault.kind = "silent";
    }
    return text(200, body);
}

SHttpResponse CCgiHandler::sdCardStatus(CVirtualDevice& device, const std::string& query)
{
    bool status = false;
    for (const auto& [name, value] : parseForm(query, false))
        if (name == "cmd" && value == "queryStatus")
            status = true;
    if (!status)
        return text(400, "ERROR: unknown command\r\n");
    // One card per line: the program reads "<iN>...</iN>" items without crossing line breaks.
    std::string body =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<stormgr>\r\n<disk>\r\n";
    int i = 0;
    // Cards are numbered i0, i1 and so on in list order. Free space is clamped at 0, so total 100
    // with 120 used reports 0, not a wrapped value.
    for (const SSdCard& card : device.state().sdCards) {
        const std::string tag = "i" + std::to_string(i++);
        body +=
            "<" + tag + "><cond>" + card.cond + "</cond><totalsize>" +
            std::to_string(card.totalSize) + "</totalsize><usedspace>" +
            std::to_string(card.usedSpace) + "</usedspace><freespace>" +
            std::to_string(card.totalSize >= card.usedSpace ? card.totalSize - card.usedSpace : 0) +
            "</freespace></" + tag + ">\r\n";
    }
    body += "</disk>\r\n</stormgr>\r\n";
    SHttpResponse response = text(200, body);
    // Headers are cleared so the XML content type replaces the text/plain one from text() instead
    // of joining it.
    response.headers.clear();
    response.addHeader("Content-Type", "text/xml");
    return response;
}

bool CCgiHandler::readUpload(const SHttpRequest& request, const char* partName,
                             CMultipartForm* form, std::string* fileName, std::string* data)
{
    // The caller's form is filled only for bodies that were not streamed; the part data returned
    // is whatever that form kept.
    const CMultipartForm* source = form;
    // A streamed body was parsed while it came in; only what it kept is there.
    if (request.streamed && request.streamed->isForm)
        source = &request.streamed->form;
    else if (!form->parse(request.header("content-type"), request.body))
        return false;
    const CMultipartForm::SPart* part = source->part(partName);
    if (!part)
        return false;
    *fileName = part->fileName;
    *data = part->data;
    return true;
}

std::string CCgiHandler::firmwareVersionFromFileName(const std::string& fileName,
                                                     const std::string& model, std::string* reason)
{
    // For "CAM1-2.0.1.bin": the extension is cut to "CAM1-2.0.1", that splits into ["CAM1",
    // "2.0.1"], the first piece is compared with the model ignoring case, and the version is
    // "2.0.1". A name with no '-' skips the model check.
    const std::string base = stripExtension(baseName(fileName));
    const std::vector<std::string> pieces = split(base, '-');
    std::string version = pieces.back();
    if (pieces.size() >= 2 && toLower(pieces.front()) != toLower(model)) {
        if (reason)
            *reason = "the file is for model " + pieces.front() + ", not " + model;
        return {};
    }
    if (version.empty() && reason)
        *reason = "the file name carries no version";
    return version;
}

SHttpResponse CCgiHandler::firmwareUpload(CVirtualDevice& device, const SHttpRequest& request,
                                          const char* partName)
{
    CMultipartForm form;
    std::string fileName, data;
    // Order of checks: a missing part answers 400, while an empty file or refuse-uploads gets the
    // device's refusal status.
    if (!readUpload(request, partName, &form, &fileName, &data))
        return text(400, std::string("ERROR: Upgrade firmware failed: no part \"") + partName +
                             "\"\r\n");
    if (data.empty())
        return refused(device, "ERROR: Upgrade firmware failed: the file is empty\r\n");
    if (device.state().fault.kind == "refuse-uploads")
        return refused(device, "ERROR: Upgrade firmware failed: the file is not usable\r\n");
    std::string reason;
    std::string imageModel, version;
    // When the image carries its own model and version they decide; only otherwise is the file
    // name used.
    if (CFirmwareImage::parse(data, &imageModel, &version)) {
        // The file says what it is; its name no longer matters.
        if (toLower(imageModel) != toLower(device.state().model))
            return refused(device, "ERROR: Upgrade firmware failed: the file is for model " +
                                       imageModel + ", not " + device.state().model + "\r\n");
        if (version.empty())
            return refused(device,
                           "ERROR: Upgrade firmware failed: the file carries no version\r\n");
    } else {
        version = firmwareVersionFromFileName(fileName, device.state().model, &reason);
    }
    // reason was set by the file-name helper, or stays empty when the image header supplied the
    // empty version check above.
    if (version.empty())
        return refused(device, "ERROR: Upgrade firmware failed: " + reason + "\r\n");
    device.setPendingFirmware(version);
    // The device goes down after upgradeGoDownMs; the pending version is what it comes back with.
    device.scheduleRestart(device.state().upgradeGoDownMs);
    return text(200, "OK: firmware accepted, the device restarts\r\n");
}

SHttpResponse CCgiHandler::eventScriptUpload(CVirtualDevice& device, const SHttpRequest& request)
{
    CMultipartForm form;
    std::string fileName, data;
    if (!readUpload(request, "UploadEventScriptFile", &form, &fileName, &data))
        return text(400, "ERROR: no part \"UploadEventScriptFile\"\r\n");
    if (data.empty() || device.state().fault.kind == "refuse-uploads")
        return refused(device, "ERROR: Upload event script failed\r\n");
    return text(200, "OK\r\n");
}

SHttpResponse CCgiHandler::packageUpload(CVirtualDevice& device, const SHttpRequest& request)
{
    CMultipartForm form;
    std::string fileName, data;
    if (!readUpload(request, "uploadZapk", &form, &fileName, &data))
        return text(400, "ERROR: no part \"uploadZapk\"\r\n");
    if (data.empty() || device.state().fault.kind == "refuse-uploads")
        return refused(device, "ERROR: Install package failed: the package is not usable\r\n");
    // "VCA_2.1.0.zapk" installs VCA version 2.1.0; known module names are matched loosely so
    // that "Trend-Micro-IoT-Security_1.0.zapk" names "Trend Micro IoT Security".
    const std::string base = stripExtension(baseName(fileName));
    // Splits at the last underscore; with none, the whole base is the name and the version
    // defaults to "1.0.0".
    const auto underscore = base.rfind('_');
    std::string name = underscore == std::string::npos ? base : base.substr(0, underscore);
    const std::string version =
        underscore == std::string::npos ? "1.0.0" : base.substr(underscore + 1);
    for (const char* known : kKnownModules)
        if (squash(known) == squash(name))
            name = known;
    if (name.empty())
        return refused(device, "ERROR: Install package failed: the package has no name\r\n");
    SDeviceState& state = device.state();
    // Reinstalling an existing module only changes its version and keeps its slot.
    if (SModule* existing = findModuleByName(state, name)) {
        existing->version = version;
    } else {
        std::set<int> used;
        for (const SModule& m : state.modules)
            used.insert(m.index);
        int index = 0;
        // A new module takes the lowest free index from 0 to 9; with all ten taken the upload is
        // refused.
        while (index < 10 && used.count(index))
            ++index;
        if (index >= 10)
            return refused(device, "ERROR: Install package failed: no free module slot\r\n");
        SModule module;
        module.index = index;
        module.name = name;
        module.version = version;
        state.modules.push_back(module);
    }
    // Regenerated after every change, so getparam immediately shows the module.
    device.refreshGeneratedParams();
    return text(200, "OK\r\n");
}

SHttpResponse CCgiHandler::licenseUpload(CVirtualDevice& device, const SHttpRequest& request)
{
    CMultipartForm form;
    std::string fileName, data;
    if (!readUpload(request, "uploadZapkLicense", &form, &fileName, &data))
        return text(400, "ERROR: no part \"uploadZapkLicense\"\r\n");
    SDeviceState& state = device.state();
    // A licence belongs to one device: its MAC is in a <MAC> element or in the file name.
    std::string mac = elementText(data, "MAC");
    if (!isHex12(mac))
        mac = firstHexRun12(baseName(fileName));
    if (data.empty() || state.fault.kind == "refuse-uploads" ||
        toLower(mac) != toLower(state.serial()))
        return refused(device,
                       "ERROR: Upload license failed: the licence is not for this device\r\n");
    const std::string moduleName = elementText(data, "Module");
    // An empty <Module> validates every installed module; a name that matches none still answers
    // OK and changes nothing.
    for (SModule& module : state.modules)
        if (moduleName.empty() || module.name == moduleName)
            module.license = "valid";
    device.refreshGeneratedParams();
    return text(200, "OK\r\n");
}

SHttpResponse CCgiHandler::moduleControl(CVirtualDevice& device, const SHttpRequest& request)
{
    const PairList pairs =
        request.method == "POST" ? parseForm(request.body) : parseForm(request.query, false);
    std::string cmd;
    int index = -1;
    // idx must be all digits and at most 4 of them; anything else leaves index -1, which no module
    // has, so the answer is a 400 naming index -1.
    for (const auto& [name, value] : pairs) {
        if (name == "cmd")
            cmd = value;
        else if (name == "idx" && !value.empty() &&
                 std::all_of(value.begin(), value.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            index = value.size() > 4 ? -1 : std::stoi(value);
    }
    SDeviceState& state = device.state();
    auto it = std::find_if(state.modules.begin(), state.modules.end(),
                           [index](const SModule& mod) { return mod.index == index; });
    if (it == state.modules.end())
        return text(400, "ERROR: no module at index " + std::to_string(index) + "\r\n");
    if (cmd == "start")
        it->status = "on";
    else if (cmd == "stop")
        it->status = "off";
    else if (cmd == "remove")
        state.modules.erase(it);
    else
        return text(400, "ERROR: unknown command\r\n");
    device.refreshGeneratedParams();
    return text(200, "OK\r\n");
}

SHttpResponse CCgiHandler::configUpload(CVirtualDevice& device, const SHttpRequest& request,
                                        SModule* module, const char* partName,
                                        const char* failureText)
{
    CMultipartForm form;
    std::string fileName, data;
    if (!readUpload(request, partName, &form, &fileName, &data) || data.empty() ||
        device.state().fault.kind == "refuse-uploads")
        return refused(device, std::string(failureText) + "\r\n");
    // At most 64 KiB of the upload is kept as the module's configuration.
    module->config = data.substr(0, 64 * 1024);
    return text(200, "OK\r\n");
}

SHttpResponse CCgiHandler::appScript(CVirtualDevice& device, const SHttpRequest& request,
                                     const std::string& path, bool* found)
{
    SDeviceState& state = device.state();
    SModule* module = nullptr;
    const SAppFolder* folder = nullptr;
    // Every matching folder is looked at, and the last one matched is kept. A folder whose modules
    // are not installed sets found to false, so the path ends in a 404.
    for (const SAppFolder& f : kAppFolders) {
        if (!startsWith(path, f.folder))
            continue;
        for (const char* name : f.modules)
            if (name && !module)
                module = findModuleByName(state, name);
        folder = &f;
    }
    *found = folder && module;
    if (!*found)
        return {};
    // The script is the rest of the path after the folder, e.g. "cgi-bin/GetVersion.cgi".
    const std::string script = path.substr(std::string(folder->folder).size());
    const std::string tag = state.model + "_" + state.serial();
    const bool post = request.method == "POST";
    const std::string folderName = std::string(folder->folder);

    if (folderName == "/Trend-Micro-IoT-Security/") {
        if (script == "cgi-bin/GetVersion.cgi")
            return text(200, module->signature);
        if (script == "cgi-bin/StartTMIS.cgi") {
            // The whole decoded query string is the mode, as in "?Auto"; anything other than the
            // two modes answers "error" with status 200.
            const std::string mode = percentDecode(request.query, false);
            if (mode != "Auto" && mode != "Manual")
                return text(200, "error");
            module->updateMode = mode;
            return text(200, "ok");
        }
        if (script == "cgi-bin/Upload.cgi" && post) {
            CMultipartForm form;
            std::string fileName, data;
            if (!readUpload(request, "fileSig", &form, &fileName, &data) || data.empty() ||
                state.fault.kind == "refuse-uploads")
                return refused(device, "ERROR: Upload signature failed\r\n");
            // "sig_1.2.4.bin" brings signature 1.2.4; any other name one step up.
            const std::string base = stripExtension(baseName(fileName));
            const auto underscore = base.rfind('_');
            const std::string named =
                underscore == std::string::npos ? std::string() : base.substr(underscore + 1);
            // A name with no underscore, or a part after it with no dot, appends ".1", so
            // signature "1.0" becomes "1.0.1".
            module->signature =
                named.find('.') != std::string::npos ? named : module->signature + ".1";
            return text(200, "ok");
        }
        if (script == "cgi-bin/ExportLog.cgi")
            return download(device, "TMIS_log_" + tag + ".txt",
                            "Trend Micro IoT Security log\nsignature " + module->signature + "\n");
    } else if (folderName == "/NEVRA/") {
        if (script == "cgi-bin/nevrcgi.cgi") {
            std::string oper;
            for (const auto& [name, value] : parseForm(request.query, false))
                if (name == "oper")
                    oper = value;
            // Export returns the last imported configuration or a default text. Import stores the
            // upload through configUpload and replaces its "OK" with a JSON success body, while a
            // failure keeps the JSON failure text.
            if (oper == "exportgeneralconfig")
                return download(device, "ANPR_generalconfig_" + tag + ".xls",
                                module->config.empty() ? "ANPR general configuration\n"
                                                       : module->config);
            if (oper == "importgeneralconfig" && post) {
                SHttpResponse r =
                    configUpload(device, request, module, "uploadConfig", "{\"result\":\"fail\"}");
                if (r.status == 200)
                    r.body = "{\"result\":\"ok\"}";
                return r;
            }
            return text(400, "{\"result\":\"unknown operation\"}");
        }
    } else {
        // The other two folders share the same scripts and differ only in the download prefix; VCA
        // with model M and serial S exports "VCA_config_M_S.json".
        const std::string short_ = folderName == "/VCA/" ? "VCA" : "StereoCounting";
        if (script == "cgi-bin/upload_file.cgi" && post)
            return configUpload(device, request, module, "uploadConfig",
                                "Upgrade configuration file failed");
        if (script == "cgi-bin/export_file.cgi")
            return download(device, short_ + "_config_" + tag + ".json",
                            module->config.empty() ? "{\"module\":\"" + module->name + "\"}\n"
                                                   : module->config);
        if (script == "cgi-bin/export_log.cgi")
            return download(device, short_ + "_log_" + tag + ".txt",
                            module->name + " log of " + state.identification() + "\n");
    }
    *found = false;
    // Reached when the folder and module matched but the script did not; found was reset, so
    // dispatch() answers 404.
    return {};
}

} // namespace devsim
