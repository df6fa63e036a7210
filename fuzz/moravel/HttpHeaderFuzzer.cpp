// Fuzzes what the request operation reads from a response header: status, Content-Length and
// the NTLM/Negotiate challenge token, on any bytes a server may send (cut at the first zero,
// as the operation keeps the header as text).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mv_http_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 20000) {
        return 0; // the operation never keeps more
    }
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    int status = 0;
    if (mv_http_status(text.data(), &status) == 0 && (status < 0 || status > 999)) {
        __builtin_trap();
    }
    int32_t cl = 0;
    if (mv_http_content_length(text.data(), &cl) == 0 && cl < 0) {
        __builtin_trap();
    }
    for (int proxy = 0; proxy < 2; ++proxy) {
        std::vector<char> token(64);
        int pkg = MV_PKG_NONE;
        int32_t r = mv_http_find_sspi(text.data(), proxy, token.data(), token.size(), &pkg);
        if ((r == 0) != (pkg != MV_PKG_NONE) ||
            (pkg != MV_PKG_NONE && token.back() != '\0' && token[token.size() - 1] != 0)) {
            __builtin_trap();
        }
        // The token then goes through the strict decoder, as the operation does.
        std::vector<uint8_t> out(1024);
        size_t outLen = 0;
        if (mv_b64_decode(token.data(), std::char_traits<char>::length(token.data()), out.data(),
                          out.size(), &outLen) == 0 &&
            outLen > out.size()) {
            __builtin_trap();
        }
    }
    return 0;
}
