#pragma once

#include "CHttpClient2.h"

// Which code a page writes for each outcome of a request. The pages read the client's results
// each their own way (one counts a moved device as a failed connection, another has no code for
// it and shows its unknown failure); a page's table names those choices in one place, and every
// result the table does not name takes its default.
//
//   const NetworkErrorCodes kCodes =
//       NetworkErrorCodes(Page_UnknownFail).success(Page_Success).timeout(Page_Timeout);
class NetworkErrorCodes
{
public:
    explicit constexpr NetworkErrorCodes(int fallback) : m_fallback(fallback)
    {
        for (int& code : m_codes)
            code = fallback;
    }

    constexpr NetworkErrorCodes success(int code) const
    {
        return with(CHttpClient2::eSuccess, code);
    }
    constexpr NetworkErrorCodes fail(int code) const { return with(CHttpClient2::eFail, code); }
    constexpr NetworkErrorCodes cannotOpenFile(int code) const
    {
        return with(CHttpClient2::eCannotOpenFile, code);
    }
    constexpr NetworkErrorCodes timeout(int code) const
    {
        return with(CHttpClient2::eTimeout, code);
    }
    constexpr NetworkErrorCodes authFail(int code) const
    {
        return with(CHttpClient2::eAuthFail, code);
    }
    constexpr NetworkErrorCodes moved(int code) const { return with(CHttpClient2::eMoved, code); }
    constexpr NetworkErrorCodes networkError(int code) const
    {
        return with(CHttpClient2::eNetworkError, code);
    }
    constexpr NetworkErrorCodes needPassword(int code) const
    {
        return with(CHttpClient2::eNeedToSetPassword, code);
    }
    constexpr NetworkErrorCodes unsupported(int code) const
    {
        return with(CHttpClient2::eUnsupported, code);
    }
    // The device was reached but gave no usable answer: an error status, a redirect the client
    // gave up on, or a broken connection.
    constexpr NetworkErrorCodes connectionFailed(int code) const
    {
        return fail(code).moved(code).networkError(code);
    }

    constexpr int fallback() const { return m_fallback; }
    constexpr int codeFor(CHttpClient2::ENetworkError result) const
    {
        const int slot = static_cast<int>(result);
        return slot >= 0 && slot < kSlots ? m_codes[slot] : m_fallback;
    }

private:
    static constexpr int kSlots = CHttpClient2::eUnsupported + 1;

    constexpr NetworkErrorCodes with(CHttpClient2::ENetworkError result, int code) const
    {
        NetworkErrorCodes table = *this;
        table.m_codes[static_cast<int>(result)] = code;
        return table;
    }

    int m_fallback = 0;
    int m_codes[kSlots] = {};
};

// The code table gives result.
constexpr int codeFor(CHttpClient2::ENetworkError result, const NetworkErrorCodes& table)
{
    return table.codeFor(result);
}
