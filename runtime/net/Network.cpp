/*
 * Runs all requests from one timer, which start() sets going and poll() stops when none is left.
 * It also maps addresses under the alias's origin to its target, with the key in a header for
 * requests and in the query for a browser.
 */
#include "runtime/net/Network.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/net/Transfer.hpp"

namespace tv {

Network& network() {
    return appScope().attachment<Network>();
}

Network::Network(Scope& scope) : Object(scope), timer_(pollMs, 0, scope) {
    timer_.on(event::timer, this, &Network::poll);
}

Network::~Network() = default;

namespace {

bool isAliased(const Network::Alias& alias, const std::string& url) {
    // The added slashes make the match end at a whole part: the origin "site" matches "site" and
    // "site/x" but not "sites".
    return !alias.origin.empty() && (url + "/").starts_with(alias.origin + "/");
}

} // namespace

std::string Network::resolve(const std::string& url) const {
    return isAliased(alias, url) ? alias.target + url.substr(alias.origin.size()) : url;
}

std::string Network::resolveForBrowser(const std::string& url) const {
    if (!isAliased(alias, url) || alias.key.empty()) {
        return resolve(url);
    }
    const std::string resolved = resolve(url == alias.origin ? url + "/" : url);
    // The key has to stand before the fragment: "page#top" becomes "page?key=K#top", and
    // "page?a=1" becomes "page?a=1&key=K".
    const std::size_t fragment = std::min(resolved.find('#'), resolved.size());
    const char joint = resolved.substr(0, fragment).find('?') == std::string::npos ? '?' : '&';
    return resolved.substr(0, fragment) + joint + "key=" + alias.key + resolved.substr(fragment);
}

std::vector<std::string> Network::headersFor(const std::string& url) const {
    if (!isAliased(alias, url) || alias.key.empty()) {
        return {};
    }
    return {std::string(keyHeader) + ": " + alias.key};
}

void Network::start(HttpRequest& request) {
    Transfer& transfer = *request.transfer_;
    if (offline) {
        // The request is still listed below, so its failure is reported by a poll, like any other.
        transfer.fail("offline");
    }
    if (!transfer.isOver()) {
        if (!pool_) {
            pool_ = std::make_unique<TransferPool>();
        }
        pool_->add(transfer);
    }
    requests_.emplace_back(request);
    timer_.start();
}

void Network::poll() {
    if (pool_) {
        pool_->advance();
        if (!context().platform().isRealTime()) {
            pool_->wait(replyWaitMs);
        }
    }
    // Handlers start and cancel requests.
    for (const Ref<HttpRequest>& request : std::vector(requests_)) {
        // A handler that ran earlier in this loop may have cancelled this request, and report()
        // needs its transfer.
        if (request && request->isRunning()) {
            request->report();
        }
    }
    // Works on the list itself, so requests that handlers have just started stay in it and keep
    // the timer going.
    std::erase_if(requests_, [](const auto& request) { return !request || !request->isRunning(); });
    if (requests_.empty()) {
        timer_.stop();
    }
}

} // namespace tv
