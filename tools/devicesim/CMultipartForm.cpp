/*
 * Splits a multipart/form-data body into parts with a state machine that goes from the preamble
 * through each delimiter, header block and content to the closing delimiter. begin resets the
 * state and derives the delimiter. feed appends bytes to m_pending and runs step until it needs
 * more. finish ends the form and drops any part still open. Content passes through addContent,
 * which keeps the first kKeptBytes but counts and hashes every byte, so each part in m_parts
 * carries its full size and SHA-256.
 */
#include "CMultipartForm.h"

#include "StringUtil.h"

#include <algorithm>

namespace devsim {

// Scans the ';'-separated items for one that starts with boundary= in any case, and strips one
// pair of surrounding quotes: 'multipart/form-data; Boundary="xy"' gives xy. An empty result means
// there is no boundary.
std::string CMultipartForm::boundaryOf(const std::string& contentType)
{
    for (const std::string& item : split(contentType, ';')) {
        const std::string t = trim(item);
        if (toLower(t.substr(0, 9)) == "boundary=") {
            std::string value = t.substr(9);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// Reads one parameter of a Content-Disposition header, quoted or not.
static bool dispositionParam(const std::string& header, const std::string& key, std::string* out)
{
    const std::string lower = toLower(header);
    std::size_t pos = 0;
    // Positions are found in the lower-cased copy, so the key matches in any case, while the value
    // is read from the original header and keeps its case.
    while ((pos = lower.find(key + "=", pos)) != std::string::npos) {
        // Accept only a whole parameter name ("name=" must not match inside "filename=").
        if (pos > 0 && lower[pos - 1] != ';' && lower[pos - 1] != ' ') {
            // Moving past the key lets the search go on after a false match, such as the name=
            // inside filename=.
            pos += key.size();
            continue;
        }
        std::size_t i = pos + key.size() + 1;
        std::string value;
        // A quoted value runs to the next quote and keeps its spaces; an unquoted one runs to ';'
        // and is trimmed.
        if (i < header.size() && header[i] == '"') {
            ++i;
            while (i < header.size() && header[i] != '"')
                value.push_back(header[i++]);
        } else {
            while (i < header.size() && header[i] != ';')
                value.push_back(header[i++]);
            value = trim(value);
        }
        *out = value;
        return true;
    }
    return false;
}

void CMultipartForm::parsePartHeaders(const std::string& headers, SPart* part)
{
    for (std::string line : split(headers, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = toLower(trim(line.substr(0, colon)));
        const std::string value = trim(line.substr(colon + 1));
        if (name == "content-disposition") {
            dispositionParam(value, "name", &part->name);
            // hasFileName records whether filename= was present at all, so a part with an empty
            // file name still counts as a file.
            part->hasFileName = dispositionParam(value, "filename", &part->fileName);
        } else if (name == "content-type") {
            part->contentType = value;
        }
    }
}

bool CMultipartForm::parse(const std::string& contentType, const std::string& body)
{
    if (!begin(contentType))
        return false;
    feed(body.data(), body.size());
    return finish();
}

bool CMultipartForm::begin(const std::string& contentType)
{
    // Every call starts a fresh form, so one object can parse several bodies in turn.
    m_parts.clear();
    m_pending.clear();
    m_current = SPart();
    m_sum.reset();
    const std::string boundary = boundaryOf(contentType);
    m_delimiter = "--" + boundary;
    m_state = boundary.empty() ? EState::Done : EState::Preamble;
    return !boundary.empty();
}

void CMultipartForm::feed(const char* data, std::size_t size)
{
    if (m_state == EState::Done)
        return;
    m_pending.append(data, size);
    // The loop body is empty because step does all the work; it returns false when it needs more
    // bytes or the form is done.
    while (m_state != EState::Done && step()) {
    }
}

bool CMultipartForm::finish()
{
    m_state = EState::Done;
    m_pending.clear();
    m_pending.shrink_to_fit();
    m_current = SPart();
    return !m_parts.empty();
}

void CMultipartForm::addContent(const char* data, std::size_t size)
{
    // Only the first kKeptBytes are stored, but size and the hash cover every byte, so whole()
    // tells whether data is complete.
    if (m_current.data.size() < kKeptBytes)
        m_current.data.append(data, std::min(size, kKeptBytes - m_current.data.size()));
    m_current.size += size;
    m_sum.add(data, size);
}

bool CMultipartForm::step()
{
    switch (m_state) {
    case EState::Preamble: {
        const std::size_t at = m_pending.find(m_delimiter);
        if (at == std::string::npos) {
            // Keep only what could still be the start of the delimiter.
            if (m_pending.size() >= m_delimiter.size())
                m_pending.erase(0, m_pending.size() - (m_delimiter.size() - 1));
            return false;
        }
        m_pending.erase(0, at + m_delimiter.size());
        m_state = EState::AfterDelimiter;
        return true;
    }
    case EState::AfterDelimiter:
        // Two bytes are needed to tell the closing "--" apart from a line end.
        if (m_pending.size() < 2)
            return false;
        if (m_pending.compare(0, 2, "--") == 0) {
            m_state = EState::Done; // closing delimiter
            m_pending.clear();
            return false;
        }
        if (m_pending.compare(0, 2, "\r\n") == 0)
            m_pending.erase(0, 2);
        else if (m_pending[0] == '\n')
            m_pending.erase(0, 1);
        m_state = EState::Headers;
        return true;
    case EState::Headers: {
        const std::size_t end = m_pending.find("\r\n\r\n");
        if (end == std::string::npos) {
            // Part headers are a few lines; a piece this long without their end is no form.
            if (m_pending.size() > kKeptBytes)
                finish();
            return false;
        }
        // The part and the hash start afresh for each header block.
        m_current = SPart();
        m_sum.reset();
        parsePartHeaders(m_pending.substr(0, end), &m_current);
        m_pending.erase(0, end + 4);
        m_state = EState::Content;
        return true;
    }
    case EState::Content: {
        const std::string closing = "\r\n" + m_delimiter;
        const std::size_t next = m_pending.find(closing);
        if (next == std::string::npos) {
            // All but what could be the start of the closing delimiter belongs to the part.
            if (m_pending.size() >= closing.size()) {
                // With the delimiter "--abc", closing is "\r\n--abc", which is 7 bytes. Of 100
                // pending bytes, 94 become content and the last 6 wait, since they could be the
                // start of a delimiter split across pieces.
                const std::size_t usable = m_pending.size() - (closing.size() - 1);
                addContent(m_pending.data(), usable);
                m_pending.erase(0, usable);
            }
            return false;
        }
        addContent(m_pending.data(), next);
        m_current.sha256 = m_sum.finish();
        m_parts.push_back(std::move(m_current));
        m_current = SPart();
        // The CRLF before the delimiter belongs to the delimiter, not to the content, so it is
        // dropped along with it.
        m_pending.erase(0, next + closing.size());
        m_state = EState::AfterDelimiter;
        return true;
    }
    case EState::Done:
        break;
    }
    return false;
}

const CMultipartForm::SPart* CMultipartForm::part(const std::string& name) const
{
    // When a form repeats a name, the first part with that name wins.
    for (const SPart& p : m_parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace devsim
