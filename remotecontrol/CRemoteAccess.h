#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// Who may use the remote-control server: where it listens and the token a connection must show
// first. Free of sockets so that the rules can be checked one by one.
class CRemoteAccess
{
public:
    // The address the setting text names. Empty, "localhost" and "loopback" mean 127.0.0.1;
    // "any" and "::" every interface (IPv4 and IPv6); "0.0.0.0" every IPv4 interface; anything
    // else must be a literal IPv4 or IPv6 address. Returns false (and leaves *address alone) for
    // text that names no address.
    static bool listenAddress(const QString& text, QHostAddress* address);

    // Whether a server on address can only be reached from this machine.
    static bool isLoopbackOnly(const QHostAddress& address);

    // Whether the server may listen on address with token: anywhere but loopback a token is
    // required, so that nobody on the network can drive the program.
    static bool mayListen(const QHostAddress& address, const QString& token);

    // Whether message (the text of a connection's first message, white space outside strings
    // removed) is a JSON object whose "token" member is a string equal to token. An empty token
    // is never shown successfully.
    static bool showsToken(const QByteArray& message, const QString& token);
};
