/*
 * Runs an HTTP server on its own thread: the constructor binds a free port, Start begins to
 * listen, and the destructor stops and joins.
 */
#include "Support/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace TestSupport
{

LoopbackServer::LoopbackServer()
{
    server_.set_read_timeout(2, 0);
    server_.set_write_timeout(2, 0);
    // One request per connection, so that an idle client does not hold up the shutdown.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("no loopback port to listen on");
}

LoopbackServer::~LoopbackServer()
{
    server_.stop();
    if (thread_.joinable())
        thread_.join();
}

void LoopbackServer::Start()
{
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits up to 5 s so that requests and the destructor's stop() meet a running server.
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

} // namespace TestSupport
