/*
 * Runs an HTTP or HTTPS server on a thread of its own for as long as a WebServer lives. The
 * constructor sets the routes, binds a free loopback port, which completes the origin that url()
 * puts before a path, and returns once the server is listening. The destructor stops the listening
 * and then joins the thread.
 */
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
    // Issuer and subject are the same name and the certificate's own key signs it, so no authority
    // vouches for it. The signature covers the fields, so X509_sign must come after they are set.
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
        // Handlers run on the server's threads while a test reads the count, hence the atomic.
        // Only /echo counts.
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
        // Without an address it leads back to itself, so a client that keeps following never
        // arrives.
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
    // The thread returns from listening only after this, so join() must come second.
    server_->stop();
    thread_.join();
}

} // namespace tv::test
