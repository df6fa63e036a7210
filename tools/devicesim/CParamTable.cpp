/*
 * Keeps a parameter table as an optional shared base map plus a map of the table's own changes,
 * where an empty optional marks a name removed from the base. Reads look in the own changes first,
 * then in the base. all() merges both, and seal folds that merge into a new base that copies
 * share. Text read by parseText is sealed at once.
 */
#include "CParamTable.h"

#include "StringUtil.h"

#include <fstream>
#include <sstream>

namespace devsim {

bool CParamTable::loadFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The read succeeds even when no line parses; parseText then seals whatever it set into the
    // base.
    parseText(text.str());
    return true;
}

void CParamTable::parseText(const std::string& text)
{
    for (std::string line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        const auto eq = trimmed.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        std::string value = trimmed.substr(eq + 1);
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
            value = value.substr(1, value.size() - 2);
        set(trim(trimmed.substr(0, eq)), value);
    }
    seal();
}

const std::string* CParamTable::find(const std::string& name) const
{
    const auto own = m_own.find(name);
    // A removal entry hides the base value, so find returns null instead of falling back to the
    // base.
    if (own != m_own.end())
        return own->second ? &*own->second : nullptr;
    if (!m_base)
        return nullptr;
    const auto it = m_base->find(name);
    return it == m_base->end() ? nullptr : &it->second;
}

bool CParamTable::has(const std::string& name) const
{
    return find(name) != nullptr;
}

void CParamTable::remove(const std::string& name)
{
    // Only a name the base holds needs a removal entry; a name that exists only in m_own is simply
    // erased.
    if (m_base && m_base->count(name))
        m_own[name] = std::nullopt;
    else
        m_own.erase(name);
}

std::map<std::string, std::string> CParamTable::all() const
{
    Map out = m_base ? *m_base : Map();
    for (const auto& [name, value] : m_own) {
        if (value)
            out[name] = *value;
        else
            out.erase(name);
    }
    return out;
}

void CParamTable::seal()
{
    // With no changes of its own, the table keeps sharing the present base instead of copying it.
    if (m_own.empty())
        return;
    // Copies made earlier keep the old base through their own shared_ptr.
    m_base = std::make_shared<const Map>(all());
    m_own.clear();
}

std::string CParamTable::value(const std::string& name, const std::string& fallback) const
{
    const std::string* found = find(name);
    return found ? *found : fallback;
}

void CParamTable::removePrefix(const std::string& prefix)
{
    for (const auto& pair : lookup(prefix))
        remove(pair.first);
}

std::vector<std::pair<std::string, std::string>> CParamTable::lookup(const std::string& item) const
{
    std::vector<std::pair<std::string, std::string>> out;
    if (item.empty())
        return out;
    if (const std::string* exact = find(item))
        out.emplace_back(item, *exact);
    // The names below the item, from the base and from this table's own changes, in order.
    const std::string below = item + "_";
    Map range;
    if (m_base)
        for (auto it = m_base->lower_bound(below);
             it != m_base->end() && startsWith(it->first, below); ++it)
            range.insert(*it);
    for (auto it = m_own.lower_bound(below); it != m_own.end() && startsWith(it->first, below);
         ++it) {
        if (it->second)
            range[it->first] = *it->second;
        else
            range.erase(it->first);
    }
    // The exact name comes first, then the names below it in sorted order: "zapk_module" returns
    // zapk_module and zapk_module_x, but not zapk_modules.
    out.insert(out.end(), range.begin(), range.end());
    return out;
}

} // namespace devsim
