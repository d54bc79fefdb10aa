#pragma once

#include "runtime/net/ConnectivityMonitor.hpp"

namespace tv::hub {

class PackageClass;

// Whether the app is online. Sends event::complete after every report of its probe.
class Connectivity : public EventDispatcher {
public:
    explicit Connectivity(PackageClass& hub);

    void checkNetConnection() { monitor_.probe(); }
    // False until a probe has said otherwise.
    bool netConnectionAvailable() const { return available_; }
    // For what works only online: offline it shows the no-internet alert and gives false.
    bool requireOnline();

private:
    void announceStatus();

    PackageClass& hub_;
    ConnectivityMonitor monitor_;
    bool available_ = false;
    bool connectionEventTriggered_ = false;
};

} // namespace tv::hub
