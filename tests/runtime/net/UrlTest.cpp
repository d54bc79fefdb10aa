/*
 * Checks which addresses are handed to the player's browser, and where the alias's key is added.
 * The first test records what reaches the platform and the trace, and the second compares
 * rewritten addresses and request headers with a table. Neither needs a server or a real browser.
 */
#include "runtime/net/Url.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/net/Network.hpp"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(Url, OnlyWebAddressesAreOpened) {
    struct Browser : Platform {
        void openUrl(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    } browser;
    Context context{browser, {}};
    std::vector<std::string> traced;
    context.onTrace = [&](auto, std::string_view url) { traced.emplace_back(url); };

    for (const std::string url :
         {"", "example.org", "file:///etc/passwd", "javascript:alert(1)", "ftp://a/", "--help",
          "http://", "http:///path", "http://?q", " http://a/", "http://a/\nb", "http://a/ b",
          "http://a\\@b/", "http://a:port/"}) {
        // One recorder serves both loops, so a refused address that still reached the browser
        // would also break the comparison of opened with good below.
        EXPECT_FALSE(openUrl(url)) << url;
    }
    const std::vector<std::string> good{"http://127.0.0.1:81/rate?a=1&b=%20#c",
                                        "HTTPS://example.org", "http://[::1]/"};
    for (const std::string& url : good) {
        openUrl(url);
    }
    EXPECT_EQ(browser.opened, good);
    EXPECT_EQ(traced, good);
}

TEST(Url, TheAliasKeyGoesOnlyWhereTheAliasLeads) {
    Platform platform;
    Context context{platform, {}};
    network().alias = {"http://game.localhost", "http://127.0.0.1:81", "k3y"};
    const std::pair<const char*, const char*> addresses[] = {
        {"http://game.localhost", "http://127.0.0.1:81/?key=k3y"},
        {"http://game.localhost/rate?a=1#top", "http://127.0.0.1:81/rate?a=1&key=k3y#top"},
        {"http://game.localhost.example/", "http://game.localhost.example/"},
        {"http://example.org/?x", "http://example.org/?x"}};
    // The key joins an existing query with & and stands before the fragment. The third host merely
    // begins with the aliased one, so it must stay as it is.
    for (const auto& [url, opened] : addresses) {
        EXPECT_EQ(network().resolveForBrowser(url), opened);
        // An address that is left unchanged must get no header with the key either.
        EXPECT_EQ(network().headersFor(url).size(), std::string_view(url) == opened ? 0u : 1u);
    }
    EXPECT_EQ(network().headersFor("http://game.localhost/ping").at(0), "Tuvalyn-Key: k3y");
}

} // namespace
} // namespace tv
