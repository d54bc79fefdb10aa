#pragma once

namespace tv {

// Hears from the kernel when the machine gains or loses a network address.
class NetworkWatch {
public:
    NetworkWatch();
    ~NetworkWatch();
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;

    // Since the last call. Never waits.
    bool hasChanged();

private:
    int socket_;
};

} // namespace tv
