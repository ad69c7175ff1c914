/*
 * Runs each HTTP GET as a blocking libcurl transfer on a thread of its own. Get hands the request
 * to a process-wide worker list, whose thread fills the response through the libcurl callbacks and
 * then sets the done flag. Until that flag is set, Response gives an empty placeholder, so callers
 * poll and never see a half-written answer. Cancelling only raises an atomic flag, which the
 * progress callback reads during the transfer.
 */
#include "host/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace Host {

// The worker's side of a request: it alone writes the response until it publishes `done_`.
struct HttpRequest::Access {
    static void Run(const std::shared_ptr<HttpRequest>& request);
    // Must come after the last write to the response: the release store makes those writes visible
    // to a thread that sees the flag through an acquire load.
    static void Finish(HttpRequest& request) { request.done_.store(true, std::memory_order_release); }
};

namespace {

// The worker threads, joined at exit after their transfers are cancelled. Finished ones are reaped when
// the next request starts, so the list stays as long as the transfers in flight.
class Workers {
public:
    ~Workers() {
        std::vector<Entry> all;
        {
            std::lock_guard<std::mutex> guard(lock_);
            // The list is taken out under the lock, so the joins below run without holding it.
            all.swap(entries_);
        }
        for (Entry& e : all) {
            // Cancelling before the join spares exit from waiting out the request's full time-out.
            if (auto request = e.request.lock()) request->Cancel();
            if (e.thread.joinable()) e.thread.join();
        }
    }
    void Start(const std::shared_ptr<HttpRequest>& request) {
        std::lock_guard<std::mutex> guard(lock_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (*it->finished) {
                // This join hardly waits, since setting the flag is the thread's last statement.
                // It can't be left out: destroying a joinable std::thread terminates the process.
                it->thread.join();
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        auto finished = std::make_shared<std::atomic<bool>>(false);
        // The thread's own shared_ptr keeps the request alive when the caller drops it early; the
        // entry holds only a weak one.
        entries_.push_back(Entry{std::thread([request, finished] {
                                     HttpRequest::Access::Run(request);
                                     finished->store(true);
                                 }),
                                 request, finished});
    }

private:
    struct Entry {
        std::thread thread;
        std::weak_ptr<HttpRequest> request;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::mutex lock_;
    std::vector<Entry> entries_;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

struct Transfer {
    HttpRequest* request;
    std::string* body;
    std::size_t limit;
    const std::atomic<bool>* cancel;
    bool tooLarge = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The limit itself is allowed: with 90 bytes held and a limit of 100, a chunk of 10 is kept
    // and one of 11 ends the transfer.
    if (t->body->size() + bytes > t->limit) {
        t->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    t->body->append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which Run reports as
    // cancelled.
    return static_cast<Transfer*>(user)->cancel->load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    // libcurl's global start is not thread-safe; the first request runs it on the caller's thread.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), options));
    // The caller still gets a request, already done and carrying the error, and no thread is
    // started.
    if (!started) {
        request->response_.error = "HTTP: libcurl could not start";
        Access::Finish(*request);
        return request;
    }
    TheWorkers().Start(request);
    return request;
}

HttpRequest::~HttpRequest() = default;

// A reference taken before completion stays on the empty placeholder, so call again once the
// request is done.
const HttpResponse& HttpRequest::Response() const noexcept {
    static const HttpResponse kNone;
    return IsDone() ? response_ : kNone;
}

void HttpRequest::Access::Run(const std::shared_ptr<HttpRequest>& request) {
    HttpResponse& out = request->response_;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "HTTP: libcurl could not make a transfer";
        Finish(*request);
        return;
    }
    char message[CURL_ERROR_SIZE] = {0};
    Transfer transfer{request.get(), &out.body, request->options_.maxBodyBytes, &request->cancel_};
    // libcurl reads a time-out of 0 as no limit, so zero and negative settings become 1 ms; 2.5
    // seconds gives 2500.
    const long timeoutMs = static_cast<long>(std::max(request->options_.timeoutSeconds, 0.001) * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    // Signals are the process's; a worker thread must not use them for its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // The loopback address never goes through a proxy named in the environment.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#endif
    const long verify = request->options_.verifyTls ? 1L : 0L;
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, verify);
    // libcurl takes 2, not 1, to require that the certificate matches the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, verify ? 2L : 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "OrvaneEngine/1.2.0");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only with NOPROGRESS off; otherwise cancelling would
    // have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    if (code != CURLE_OK) {
        out.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        out.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
        // Tested first because libcurl knows an oversized body only as a general write error.
        if (transfer.tooLarge) {
            out.error = "HTTP: the answer from " + request->url_ + " is larger than " +
                        std::to_string(request->options_.maxBodyBytes) + " bytes";
        } else {
            out.error = "HTTP: " + request->url_ + ": " +
                        (message[0] ? std::string(message) : curl_easy_strerror(code));
        }
        // A failed transfer drops its partial body, while a complete answer outside 200 to 299,
        // such as a 404 page, keeps its body beside the error.
        out.body.clear();
    } else if (out.status < 200 || out.status >= 300) {
        out.error = "HTTP: " + request->url_ + " answered with status " + std::to_string(out.status);
    }
    curl_easy_cleanup(curl);
    Finish(*request);
}

}  // namespace Host
