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

} // namespace tv::test
