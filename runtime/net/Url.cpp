/*
 * Builds and checks web addresses, with libcurl doing the escaping and parsing. hostOf is the
 * single test of what counts as a web address: isWebAddress asks whether it found a host, and
 * openUrl refuses whatever fails that.
 */
#include "runtime/net/Url.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/net/Network.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <strings.h>

namespace tv {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

bool beginsWithHost(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && url[scheme.size()] != '/' &&
           strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

} // namespace

std::string urlEncode(std::string_view text) {
    // A length of 0 would make libcurl measure the text with strlen, and a view need not end in a
    // zero byte.
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), size), curl_free);
    return encoded ? encoded.get() : "";
}

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += (form.empty() ? "" : "&") + urlEncode(name) + "=" + urlEncode(value);
    }
    return form;
}

std::string hostOf(std::string_view url) {
    // Browsers take a backslash for a slash, and so might see another host than we do.
    const auto isStray = [](unsigned char c) { return c <= ' ' || c == 127 || c == '\\'; };
    if (std::ranges::any_of(url, isStray) ||
        !(beginsWithHost(url, "http://") || beginsWithHost(url, "https://"))) {
        return {};
    }
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    // The host is only read once the whole address has parsed, so a malformed port or the like
    // also gives an empty result.
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    return CurlText(host, curl_free).get();
}

bool isWebAddress(std::string_view url) {
    return !hostOf(url).empty();
}

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        return false;
    }
    // The trace gets the address as the caller gave it, before resolveForBrowser can add a key.
    context().trace("open", url);
    context().platform().openUrl(network().resolveForBrowser(url));
    return true;
}

} // namespace tv
