#include "backend/GuardedServer.hpp"

#include <poll.h>

namespace tv::backend {
namespace {

using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t maxHeadBytes = 32 << 10;
// A browser opens connections that it may never use, and each takes up a thread.
constexpr int firstByteMs = 1000;
constexpr int lengthRequired = 411;

// Fails once so much has been read. The library would take lines and headers without end.
class RationedStream : public httplib::Stream {
public:
    RationedStream(httplib::Stream& inner, std::size_t ration) : inner_(inner), ration_(ration) {}

    ssize_t read(char* bytes, std::size_t size) override {
        const ssize_t count = ration_ > 0 ? inner_.read(bytes, std::min(size, ration_)) : -1;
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

} // namespace

GuardedServer::GuardedServer(std::size_t maxBodyBytes) {
    set_payload_max_length(maxBodyBytes);
    set_pre_routing_handler(refuseUnboundedBody);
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
    return !hungUp_;
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    pollfd firstByte{socket, POLLIN, 0};
    const bool answered =
        admit(socket) && poll(&firstByte, 1, firstByteMs) != 0 &&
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
    RationedStream rationed(stream, maxHeadBytes + payload_max_length_);
    bool closedByClient = false;
    return process_request(rationed, /*close_connection=*/true, closedByClient, ignoreRanges);
}

} // namespace tv::backend
