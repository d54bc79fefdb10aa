#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tv::test {

// Answers every request on a free loopback port with one status, and keeps what is sent to it.
class RecordingServer {
public:
    RecordingServer();
    ~RecordingServer();

    const std::string& origin() const { return origin_; }
    void answerWith(int status);
    // What a path answers with from now on; the others have empty bodies.
    void serve(const std::string& path, std::string body);
    // The targets, with their queries, of the GETs of a path since the last call for that path.
    std::vector<std::string> takeGets(const std::string& path);
    // The bodies posted to a path since the last call.
    std::vector<std::string> takePosts(const std::string& path);

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::mutex mutex_;
    int status_ = 200;
    std::vector<std::pair<std::string, std::string>> posts_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, std::vector<std::string>> gets_;
    std::thread thread_;
};

} // namespace tv::test
