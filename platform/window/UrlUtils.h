#pragma once
#include "WindowExport.h"

#include <string>

// Takes a web address apart for a connection: server, port and object path.
//
// "scheme://user:password@server:port/path?query#fragment", where every part but the
// server may be missing; an address without "scheme://" starts with its server
// ("www.tarnwell.com/a"), and one that starts with "/" has none. The user part is
// never part of the server. A bracketed IPv6 server is given without its brackets.
class TNWWND_CLASS UUrlUtils {
public:
    static std::string GetServer(const char* url);
    // The port written in the address; 0 when it has none, or when what stands there is
    // not a port from 1 to 65535, so that the caller falls back to its scheme's port.
    static unsigned short GetPort(const char* url);
    // The object to ask the server for: the path with its query, always beginning with
    // "/" ("/" alone when the address names none). The fragment is left out: it is never
    // sent to a server.
    static std::string GetFileName(const char* url);
};
