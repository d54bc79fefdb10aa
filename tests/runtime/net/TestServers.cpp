#include "tests/runtime/net/TestServers.hpp"

#include <httplib.h>

namespace tv::test {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

WebServer::WebServer(bool secure)
    : server_(secure ? makeSelfSignedServer() : std::make_unique<httplib::Server>()) {
    const auto echo = [this](const Request& request, Response& response) {
        ++requestCount_;
        response.set_content(request.method + " " + request.target + " " +
                                 request.get_header_value("Content-Type") + " " + request.body,
                             "text/plain");
    };
    server_->Get("/echo", echo).Post("/echo", echo);
    server_->Get(R"(/status/(\d+))", [](const Request& request, Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("Sorry", "text/plain");
    });
    server_->Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(100ms); });
    server_->Get("/go", [](const Request& request, Response& response) {
        response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go");
    });
    origin_ = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") +
              std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until it runs, it cannot be stopped.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(1ms);
    }
}

WebServer::~WebServer() {
    server_->stop();
    thread_.join();
}

RawServer::RawServer(std::string reply, Then then) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, general, size) != 0 || listen(socket_, 1) != 0 ||
        getsockname(socket_, general, &size) != 0) {
        throw std::runtime_error("no loopback port is to be had");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&RawServer::serve, this, std::move(reply), then);
}

RawServer::~RawServer() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

bool RawServer::say(std::string_view bytes) const {
    return send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

void RawServer::serve(const std::string& reply, Then then) {
    const int client = accept(socket_, nullptr, nullptr);
    const auto hear = [client] {
        char bytes[4096];
        return recv(client, bytes, sizeof bytes, 0) > 0;
    };
    client_ = hear() ? client : -1;
    bool isOpen = say(reply);
    while (isOpen && then != Then::Close) {
        std::this_thread::sleep_for(then == Then::Drip ? 5ms : 0ms);
        isOpen =
            then == Then::Hang ? hear() : say(std::string(then == Then::Drip ? 1 : 65536, 'x'));
    }
    client_ = -1;
    close(client);
    done_ = true;
}

} // namespace tv::test
