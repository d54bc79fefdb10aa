#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
} // namespace httplib

namespace tv::test {

// A well-behaved server on a free loopback port.
//   /echo           the request's method, target, content type and body
//   /status/N       an error page
//   /slow           an answer after 100 ms
//   /go?to=ADDRESS  a redirect
class WebServer {
public:
    // A secure one has a certificate that nobody has signed.
    explicit WebServer(bool secure = false);
    ~WebServer();

    std::string url(const std::string& path) const { return origin_ + path; }
    int requestCount() const { return requestCount_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::atomic<int> requestCount_ = 0;
    std::thread thread_;
};

// Answers one request with the given bytes, whatever they are.
class RawServer {
public:
    enum class Then { Close, Hang, Flood, Drip };

    RawServer(std::string reply, Then then);
    ~RawServer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Sends more. False until the request has come, and once the connection is closed.
    bool say(std::string_view bytes) const;
    // True once either side has closed the connection.
    bool isDone() const { return done_; }

private:
    void serve(const std::string& reply, Then then);

    int socket_;
    int port_;
    std::atomic<int> client_ = -1;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

} // namespace tv::test
