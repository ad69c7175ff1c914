// The HTTP client against a server of the test on the loopback address: answers, statuses, limits,
// time-outs, cancelling and refused TLS. Nothing leaves the machine.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/loopback_http_server.h"
#include "host/net/http_client.h"

using Host::HttpOptions;
using Host::HttpRequest;
using TestSupport::LoopbackHttpServer;

namespace {

// Polls like a frame loop would; gives up after `limit` so a broken client fails instead of hanging.
bool WaitDone(const HttpRequest& request, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.IsDone();
}

TEST(HttpClient, AnswersStatusesAndLimits) {
    LoopbackHttpServer server([](const std::string& target) -> LoopbackHttpServer::Reply {
        if (target == "/ok") return {200, "[\"hello\"]"};
        if (target == "/missing") return {404, "no"};
        if (target == "/big") return {200, std::string(5000, 'x')};
        return {500, ""};
    });
    const struct {
        const char* path;
        std::size_t limit;
        bool succeeded;
        long status;
        const char* body;
        const char* error;
    } cases[] = {
        {"/ok", 4u << 20, true, 200, "[\"hello\"]", ""},
        {"/missing", 4u << 20, false, 404, "no", "status 404"},
        {"/broken", 4u << 20, false, 500, "", "status 500"},
        {"/big", 1000, false, 200, "", "larger than 1000 bytes"},
    };
    for (const auto& c : cases) {
        HttpOptions options;
        options.maxBodyBytes = c.limit;
        auto request = HttpRequest::Get(server.BaseUrl() + c.path, options);
        ASSERT_TRUE(WaitDone(*request)) << c.path;
        const Host::HttpResponse& r = request->Response();
        EXPECT_EQ(r.Succeeded(), c.succeeded) << c.path;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
    }
    EXPECT_EQ(server.Targets().size(), 4u);
}

TEST(HttpClient, TimeOutsCancelsAndRefusalsAllFinish) {
    LoopbackHttpServer server([](const std::string&) {
        return LoopbackHttpServer::Reply{200, "late", 30.0};
    });

    HttpOptions quick;
    quick.timeoutSeconds = 0.2;
    auto slow = HttpRequest::Get(server.BaseUrl() + "/slow", quick);
    EXPECT_FALSE(slow->IsDone());           // Get never waits for the network
    EXPECT_EQ(slow->Response().status, 0);  // nothing to read before it is done
    ASSERT_TRUE(WaitDone(*slow));
    EXPECT_TRUE(slow->Response().timedOut);
    EXPECT_FALSE(slow->Response().Succeeded());

    auto cancelled = HttpRequest::Get(server.BaseUrl() + "/slow");
    cancelled->Cancel();
    ASSERT_TRUE(WaitDone(*cancelled));
    EXPECT_TRUE(cancelled->Response().cancelled);

    // TLS against a server that speaks plain HTTP: refused at the handshake, well before the time-out.
    LoopbackHttpServer plain([](const std::string&) { return LoopbackHttpServer::Reply{200, "[]"}; });
    HttpOptions patient;
    patient.timeoutSeconds = 30;
    auto tls = HttpRequest::Get("https://127.0.0.1:" + std::to_string(plain.Port()) + "/x", patient);
    ASSERT_TRUE(WaitDone(*tls));
    EXPECT_FALSE(tls->Response().Succeeded());
    EXPECT_FALSE(tls->Response().timedOut) << tls->Response().error;
    EXPECT_TRUE(plain.Targets().empty());

    for (const char* url : {"ftp://127.0.0.1/x", "not a url", "http://127.0.0.1:1/closed"}) {
        auto refused = HttpRequest::Get(url, quick);
        ASSERT_TRUE(WaitDone(*refused)) << url;
        EXPECT_FALSE(refused->Response().Succeeded()) << url;
        EXPECT_FALSE(refused->Response().error.empty()) << url;
    }
}

}  // namespace
