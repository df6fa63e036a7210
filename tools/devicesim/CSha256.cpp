/*
 * Wraps an OpenSSL EVP context for SHA-256. The constructor allocates and initializes it, add
 * feeds pieces in order, and finish returns the hex digest and re-initializes the context so the
 * object can be reused.
 */
#include "CSha256.h"

#include <openssl/evp.h>

#include <cstdio>

namespace devsim {

CSha256::CSha256() : m_context(EVP_MD_CTX_new())
{
    reset();
}

CSha256::~CSha256()
{
    EVP_MD_CTX_free(m_context);
}

void CSha256::reset()
{
    EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr);
}

void CSha256::add(const char* data, std::size_t size)
{
    if (size)
        EVP_DigestUpdate(m_context, data, size);
}

std::string CSha256::finish()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_context, digest, &size);
    reset();
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < size; ++i) {
        // Each byte becomes two hex digits, so a 32-byte SHA-256 digest yields 64 characters.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string CSha256::of(const std::string& data)
{
    CSha256 sum;
    sum.add(data.data(), data.size());
    return sum.finish();
}

} // namespace devsim
