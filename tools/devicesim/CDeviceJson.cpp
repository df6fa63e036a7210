/*
 * Applies a JSON object of changes to an SDeviceState key by key, and validates fault and module
 * descriptions on the way. Values are read with nlohmann's get<T> and value(), which throw on a
 * type mismatch. apply catches that exception once and turns it into an error text, so every
 * failure ends in a false return with a reason in *error when error is non-null. apply writes
 * straight into *state, so keys handled before a failing one stay applied. The cross-field checks
 * run last, on the resulting state as a whole rather than only on the keys given.
 */
#include "CDeviceJson.h"

#include "StringUtil.h"

namespace devsim {

namespace {

// Stores the text only when the caller passed somewhere to store it, and returns false so that a
// failure is a single return statement.
bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// Every key the object lacks keeps the module's current value. The caller presets index to the
// entry's position, so entries without "index" get 0, 1, 2, … in array order. Only the index is
// range-checked, and only after an explicit value may have replaced the preset.
bool readModule(const nlohmann::json& j, SModule* m, std::string* error)
{
    if (!j.is_object())
        return fail(error, "a module must be an object");
    m->index = j.value("index", m->index);
    m->name = j.value("name", m->name);
    m->extendedName = j.value("extendedName", m->extendedName);
    m->version = j.value("version", m->version);
    m->status = j.value("status", m->status);
    m->license = j.value("license", m->license);
    m->signature = j.value("signature", m->signature);
    m->updateMode = j.value("updateMode", m->updateMode);
    if (m->index < 0 || m->index > 31)
        return fail(error, "module index out of 0..31");
    return true;
}

} // namespace

// Linear scan over a fixed list; any text not in it, whatever its case or spacing, is rejected.
bool CDeviceJson::isFaultKind(const std::string& kind)
{
    static const char* const kinds[] = {
        "none",  "offline", "silent",    "slow",    "status",      "redirect-once", "redirect-loop",
        "reset", "garbage", "truncated", "endless", "auth-reject", "refuse-uploads"};
    for (const char* k : kinds)
        if (kind == k)
            return true;
    return false;
}

// A bare string sets the kind and resets every other field to SFault's defaults. An object without
// "kind" gets "none". Either way a fresh SFault replaces the old one, so no field of an earlier
// fault carries over. The checks run after the write, so *fault is already overwritten when false
// is returned.
bool CDeviceJson::parseFault(const nlohmann::json& j, SFault* fault, std::string* error)
{
    if (j.is_string()) {
        *fault = SFault();
        fault->kind = j.get<std::string>();
    } else if (j.is_object()) {
        SFault f;
        f.kind = j.value("kind", std::string("none"));
        f.status = j.value("status", f.status);
        f.delayMs = j.value("delayMs", f.delayMs);
        f.path = j.value("path", f.path);
        f.location = j.value("location", f.location);
        *fault = f;
    } else {
        return fail(error, "fault must be a kind or an object");
    }
    if (!isFaultKind(fault->kind))
        return fail(error, "unknown fault kind: " + fault->kind);
    if (fault->status < 100 || fault->status > 599)
        return fail(error, "fault status out of 100..599");
    if (fault->delayMs < 0)
        return fail(error, "fault delayMs must not be negative");
    return true;
}

bool CDeviceJson::apply(const nlohmann::json& changes, SDeviceState* state, std::string* error)
{
    if (!changes.is_object())
        return fail(error, "expected a JSON object");
    try {
        for (const auto& [key, value] : changes.items()) {
            if (key == "ip") {
                uint32_t address = 0;
                // A non-string "ip" throws in get and is reported as an invalid value by the catch
                // below.
                if (!parseIPv4(value.get<std::string>(), &address))
                    return fail(error, "invalid ip");
                state->address = address;
            } else if (key == "httpPort") {
                state->httpPort = value.get<int>();
            } else if (key == "httpsPort") {
                state->httpsPort = value.get<int>();
            } else if (key == "model") {
                state->model = value.get<std::string>();
            } else if (key == "extendedModel") {
                state->extendedModel = value.get<std::string>();
            } else if (key == "firmwareVersion") {
                state->firmwareVersion = value.get<std::string>();
            } else if (key == "mac") {
                state->mac = value.get<std::string>();
            } else if (key == "recorder") {
                state->recorder = value.get<bool>();
            } else if (key == "channels") {
                state->channels = value.get<int>();
            } else if (key == "user") {
                state->user = value.get<std::string>();
            } else if (key == "password") {
                state->password = value.get<std::string>();
                // A password set directly leaves no earlier password on record.
                state->previousPassword.clear();
            } else if (key == "passwordChange") {
                const std::string mode = value.get<std::string>();
                // The mode is checked before it is stored, so a bad mode leaves the old one in
                // place.
                if (mode != "accept" && mode != "keep-old" && mode != "refuse" &&
                    mode != "silent-after")
                    return fail(error,
                                "passwordChange must be accept, keep-old, refuse or silent-after");
                state->passwordChange = mode;
            } else if (key == "failedLogins") {
                state->failedLogins = value.get<int>();
                if (state->failedLogins < 0)
                    return fail(error, "failedLogins must not be negative");
            } else if (key == "lockAfterFailedLogins") {
                state->lockAfterFailedLogins = value.get<int>();
                if (state->lockAfterFailedLogins < 0)
                    return fail(error, "lockAfterFailedLogins must not be negative");
            } else if (key == "locked") {
                state->locked = value.get<bool>();
            } else if (key == "auth") {
                // parseMode writes state->authMode itself; a false result means an unrecognised
                // mode text.
                if (!CHttpAuth::parseMode(value.get<std::string>(), &state->authMode))
                    return fail(error, "auth must be basic or digest");
            } else if (key == "firstUse") {
                state->firstUse = value.get<bool>();
            } else if (key == "restartMs") {
                state->restartMs = value.get<int>();
            } else if (key == "uploadRefusalStatus") {
                state->uploadRefusalStatus = value.get<int>();
            } else if (key == "upgradeGoDownMs") {
                state->upgradeGoDownMs = value.get<int>();
                if (state->upgradeGoDownMs < 0)
                    return fail(error, "upgradeGoDownMs must not be negative");
            } else if (key == "replyOverrides") {
                // name -> value answers that value; name -> null leaves the name out; an empty
                // object clears every override.
                if (value.empty())
                    state->replyOverrides.clear();
                // Non-string values are stored as their JSON text, so 5 becomes "5" and true
                // becomes "true". The empty test runs first, so {} clears everything, while a
                // non-empty object edits only the names it lists.
                for (const auto& [name, v] : value.items()) {
                    if (v.is_null())
                        state->replyOverrides[name] = std::nullopt;
                    else
                        state->replyOverrides[name] =
                            v.is_string() ? v.get<std::string>() : v.dump();
                }
            } else if (key == "reportBytes") {
                state->reportBytes = value.get<int>();
                if (state->reportBytes < 0)
                    return fail(error, "reportBytes must not be negative");
            } else if (key == "exportFileName") {
                state->exportFileName = value.get<std::string>();
            } else if (key == "dhcpAddress") {
                uint32_t address = 0;
                const std::string text = value.get<std::string>();
                // An empty string sets the DHCP address to 0; any other text must parse as IPv4.
                if (!text.empty() && !parseIPv4(text, &address))
                    return fail(error, "invalid dhcpAddress");
                state->dhcpAddress = address;
            } else if (key == "fault") {
                if (!parseFault(value, &state->fault, error))
                    return false;
            } else if (key == "modules") {
                // The list replaces the old modules as a whole, and only after every entry has
                // been read, so a bad entry leaves state->modules untouched. Example:
                // [{"name":"A"},{"name":"B","index":5}] gives indexes 0 and 5.
                std::vector<SModule> modules;
                for (const auto& item : value) {
                    SModule m;
                    m.index = static_cast<int>(modules.size());
                    if (!readModule(item, &m, error))
                        return false;
                    modules.push_back(m);
                }
                state->modules = modules;
            } else if (key == "sdCards") {
                std::vector<SSdCard> cards;
                // Cards replace the old list as a whole; keys an entry lacks keep SSdCard's
                // defaults.
                for (const auto& item : value) {
                    SSdCard c;
                    c.cond = item.value("cond", c.cond);
                    c.totalSize = item.value("totalSize", c.totalSize);
                    c.usedSpace = item.value("usedSpace", c.usedSpace);
                    cards.push_back(c);
                }
                state->sdCards = cards;
            } else if (key == "params") {
                // name -> value sets a parameter; name -> null removes it.
                for (const auto& [name, v] : value.items()) {
                    // As with replyOverrides, non-string values are stored as their JSON text.
                    if (v.is_null())
                        state->params.remove(name);
                    else
                        state->params.set(name, v.is_string() ? v.get<std::string>() : v.dump());
                }
            } else if (key == "count" || key == "index" || key == "clearReceived") {
                // handled by the caller
            } else {
                return fail(error, "unknown key: " + key);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // what() carries nlohmann's own message, for example a type error from get<int>() on a
        // string.
        return fail(error, std::string("invalid value: ") + e.what());
    }
    // These checks read the merged state, so a value already out of range makes any later apply
    // fail, even one that does not touch it.
    if (state->httpPort < 0 || state->httpPort > 65535 || state->httpsPort < 0 ||
        state->httpsPort > 65535)
        return fail(error, "port out of range");
    if (state->restartMs < 0)
        return fail(error, "restartMs must not be negative");
    if (state->model.empty() || state->model.find('-') != std::string::npos ||
        state->firmwareVersion.find('-') != std::string::npos)
        return fail(error, "model and firmwareVersion must not be empty or hold \"-\"");
    return true;
}

} // namespace devsim
