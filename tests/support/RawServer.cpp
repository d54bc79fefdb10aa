/*
 * Plays a web server with plain sockets. One thread accepts connections and gives each a thread of
 * its own, which waits for the client's first bytes, sends the reply and then goes on as then_
 * says. The destructor ends the accepting, after which acceptAll() shuts, joins and closes the
 * clients.
 */
#include "tests/support/RawServer.hpp"

#include <map>
#include <netinet/in.h>
#include <stdexcept>
#include <unistd.h>

namespace tv::test {
namespace {

using namespace std::chrono_literals;

bool sendTo(int client, std::string_view bytes) {
    // Without MSG_NOSIGNAL, sending to a closed connection could raise SIGPIPE and end the test
    // process.
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

} // namespace

RawServer::RawServer(std::string reply, Then then)
    : reply_(std::move(reply)), then_(then), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, general, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, general, &size) != 0) {
        throw std::runtime_error("no loopback port is to be had");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&RawServer::acceptAll, this);
}

RawServer::~RawServer() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

bool RawServer::say(std::string_view bytes) const {
    return sendTo(latestClient_, bytes);
}

void RawServer::acceptAll() {
    std::map<int, std::thread> clients;
    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
        // Client sockets are closed only after this loop, so no number can return while its thread
        // is still in the map.
        clients[client] = std::thread(&RawServer::serve, this, client);
    }
    for (auto& [client, thread] : clients) {
        shutdown(client, SHUT_RDWR);
        thread.join();
        close(client);
    }
}

void RawServer::serve(int client) {
    const auto hear = [client] {
        char bytes[4096];
        return recv(client, bytes, sizeof bytes, 0) > 0;
    };
    const std::string more(then_ == Then::Drip ? 1 : 65536, 'x');
    bool isOpen = hear() && sendTo(client, reply_);
    // Set after the reply has gone out, so that say() cannot get ahead of it.
    latestClient_ = client;
    while (isOpen && then_ != Then::Close) {
        std::this_thread::sleep_for(then_ == Then::Drip ? 5ms : 0ms);
        isOpen = then_ == Then::Hang ? hear() : sendTo(client, more);
    }
    shutdown(client, SHUT_WR);
    done_ = true;
}

} // namespace tv::test
