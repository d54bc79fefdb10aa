#pragma once

#include <httplib.h>

namespace tv::backend {

// A server that no client can make use much memory, or wait when it is to stop. It takes one
// request on each connection.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(std::size_t maxBodyBytes);

    // Ends every connection, also those that are still to come.
    void hangUp();

private:
    bool process_and_close_socket(socket_t socket) override;
    // False after hangUp().
    bool admit(socket_t socket);
    bool answer(httplib::Stream& stream);

    std::mutex mutex_;
    std::set<socket_t> sockets_;
    bool hungUp_ = false;
};

} // namespace tv::backend
