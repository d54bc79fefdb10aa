#pragma once

#include "runtime/core/EventDispatcher.hpp"
#include "runtime/net/Url.hpp"

#include <memory>

namespace tv {

class Transfer;

struct HttpLimits {
    // Of the reply's body.
    std::size_t maxBytes = 1 << 20;
    // Real time: for the whole request, and for a wait without a byte.
    int totalMs = 30'000;
    int silenceMs = 15'000;

    static constexpr HttpLimits download() { return {64 << 20, 30 * 60'000, 30'000}; }
};

// One request over http or https. It runs whether or not it is kept, until it ends, is cancelled
// or its scope is cleared. It sends any number of event::progress, then event::complete or
// event::failure, and none of them before the call that started it has returned.
// A status outside 2xx, a body cut short and a broken limit are failures.
//     HttpRequest::get(url)->on(event::complete, this, &Adverts::onReply);
class HttpRequest : public EventDispatcher {
public:
    static Ref<HttpRequest> get(const std::string& url, const HttpLimits& limits = {},
                                Scope& scope = thisScope());
    static Ref<HttpRequest> postForm(const std::string& url, const FormFields& fields,
                                     const HttpLimits& limits = {}, Scope& scope = thisScope());
    static Ref<HttpRequest> post(const std::string& url, std::string_view contentType,
                                 std::string_view body, const HttpLimits& limits = {},
                                 Scope& scope = thisScope());

    HttpRequest(Scope& scope, std::unique_ptr<Transfer> transfer);
    ~HttpRequest() override;

    // No event follows.
    void cancel();
    bool isRunning() const { return transfer_ != nullptr; }

    std::size_t bytesLoaded() const { return bytesLoaded_; }
    // 0 while the server has not said.
    std::size_t bytesTotal() const { return bytesTotal_; }
    // 0 without a reply.
    int status() const { return status_; }
    // Empty unless complete. event::complete carries it too, as its `text`, unless it is larger
    // than textBytes: a download is not copied.
    const std::string& body() const { return body_; }
    std::string takeBody() { return std::move(body_); }
    static constexpr std::size_t textBytes = HttpLimits{}.maxBytes;

private:
    friend class Network;

    void report();

    std::unique_ptr<Transfer> transfer_;
    std::size_t bytesLoaded_ = 0;
    std::size_t bytesTotal_ = 0;
    int status_ = 0;
    std::string body_;
};

} // namespace tv
