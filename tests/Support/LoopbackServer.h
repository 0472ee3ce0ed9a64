#pragma once

#include <httplib.h>
#include <string>
#include <thread>

namespace TestSupport
{

// An HTTP server on 127.0.0.1 (a free port) for one test; routes are added on Server() before
// Start(). It stops and joins its thread when it goes away, and never waits long on a client.
class LoopbackServer
{
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Server() { return server_; }
    void Start();
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path = "") const;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace TestSupport
