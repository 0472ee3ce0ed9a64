#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Net/HttpResponse.h"

#include <cstddef>
#include <string>

namespace Engine::Net
{

// Plain HTTP(S) GETs on a worker thread (libcurl); the answer is handed back through
// MainThread::Post, so the task resumes on the main thread. Only http and https are spoken,
// redirects are not followed, every request has a time-out and a body limit.
class HttpClient
{
public:
    struct Options
    {
        int timeoutMs = 10000;
        std::size_t maxBodyBytes = 1 << 20;
    };

    static Async::Task<HttpResponse> Get(std::string url, Options options);

    // Waits for every request still on its worker thread (each ends within its time-out).
    static void JoinWorkers();
};

} // namespace Engine::Net
