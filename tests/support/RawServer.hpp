#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace tv::test {

// Answers every request on a free loopback port with the given bytes, whatever they are.
class RawServer {
public:
    enum class Then { Close, Hang, Flood, Drip };

    RawServer(std::string reply, Then then);
    // Drops the connections that are still open.
    ~RawServer();

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url() const { return origin() + "/"; }
    // Sends more in reply to the latest request. False if there is none, or it has been closed.
    bool say(std::string_view bytes) const;
    // True once either side has closed a connection.
    bool isDone() const { return done_; }

private:
    void acceptAll();
    void serve(int client);

    std::string reply_;
    Then then_;
    int socket_;
    int port_;
    std::atomic<int> latestClient_ = -1;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

} // namespace tv::test
