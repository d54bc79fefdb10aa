#include "backend/GuardedServer.hpp"

#include "runtime/net/Network.hpp"

#include <poll.h>

namespace tv::backend {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t maxHeadBytes = 32 << 10;
// A browser opens connections that it may never use, and each takes up a thread.
constexpr int firstByteMs = 1000;
constexpr int lengthRequired = 411;
constexpr int forbidden = 403;

// Of the connection that this thread is about to handle.
thread_local Clock::time_point acceptedAt;
thread_local bool isOneTooMany = false;

// Connections wait in it, each with its descriptor, so the bound is kept here.
class BoundedPool : public httplib::TaskQueue {
public:
    BoundedPool(int workers, int most) : pool_(workers), most_(most) {}

    void enqueue(std::function<void()> job) override {
        const Clock::time_point now = Clock::now();
        if (count_.fetch_add(1) >= most_) {
            isOneTooMany = true;
            job(); // Which closes the connection at once.
            isOneTooMany = false;
            --count_;
            return;
        }
        pool_.enqueue([this, now, job = std::move(job)] {
            acceptedAt = now;
            job();
            --count_;
        });
    }
    void shutdown() override { pool_.shutdown(); }

private:
    httplib::ThreadPool pool_;
    std::atomic<int> count_ = 0;
    int most_;
};

int msUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long>(left, 0));
}

// Fails once so much has been read, or after the deadline. The library would take lines and headers
// without end, and wait as long for each byte.
class RationedStream : public httplib::Stream {
public:
    RationedStream(httplib::Stream& inner, std::size_t ration, Clock::time_point deadline)
        : inner_(inner), ration_(ration), deadline_(deadline) {}

    ssize_t read(char* bytes, std::size_t size) override {
        // The stream keeps what it has read ahead, so the socket cannot tell whether more is there.
        if (ration_ == 0 || Clock::now() > deadline_) {
            return -1;
        }
        const ssize_t count = inner_.read(bytes, std::min(size, ration_));
        ration_ -= std::max<ssize_t>(count, 0);
        return count;
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        return inner_.write(bytes, size);
    }
    bool is_readable() const override { return inner_.is_readable(); }
    bool is_writable() const override { return inner_.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return inner_.socket(); }

private:
    httplib::Stream& inner_;
    std::size_t ration_;
    Clock::time_point deadline_;
};

// The limit of a body holds only if it says how long it is, and is not packed.
Handled refuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    const bool isPlain =
        !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    const bool hasNoBody = request.method == "GET" || request.method == "HEAD";
    if (isPlain && (hasNoBody || request.has_header("Content-Length"))) {
        return Handled::Unhandled;
    }
    response.status = lengthRequired;
    return Handled::Handled;
}

// A short request could ask for the same file a thousand times over.
void ignoreRanges(httplib::Request& request) {
    request.ranges.clear();
}

bool hasCookie(const httplib::Request& request, std::string_view name, std::string_view value) {
    const std::string wanted = std::string(name) + "=" + std::string(value);
    const std::string cookies = "; " + request.get_header_value("Cookie") + ";";
    return cookies.find("; " + wanted + ";") != std::string::npos;
}

} // namespace

GuardedServer::GuardedServer(std::size_t maxBodyBytes, int workers) {
    set_payload_max_length(maxBodyBytes);
    // So a read goes on past the deadline by at most this much.
    set_read_timeout(1, 0);
    new_task_queue = [workers] { return new BoundedPool(workers, maxConnections); };
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return vet(request, response);
    });
}

void GuardedServer::admitOnly(std::string host, std::string key) {
    host_ = std::move(host);
    key_ = std::move(key);
}

// A web page can reach 127.0.0.1 too, and so can a name that another server leads there.
Handled GuardedServer::vet(const httplib::Request& request, httplib::Response& response) const {
    const std::string header(Network::keyHeader);
    const bool hasKey = request.get_header_value(header.c_str()) == key_ ||
                        hasCookie(request, keyCookie, key_) ||
                        (request.method == "GET" && request.get_param_value("key") == key_);
    if (!key_.empty() &&
        (request.get_header_value("Host") != host_ || request.has_header("Origin") || !hasKey)) {
        response.status = forbidden;
        return Handled::Handled;
    }
    if (!key_.empty() && request.get_param_value("key") == key_) {
        response.set_header("Set-Cookie", std::string(keyCookie) + "=" + key_ +
                                              "; Path=/; HttpOnly; SameSite=Strict");
    }
    return refuseUnboundedBody(request, response);
}

void GuardedServer::hangUp() {
    const std::lock_guard lock(mutex_);
    hungUp_ = true;
    for (const socket_t socket : sockets_) {
        shutdown(socket, SHUT_RDWR);
    }
}

bool GuardedServer::admit(socket_t socket) {
    const std::lock_guard lock(mutex_);
    sockets_.insert(socket);
    return !hungUp_ && !isOneTooMany;
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    pollfd firstByte{socket, POLLIN, 0};
    const bool answered =
        admit(socket) && poll(&firstByte, 1, msUntil(acceptedAt + milliseconds(firstByteMs))) > 0 &&
        httplib::detail::process_client_socket(
            socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
            [this](httplib::Stream& stream) { return answer(stream); });
    const std::lock_guard lock(mutex_);
    sockets_.erase(socket);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}

bool GuardedServer::answer(httplib::Stream& stream) {
    RationedStream rationed(stream, maxHeadBytes + payload_max_length_,
                            acceptedAt + milliseconds(requestMs));
    bool closedByClient = false;
    return process_request(rationed, /*close_connection=*/true, closedByClient, ignoreRanges);
}

} // namespace tv::backend
