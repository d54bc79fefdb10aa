/*
 * Carries HTTP requests through libcurl on the caller's thread. A Transfer sets up one easy handle
 * and gathers the reply's body, while a TransferPool drives the transfers added to it through one
 * multi handle. Bytes arrive in receive, which libcurl calls from within advance, and the outcome
 * passes through finish and fail, where the first one stands. The pool keeps bare pointers, so a
 * transfer takes itself out of its pool when it is destroyed.
 */
#include "runtime/net/Transfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>

namespace tv {
namespace {

using std::chrono::milliseconds;

bool isLoopback(const std::string& host) {
    in_addr address{};
    const bool isNumeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return isNumeric ? ntohl(address.s_addr) >> 24 == 127 : host == "localhost" || host == "[::1]";
}

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

} // namespace

Transfer::Transfer(const std::string& url, const std::optional<Upload>& upload,
                   const HttpLimits& limits, const std::vector<std::string>& headers)
    : limits_(limits), handle_(curl_easy_init()) {
    // A refused option marks the transfer as failed, but the constructor runs on, and later
    // refusals do not replace the first reason.
    const auto set = [this](CURLoption option, auto value) {
        if (curl_easy_setopt(handle_, option, value) != CURLE_OK) {
            fail("the request cannot be set up");
        }
    };
    if (!isWebAddress(url)) {
        fail("not a web address");
    }
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, long{limits.totalMs});
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    set(CURLOPT_BUFFERSIZE, 256L << 10);
    set(CURLOPT_USERAGENT, "Tuvalyn");
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // An idle connection would keep one of the bundled server's threads waiting.
    set(CURLOPT_FORBID_REUSE, 1L);
    // Otherwise giving up on a request would wait for its name to be looked up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy string turns off even a proxy named in the environment, which could not reach
    // this machine's own loopback.
    if (isLoopback(hostOf(url))) {
        set(CURLOPT_PROXY, "");
    }
    for (const std::string& header : headers) {
        headers_ = curl_slist_append(headers_, header.c_str());
    }
    if (upload) {
        headers_ = curl_slist_append(headers_, ("Content-Type: " + upload->contentType).c_str());
    }
    if (headers_ != nullptr) {
        set(CURLOPT_HTTPHEADER, headers_);
    }
    // The size has to be set before the body, since libcurl copies as many bytes as it has been
    // told. Without it the copy would end at the first zero byte.
    if (upload) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->body.size()));
        set(CURLOPT_COPYPOSTFIELDS, std::string(upload->body).c_str());
    }
}

Transfer::~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up, and the header list
    // must outlive the easy handle that points to it.
    if (pool_ != nullptr) {
        pool_->remove(*this);
    }
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

// Returning less than `count` makes libcurl abort the transfer with a write error. That error
// reaches finish later and changes nothing, because over_ is already set: a 404 keeps the reason
// "status 404".
std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    transfer.lastHeard_ = Clock::now();
    if (!isSuccess(transfer.status())) {
        transfer.finish(CURLE_OK); // An error page is of no use.
    } else if (transfer.body_.size() + count > transfer.limits_.maxBytes) {
        // The limit is checked here too, for replies that do not announce their size.
        transfer.finish(CURLE_FILESIZE_EXCEEDED);
    } else {
        // Growing by doubling would hold up to three times a large body for a moment.
        if (transfer.body_.empty()) {
            transfer.body_.reserve(std::min(transfer.announcedSize(), transfer.limits_.maxBytes));
        }
        transfer.body_.append(bytes, count);
    }
    return transfer.over_ ? 0 : count;
}

void Transfer::finish(int result) {
    if (result != CURLE_OK) {
        fail(curl_easy_strerror(static_cast<CURLcode>(result)));
    } else if (!isSuccess(status())) {
        // For libcurl a reply with an error status is still a completed transfer, so the status is
        // judged separately.
        fail("status " + std::to_string(status()));
    }
    over_ = true;
}

void Transfer::fail(std::string reason) {
    if (!std::exchange(over_, true)) {
        failure_ = std::move(reason);
    }
}

int Transfer::status() const {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::size_t Transfer::announcedSize() const {
    curl_off_t size = 0;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // libcurl reports -1 for an unknown length, which becomes 0 here.
    return std::max<curl_off_t>(size, 0);
}

TransferPool::TransferPool() : handle_(curl_multi_init()) {}

TransferPool::~TransferPool() {
    while (!transfers_.empty()) {
        remove(*transfers_.back());
    }
    curl_multi_cleanup(handle_);
}

void TransferPool::add(Transfer& transfer) {
    // On failure pool_ stays null, so the destructor will not try to remove a transfer that never
    // joined.
    if (curl_multi_add_handle(handle_, transfer.handle_) != CURLM_OK) {
        transfer.fail("the request cannot be started");
        return;
    }
    transfer.pool_ = this;
    transfers_.push_back(&transfer);
}

void TransferPool::remove(Transfer& transfer) {
    curl_multi_remove_handle(handle_, transfer.handle_);
    transfer.pool_ = nullptr;
    std::erase(transfers_, &transfer);
}

void TransferPool::advance() {
    int count = 0;
    curl_multi_perform(handle_, &count);
    // Finished transfers stay in the list, and in the multi handle, until remove is called.
    while (const CURLMsg* message = curl_multi_info_read(handle_, &count)) {
        const auto done = std::ranges::find(transfers_, message->easy_handle, &Transfer::handle_);
        if (message->msg == CURLMSG_DONE && done != transfers_.end()) {
            (*done)->finish(message->data.result);
        }
    }
    const auto now = Transfer::Clock::now();
    // Silence is counted from construction until the first bytes arrive. A transfer that is
    // already over passes through finish unharmed, as fail ignores it.
    for (Transfer* transfer : transfers_) {
        if (now - transfer->lastHeard_ > milliseconds(transfer->limits_.silenceMs)) {
            transfer->finish(CURLE_OPERATION_TIMEDOUT);
        }
    }
}

void TransferPool::wait(int ms) {
    const auto deadline = Transfer::Clock::now() + milliseconds(ms);
    const auto isAwaited = [](const Transfer* transfer) {
        return !transfer->over_ && transfer->worthWaitingFor_;
    };
    // Each round sleeps for at most 10 ms, so the deadline is overrun only slightly.
    while (std::ranges::any_of(transfers_, isAwaited) && Transfer::Clock::now() < deadline) {
        curl_multi_poll(handle_, nullptr, 0, 10, nullptr);
        advance();
    }
    for (Transfer* transfer : transfers_) {
        transfer->worthWaitingFor_ = false;
    }
}

} // namespace tv
