/*
 * Reads settings from text of "key = value" lines, checks each value against a form and stores it
 * in the field that a table names. The same table later finds the empty hosts and links and points
 * them at a bundled back end. Adding a setting therefore takes a field and a row in the table.
 */
#include "hub/PackageConstants.hpp"

#include "hub/HubFiles.hpp"
#include "runtime/net/Url.hpp"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace tv::hub {
namespace {

// The shape a value must have. The pattern has to match the whole value, and the description
// completes the error text "must be ...".
struct Form {
    const char* pattern;
    const char* description;
    bool isAddress = false;
};

// Accepts an empty value, as link does, which leaves the address to the bundled back end. The read
// method also recognises this object by its address, so rows for hosts must refer to it and not to
// a copy.
constexpr Form host{"[^?#]*", "an http or https address without a query", true};
constexpr Form link{".*", "an http or https address", true};
constexpr Form word{"[A-Za-z0-9._-]+", "a word of letters, digits, dots and dashes"};
// The optional group lets the key be empty; otherwise exactly 64 digits are needed.
constexpr Form publicKey{"([0-9a-f]{64})?", "64 lower-case hexadecimal digits"};
constexpr Form projectNumber{"[0-9]{12}", "12 digits"};
constexpr Form propertyId{"[A-Z]+-[0-9]{8}-[0-9]{2}", "of the form TV-12345678-01"};
constexpr Form usageKey{"[A-Z0-9]{20}", "20 capitals and digits"};
constexpr Form adUnit{"[0-9a-f]{32}", "32 lower-case hexadecimal digits"};
constexpr Form clientId{"[0-9]{12}-[a-z0-9]{32}[a-z0-9.-]+",
                        "12 digits, a dash, 32 lower-case letters and digits, and a suffix"};

// One row of the table: the key in the file, the member it fills and the form it must have.
struct Setting {
    std::string_view key;
    std::string PackageConstants::*field;
    const Form& form;
    // For an address: where the bundled back end answers it.
    const char* bundledPath = "";
};

using P = PackageConstants;
constexpr Setting settings[] = {
    {"backEndHost", &P::backEndHost, host},
    {"downloadHost", &P::downloadHost, host},
    {"siteHost", &P::siteHost, host},
    {"androidPushHost", &P::androidPushHost, host},
    {"applePushHost", &P::applePushHost, host},
    {"analyticsHost", &P::analyticsHost, host},
    {"probeAddress", &P::probeAddress, link, "/ping"},
    {"rateUsLink", &P::RATE_US_LINK, link, "/rate"},
    {"promotionLink", &P::promotionLink, link, "/promotion"},
    {"modulePublicKey", &P::modulePublicKey, publicKey},
    {"platform", &P::PLATFORM, word},
    {"gameId", &P::GAME_ID, word},
    {"gameVersion", &P::_gameVersion, word},
    {"pushAppId", &P::_orvGamePNSId, word},
    {"pushEnvironment", &P::gameAPNSEnvironment, word},
    {"pushSenderId", &P::pushSenderId, projectNumber},
    {"webAnalyticsPropertyId", &P::webAnalyticsPropertyId, propertyId},
    {"usageAnalyticsKey", &P::usageAnalyticsKey, usageKey},
    {"phoneBannerId", &P::phoneBannerId, adUnit},
    {"tabletBannerId", &P::tabletBannerId, adUnit},
    {"phoneInterstitialId", &P::phoneInterstitialId, adUnit},
    {"tabletInterstitialId", &P::tabletInterstitialId, adUnit},
    {"phoneExitBannerId", &P::phoneExitBannerId, adUnit},
    {"tabletExitBannerId", &P::tabletExitBannerId, adUnit},
    {"gameServicesClientId", &P::gameServicesClientId, clientId},
};

// The matcher takes stack for every character.
constexpr std::size_t maxValueLength = 2000;

// Carriage returns count as blanks, so files with Windows line ends read the same. Text of blanks
// alone gives an empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool fits(const std::string& value, const Form& form) {
    // The length is tested first, so an overlong value never reaches the matcher.
    return value.size() <= maxValueLength && std::regex_match(value, std::regex(form.pattern)) &&
           (!form.isAddress || value.empty() || isWebAddress(value));
}

} // namespace

// The built-in text passes the same checks as any other, so a bad default throws as well. A key it
// leaves out stays empty.
PackageConstants PackageConstants::defaults() {
    PackageConstants constants;
    constants.read(builtInFile("data/settings.conf"), "the built-in settings");
    return constants;
}

void PackageConstants::read(std::string_view text, const std::string& source) {
    std::istringstream lines{std::string(text)};
    // Lives for one call only: a key may not appear twice in one text, but a second read may
    // override what defaults() set.
    std::set<std::string> seen;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::size_t equals = line.find('=');
        // Without an equals sign substr takes the whole line, so the error can still quote it.
        const std::string key = trimmed(line.substr(0, equals));
        // A "#" starts a comment only at the beginning of a line; later in a line it belongs to
        // the value.
        if (key.starts_with('#') || trimmed(line).empty()) {
            continue;
        }
        // Always throws, so the code after each check may rely on it. Lines before the bad one
        // have already been stored by then. A message starts like: the built-in settings:7:
        // "platform" must be ...
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(source + ":" + std::to_string(number) + ": \"" +
                                     std::string(key).append("\" ").append(why));
        };
        if (equals == std::string::npos) {
            fail("is not of the form key = value");
        }
        const Setting* setting = std::ranges::find(settings, key, &Setting::key);
        if (setting == std::end(settings)) {
            fail("is not a setting");
        }
        if (!seen.insert(key).second) {
            fail("is set twice");
        }
        // Only the first equals sign divides the line, so a link may have more of them in its
        // query.
        std::string value = trimmed(line.substr(equals + 1));
        if (!fits(value, setting->form)) {
            fail(std::string("must be ") + setting->form.description);
        }
        // Paths are joined on with their own slash, so a host ending in "/api/" is kept as "/api".
        // Only one slash is removed, and links keep theirs.
        if (&setting->form == &host && value.ends_with('/')) {
            value.pop_back();
        }
        this->*setting->field = value;
    }
}

// Tests the same condition that useBundledBackEnd fills by. Other empty settings, such as the
// public key, do not count.
bool PackageConstants::needsBundledBackEnd() const {
    return std::ranges::any_of(settings, [this](const Setting& setting) {
        return setting.form.isAddress && (this->*setting.field).empty();
    });
}

void PackageConstants::useBundledBackEnd(const std::string& origin) {
    for (const Setting& setting : settings) {
        if (setting.form.isAddress && (this->*setting.field).empty()) {
            // Hosts have no bundled path and become the origin itself, while probeAddress becomes
            // the origin followed by "/ping". Addresses that are already set are kept.
            this->*setting.field = origin + setting.bundledPath;
        }
    }
}

std::string PackageConstants::freqURL() const {
    // Relies on the host having no slash at its end, which read ensures.
    return backEndHost + "/games/init?" + encodeForm({{"game_id", GAME_ID}});
}

std::string PackageConstants::MORE_GAMES_LINK() const {
    return siteHost + "/?" +
           encodeForm({{"utm_source", "game"},
                       {"utm_medium", "tuvalyn_android"},
                       {"utm_campaign", "android_more_games"}});
}

} // namespace tv::hub
