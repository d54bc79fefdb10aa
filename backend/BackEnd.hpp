#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace tv::backend {

class GuardedServer;

struct BackEndOptions {
    // Holds pictures/ and mock_games/.
    std::string siteFolder;
    // Where feedback and analytics hits are kept.
    std::string journalFolder;
};

// The web server that is bundled with the game. It listens on a free port of 127.0.0.1 for as long
// as it exists, on threads of its own that share nothing with the game's.
class BackEnd {
public:
    // What it calls itself whatever its port, so that its addresses are the same in every run.
    // Network::alias leads there.
    static constexpr std::string_view origin = "http://tuvalyn.localhost";
    static constexpr std::size_t maxRequestBytes = 64 << 10;
    static constexpr std::size_t maxJournalBytes = 256 << 10;

    // Throws std::runtime_error if it cannot listen.
    explicit BackEnd(const BackEndOptions& options);
    // Waits for no client.
    ~BackEnd();

    int port() const { return port_; }
    // What every request must carry; see GuardedServer::admitOnly.
    const std::string& key() const { return key_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::unique_ptr<GuardedServer> server_;
    int port_ = 0;
    std::string key_;
    std::atomic<bool> ended_ = false;
    std::thread listener_;
};

// The public half of the key pair that this build has signed its downloads with.
std::string builtInModuleKey();

} // namespace tv::backend
