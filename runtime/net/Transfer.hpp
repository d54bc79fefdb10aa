#pragma once

#include "runtime/net/HttpRequest.hpp"

#include <chrono>
#include <optional>

struct curl_slist;

namespace tv {

class TransferPool;

// The bytes of one request on their way. Transfer and TransferPool are all that speaks to libcurl
// about them.
class Transfer {
public:
    struct Upload {
        std::string contentType;
        std::string_view body;
    };

    // `headers` are whole lines, without the line's end.
    Transfer(const std::string& url, const std::optional<Upload>& upload, const HttpLimits& limits,
             const std::vector<std::string>& headers = {});
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Only the first reason counts.
    void fail(std::string reason);

    bool isOver() const { return over_; }
    // Empty, unless it has failed.
    const std::string& failure() const { return failure_; }
    int status() const;
    std::size_t announcedSize() const;
    std::string& body() { return body_; }

private:
    friend class TransferPool;

    using Clock = std::chrono::steady_clock;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);
    void finish(int result);

    HttpLimits limits_;
    void* handle_;
    curl_slist* headers_ = nullptr;
    TransferPool* pool_ = nullptr;
    Clock::time_point lastHeard_ = Clock::now();
    bool over_ = false;
    bool worthWaitingFor_ = true;
    std::string failure_;
    std::string body_;
};

// Moves transfers along, on the app's own thread.
class TransferPool {
public:
    TransferPool();
    ~TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;

    void add(Transfer& transfer);
    void remove(Transfer& transfer);

    // Does what can be done at once.
    void advance();
    // Blocks until all are over, or for `ms`. None is waited for twice.
    void wait(int ms);

private:
    void* handle_;
    std::vector<Transfer*> transfers_;
};

} // namespace tv
