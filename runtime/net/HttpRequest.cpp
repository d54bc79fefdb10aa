/*
 * Presents a Transfer as an object that sends events. The static functions build the transfer, and
 * the constructor hands the request to the Network, whose poll calls report() while the request
 * runs. `transfer_` is the mark of a running request: it is dropped on cancel and at the end.
 */
#include "runtime/net/HttpRequest.hpp"

#include "runtime/net/Network.hpp"
#include "runtime/net/Transfer.hpp"

namespace tv {

Ref<HttpRequest> HttpRequest::get(const std::string& url, const HttpLimits& limits, Scope& scope) {
    // The headers are looked up with the address as given, because the alias is matched against
    // its origin and not its target.
    return make<HttpRequest>(scope, std::make_unique<Transfer>(network().resolve(url), std::nullopt,
                                                               limits, network().headersFor(url)));
}

Ref<HttpRequest> HttpRequest::postForm(const std::string& url, const FormFields& fields,
                                       const HttpLimits& limits, Scope& scope) {
    return post(url, "application/x-www-form-urlencoded", encodeForm(fields), limits, scope);
}

Ref<HttpRequest> HttpRequest::post(const std::string& url, std::string_view contentType,
                                   std::string_view body, const HttpLimits& limits, Scope& scope) {
    const Transfer::Upload upload{std::string(contentType), body};
    return make<HttpRequest>(scope, std::make_unique<Transfer>(network().resolve(url), upload,
                                                               limits, network().headersFor(url)));
}

HttpRequest::HttpRequest(Scope& scope, std::unique_ptr<Transfer> transfer)
    : EventDispatcher(scope), transfer_(std::move(transfer)) {
    // `transfer_` must be set by now, since start() reads it. Events come only from a later poll,
    // which leaves the caller time to add handlers.
    network().start(*this);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::cancel() {
    transfer_.reset();
}

void HttpRequest::report() {
    status_ = transfer_->status();
    // A poll that brought no new bytes sends no progress. With 250 of 1000 bytes the number is
    // 0.25.
    if (transfer_->failure().empty() && transfer_->body().size() > bytesLoaded_) {
        bytesLoaded_ = transfer_->body().size();
        bytesTotal_ = transfer_->announcedSize();
        Event progress(event::progress);
        if (bytesTotal_ > 0) {
            progress.number = static_cast<double>(bytesLoaded_) / static_cast<double>(bytesTotal_);
        }
        dispatchEvent(progress);
    }
    // Tested again, because a progress handler may have called cancel().
    if (!transfer_ || !transfer_->isOver()) {
        return;
    }
    const bool failed = !transfer_->failure().empty();
    if (!failed) {
        body_ = std::move(transfer_->body());
    }
    Event outcome(failed ? event::failure : event::complete);
    // A body above 1048576 bytes leaves the text unset and is read through body().
    if (failed || body_.size() <= textBytes) {
        outcome.text = failed ? transfer_->failure() : body_;
    }
    // Dropped before the event, so that isRunning() is false in its handlers.
    transfer_.reset();
    dispatchEvent(outcome);
}

} // namespace tv
