/*
 * Runs each GET as a blocking libcurl transfer on its own thread and completes the waiting task
 * from the main thread. Get hands a job to the shared Workers list; the job calls Perform, whose
 * callbacks collect body and status line in a Transfer on that thread's stack. The finished
 * response is moved into a main-thread post. Workers keeps the threads joinable, reaping finished
 * ones at the next Start and the rest in JoinAll.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/MainThread.h"

#include <atomic>
#include <curl/curl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Net
{
namespace
{

struct Transfer
{
    std::size_t maxBodyBytes = 0;
    std::string body;
    std::string statusLine;
    bool overLimit = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit; a body of exactly
    // maxBodyBytes still passes.
    if (transfer.body.size() + bytes > transfer.maxBodyBytes)
    {
        transfer.overLimit = true;
        return 0; // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string line(data, size * count);
    // A new status line (after an interim 100 Continue) replaces the earlier one.
    if (line.rfind("HTTP/", 0) == 0)
        transfer.statusLine = line;
    // libcurl takes any other count as a failure, so lines that are not kept must be reported as
    // consumed too.
    return size * count;
}

// "HTTP/1.1 503 Service Unavailable\r\n" -> "Service Unavailable".
std::string ReasonPhrase(const std::string& statusLine, long code)
{
    std::string reason;
    // The phrase is whatever follows the second space. "HTTP/2 200 \r\n" leaves only "\r\n" there,
    // which is trimmed to nothing, so the result falls back to "HTTP 200".
    const auto first = statusLine.find(' ');
    const auto second = first == std::string::npos ? std::string::npos : statusLine.find(' ', first + 1);
    if (second != std::string::npos)
        reason = statusLine.substr(second + 1);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "HTTP " + std::to_string(code) : reason;
}

HttpResponse Perform(const std::string& url, const HttpClient::Options& options)
{
    static std::once_flag globalInit;
    // Global setup has to be complete before any easy handle is made, and several workers may
    // arrive here at once; the others wait until the first has finished.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
    {
        response.transportError = "could not start a request";
        return response;
    }
    Transfer transfer;
    transfer.maxBodyBytes = options.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this libcurl may use signals for time-outs, which does not work in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // This bounds the whole transfer, connecting included. libcurl reads 0 as no limit, so
    // timeoutMs must be positive for the wait in JoinAll to be bounded.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutMs));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.timeoutMs));
    // Loopback addresses never go through a proxy the environment may name.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);

    const CURLcode result = curl_easy_perform(handle);
    // Tested first because the abort from OnBody also makes libcurl report a write error, which
    // would hide the real reason.
    if (transfer.overLimit)
        response.transportError =
            "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    else if (result != CURLE_OK)
        response.transportError = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    // Leaves before the body is moved over, so a partial one never reaches the caller. A 503 does
    // not stop here: an HTTP error status is still an answer.
    if (!response.Received())
        return response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.statusDescription = ReasonPhrase(transfer.statusLine, response.statusCode);
    response.body = std::move(transfer.body);
    return response;
}

class Workers
{
public:
    // Destroying a std::thread that is still joinable terminates the program, so the list must be
    // joined first.
    ~Workers() { JoinAll(); }

    void Start(std::function<void()> work)
    {
        std::lock_guard lock(mutex_);
        // Threads that are done are joined here, so the list stays as long as the requests in flight.
        std::erase_if(workers_,
                      [](Worker& worker)
                      {
                          // The flag is the last thing a thread sets, so joining here waits only
                          // for its exit and hardly holds up the caller.
                          if (!worker.finished->load())
                              return false;
                          worker.thread.join();
                          return true;
                      });
        // Shared by the thread and its list entry, so the flag stays in place when the vector
        // moves or erases entries.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back({std::thread(
                                [work = std::move(work), finished]
                                {
                                    work();
                                    finished->store(true);
                                }),
                            finished});
    }

    void JoinAll()
    {
        std::vector<Worker> workers;
        {
            std::lock_guard lock(mutex_);
            // Taking the list out under the lock lets the joins run without it, so a Start on
            // another thread is not blocked for the length of a request.
            workers.swap(workers_);
        }
        for (auto& worker : workers)
            worker.thread.join();
    }

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

Workers& TheWorkers()
{
    static Workers workers;
    return workers;
}

} // namespace

Async::Task<HttpResponse> HttpClient::Get(std::string url, Options options)
{
    Async::CompletionSource<HttpResponse> done;
    TheWorkers().Start(
        [done, url = std::move(url), options]() mutable
        {
            // Blocks this worker until the transfer ends; url and options are the lambda's own, so
            // nothing here refers to the caller's variables.
            HttpResponse response = Perform(url, options);
            // The source moves on to the main thread, which alone touches it; when no runtime is
            // left the answer is dropped together with the waiting task.
            Async::MainThread::Post([done = std::move(done), response = std::move(response)]() mutable
                                    { done.TrySetResult(std::move(response)); });
        });
    co_return co_await done.GetTask();
}

void HttpClient::JoinWorkers()
{
    TheWorkers().JoinAll();
}

} // namespace Engine::Net
