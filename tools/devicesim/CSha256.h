#pragma once

#include <cstddef>
#include <string>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace devsim {

// A SHA-256 digest computed over pieces as they arrive, so that an upload is summed without
// being held.
class CSha256
{
public:
    CSha256();
    ~CSha256();
    CSha256(const CSha256&) = delete;
    CSha256& operator=(const CSha256&) = delete;

    void reset();
    void add(const char* data, std::size_t size);
    // Lower-case hexadecimal digest of everything added since the last reset; resets.
    std::string finish();

    static std::string of(const std::string& data);

private:
    EVP_MD_CTX* m_context;
};

} // namespace devsim
