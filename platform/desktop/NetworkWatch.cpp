#include "platform/desktop/NetworkWatch.hpp"

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tv {

// Where the socket is not to be had, every call on it fails and no change is ever seen.
NetworkWatch::NetworkWatch()
    : socket_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE)) {
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    (void)bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

NetworkWatch::~NetworkWatch() {
    close(socket_);
}

bool NetworkWatch::hasChanged() {
    bool changed = false;
    for (char message[256]; recv(socket_, message, sizeof message, 0) > 0;) {
        changed = true;
    }
    return changed;
}

} // namespace tv
