#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tv::test {

// Answers every request on a free loopback port with one status, and keeps what is posted to it.
class RecordingServer {
public:
    RecordingServer();
    ~RecordingServer();

    const std::string& origin() const { return origin_; }
    void answerWith(int status);
    // The bodies posted to a path since the last call.
    std::vector<std::string> takePosts(const std::string& path);

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::mutex mutex_;
    int status_ = 200;
    std::vector<std::pair<std::string, std::string>> posts_;
    std::thread thread_;
};

} // namespace tv::test
