/*
 * Runs a real HTTP server on its own thread, while the test thread scripts its answers and
 * collects its requests. The two threads share the status, the bodies and the recorded requests,
 * all under one mutex.
 */
#include "tests/hub/RecordingServer.hpp"

#include <httplib.h>
#include <utility>

namespace tv::test {

RecordingServer::RecordingServer() : server_(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        response.status = status_;
        if (request.method == "POST") {
            posts_.emplace_back(request.path, request.body);
        } else {
            gets_[request.path].push_back(request.target);
        }
        // A path that was never served gets an empty entry here, and so an empty body.
        response.body = bodies_[request.path];
    };
    server_->Get(".*", answer).Post(".*", answer);
    // An idle connection would hold up the server's end.
    server_->set_keep_alive_max_count(1);
    // The port is known once it is bound, so origin_ is complete before the thread starts.
    origin_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() and a test's first request both need a server that is already running.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

RecordingServer::~RecordingServer() {
    server_->stop();
    thread_.join();
}

void RecordingServer::answerWith(int status) {
    const std::lock_guard lock(mutex_);
    status_ = status;
}

void RecordingServer::serve(const std::string& path, std::string body) {
    const std::lock_guard lock(mutex_);
    bodies_[path] = std::move(body);
}

std::vector<std::string> RecordingServer::takeGets(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return std::exchange(gets_[path], {});
}

std::vector<std::string> RecordingServer::takePosts(const std::string& path) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> bodies;
    // This empties the whole record, so posts to other paths are dropped too.
    for (const auto& [postedTo, body] : std::exchange(posts_, {})) {
        if (postedTo == path) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

} // namespace tv::test
