#pragma once

#include "CHttpClient2.h"
#include "NetworkErrorCodes.h"

#include <QByteArray>
#include <QVariant>

// A device that refuses an application package or licence still answers HTTP 200; only the
// body tells (docs/cameraapps.md lists the texts). True when body is such a refusal.
bool isZapkUploadRefusal(const QByteArray& body);

// The status code of an upload's answer: a refusal in a 200 answer's body ("message") is
// refusedCode, every other result what the page's table says.
int zapkUploadResultCode(CHttpClient2::ENetworkError result, const QVariant& response,
                         const NetworkErrorCodes& table, int refusedCode);
