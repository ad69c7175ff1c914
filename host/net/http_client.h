#pragma once
// HttpRequest: one HTTP GET run by libcurl on a worker thread, so the frame never waits for the
// network. The main thread starts it, then polls IsDone() (a routine waits for it frame by frame):
//
//   auto request = Host::HttpRequest::Get("https://example.org/a?b=c");
//   Host::WaitUntil done([request] { return request->IsDone(); });   // named: see google_translate.cpp
//   co_await done;
//   const Host::HttpResponse& r = request->Response();
//   if (r.Succeeded()) Use(r.body); else Host::Log::Warning(r.error);
//
// Guarantees. Every request finishes: with the body, with an HTTP status, with a transport error, or
// with a time-out (HttpOptions::timeoutSeconds for the whole transfer, 10 s by default). HTTPS verifies
// the server's certificate and host name against the system's authorities; only http and https are
// allowed, also for redirects (at most 5). A body larger than maxBodyBytes stops the transfer with an
// error instead of filling the memory. Cancel() ends a transfer within a fraction of a second;
// dropping the handle does not (the worker keeps the request alive until its transfer ends).
//
// Threads. One worker thread per request; Response() may only be read once IsDone() is true (the
// worker publishes it with a release store). At process exit the remaining transfers are cancelled and
// their threads joined. libcurl is started once, from the first Get, on the calling thread.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace Host {

struct HttpOptions {
    double timeoutSeconds = 10.0;
    std::size_t maxBodyBytes = 4u << 20;
    // Tests against a local server with a self-made certificate could turn this off; nothing else should.
    bool verifyTls = true;
};

struct HttpResponse {
    long status = 0;         // the HTTP status; 0 when no answer came
    std::string body;        // as received (bytes)
    std::string error;       // what went wrong, empty on a 2xx answer
    bool timedOut = false;   // the time-out ended the transfer
    bool cancelled = false;  // Cancel() ended the transfer

    // An answer with a 2xx status arrived whole.
    [[nodiscard]] bool Succeeded() const noexcept { return error.empty() && status >= 200 && status < 300; }
};

class HttpRequest {
public:
    // Starts a GET of `url` now. Never null; a URL libcurl refuses finishes at once with its error.
    [[nodiscard]] static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    [[nodiscard]] bool IsDone() const noexcept { return done_.load(std::memory_order_acquire); }
    // Valid once IsDone() is true; an empty response before.
    [[nodiscard]] const HttpResponse& Response() const noexcept;
    [[nodiscard]] const std::string& Url() const noexcept { return url_; }
    void Cancel() noexcept { cancel_.store(true, std::memory_order_relaxed); }

    // The worker's side (http_client.cpp only).
    struct Access;

private:
    HttpRequest(std::string url, HttpOptions options) : url_(std::move(url)), options_(options) {}

    std::string url_;
    HttpOptions options_;
    HttpResponse response_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
};

}  // namespace Host
