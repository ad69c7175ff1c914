#pragma once
// LoopbackHttpServer: a tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests of the HTTP client
// and its users. One connection at a time; every request gets the handler's reply, after its delay,
// then the connection closes. Nothing leaves the machine.
//
//   TestSupport::LoopbackHttpServer server([](const std::string& target) {
//       return TestSupport::LoopbackHttpServer::Reply{200, "[1,2]"};
//   });
//   auto request = Host::HttpRequest::Get(server.BaseUrl() + "/x?y=1");
//
// A delayed reply ends early when the server is destroyed, so a test whose client gave up does not wait.
// A TLS handshake is answered by closing the connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;
    };
    using Handler = std::function<Reply(const std::string& target)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket");
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("bind/listen on 127.0.0.1");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    [[nodiscard]] int Port() const noexcept { return port_; }
    [[nodiscard]] std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The request targets received so far ("/path?query"), in order.
    [[nodiscard]] std::vector<std::string> Targets() const {
        std::lock_guard<std::mutex> guard(lock_);
        return targets_;
    }

private:
    bool Stopping() {
        std::lock_guard<std::mutex> guard(lock_);
        return stop_;
    }

    void Serve() {
        while (!Stopping()) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !Stopping()) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
            if (request[0] == '\x16') return;  // a TLS handshake: this server speaks plain HTTP only
        }
        const std::size_t start = request.find(' ');
        const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
        if (end == std::string::npos) return;
        const std::string target = request.substr(start + 1, end - start - 1);
        {
            std::lock_guard<std::mutex> guard(lock_);
            targets_.push_back(target);
        }
        const Reply reply = handler_(target);
        if (reply.delaySeconds > 0) {
            std::unique_lock<std::mutex> guard(lock_);
            wake_.wait_for(guard, std::chrono::duration<double>(reply.delaySeconds),
                           [this] { return stop_; });
            if (stop_) return;
        }
        const std::string head =
            "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nContent-Type: application/json\r\n" +
            "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        const std::string whole = head + reply.body;
        std::size_t sent = 0;
        while (sent < whole.size()) {
            const ssize_t n = ::send(client, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::vector<std::string> targets_;
};

}  // namespace TestSupport
