#pragma once

#include "CSha256.h"

#include <cstddef>
#include <string>
#include <vector>

namespace devsim {

// A multipart/form-data body (RFC 7578) split into its parts. The body may come in pieces of
// any size (begin, feed..., finish); the form never holds more of it than one piece and the
// first kKeptBytes of each part, so that an upload of any size costs the same memory.
class CMultipartForm
{
public:
    // What a part keeps of its content: every check of the device reads at most this much (a
    // firmware's first line, a licence file, a module's configuration).
    static constexpr std::size_t kKeptBytes = 64 * 1024;

    struct SPart
    {
        std::string name;
        std::string fileName;
        bool hasFileName = false;
        std::string contentType;
        std::string data;     // the whole content, or its first kKeptBytes
        std::size_t size = 0; // of the whole content
        std::string sha256;   // of the whole content, lower-case hexadecimal
        bool whole() const { return data.size() == size; }
    };

    // False when the content type names no boundary or the body holds no complete part.
    bool parse(const std::string& contentType, const std::string& body);

    // False when the content type names no boundary; feed then ignores what it is given.
    bool begin(const std::string& contentType);
    void feed(const char* data, std::size_t size);
    // False when no part was complete; a part without its closing delimiter is left out.
    bool finish();

    const std::vector<SPart>& parts() const { return m_parts; }
    const SPart* part(const std::string& name) const;

private:
    enum class EState
    {
        Preamble,       // before the first delimiter
        AfterDelimiter, // "--" ends the form, a line end starts a part
        Headers,
        Content,
        Done
    };

    static std::string boundaryOf(const std::string& contentType);
    static void parsePartHeaders(const std::string& headers, SPart* part);
    // Works through m_pending as far as it can; false when it needs more bytes.
    bool step();
    void addContent(const char* data, std::size_t size);

    std::vector<SPart> m_parts;
    std::string m_delimiter; // "--" + boundary
    std::string m_pending;   // bytes not yet used, at most a piece and a delimiter
    EState m_state = EState::Done;
    SPart m_current;
    CSha256 m_sum;
};

} // namespace devsim
