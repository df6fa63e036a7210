#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devsim {

// The parameters a device answers through getparam, ordered by name. Names are grouped by the
// text before their first "_", and a request may name any prefix ending at a "_" boundary
// ("capability" or "zapk_module"), which answers every parameter below it.
//
// A city of devices starts from the same few tables, so a table read from a file is sealed into
// a base that every copy shares; a copy holds only what differs from it (set or removed names).
class CParamTable
{
public:
    // Reads lines of the form name='value' (quotes optional); blank lines and lines starting
    // with "#" are skipped. Returns false when the file cannot be read.
    bool loadFile(const std::string& path, std::string* error);
    void parseText(const std::string& text);

    void set(const std::string& name, const std::string& value) { m_own[name] = value; }
    bool has(const std::string& name) const;
    std::string value(const std::string& name, const std::string& fallback = {}) const;
    void remove(const std::string& name);
    // Removes every parameter at or below the prefix.
    void removePrefix(const std::string& prefix);

    // Every (name, value) that the query item names: the exact name and/or everything below it.
    std::vector<std::pair<std::string, std::string>> lookup(const std::string& item) const;
    std::map<std::string, std::string> all() const;
    // Makes the current contents the shared base of this table and of its later copies.
    void seal();

private:
    using Map = std::map<std::string, std::string>;
    const std::string* find(const std::string& name) const;

    std::shared_ptr<const Map> m_base;
    std::map<std::string, std::optional<std::string>> m_own; // no value: removed from the base
};

} // namespace devsim
