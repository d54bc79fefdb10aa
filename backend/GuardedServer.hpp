#pragma once

#include <httplib.h>

namespace tv::backend {

using Handled = httplib::Server::HandlerResponse;

// A server that no client can make use much memory or many descriptors, keep waiting, or wait
// when it is to stop. It takes one request on each connection, and at most `maxConnections` at a
// time: one more is closed at once.
class GuardedServer : public httplib::Server {
public:
    static constexpr int maxConnections = 32;
    // To send the whole request in; a connection gets its first byte within a second.
    static constexpr int requestMs = 3000;
    static constexpr std::string_view keyCookie = "tuvalyn-key";

    GuardedServer(std::size_t maxBodyBytes, int workers);

    // From then on it answers only requests for this host, from no web page, that carry the key:
    // in the header Network::keyHeader, or in the cookie keyCookie. That cookie is given to a page
    // that is asked for with "key=" and the key in its query.
    void admitOnly(std::string host, std::string key);
    // Ends every connection, also those that are still to come.
    void hangUp();

private:
    bool process_and_close_socket(socket_t socket) override;
    // False after hangUp(), and for a connection too many.
    bool admit(socket_t socket);
    bool answer(httplib::Stream& stream);
    Handled vet(const httplib::Request& request, httplib::Response& response) const;

    std::mutex mutex_;
    std::set<socket_t> sockets_;
    bool hungUp_ = false;
    std::string host_;
    std::string key_;
};

} // namespace tv::backend
