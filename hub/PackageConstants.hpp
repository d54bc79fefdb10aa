#pragma once

#include <string>
#include <string_view>

namespace tv::hub {

// The app's settings. data/settings.conf documents them and holds their defaults.
struct PackageConstants {
    static PackageConstants defaults();

    // Takes the keys that a settings file names. Throws std::runtime_error, naming `source`, the
    // line and the key, for an unknown or repeated key and for a value of the wrong form.
    void read(std::string_view text, const std::string& source);

    // Whether some host or link is empty, and so left to the bundled back end.
    bool needsBundledBackEnd() const;
    // Points the empty hosts and links at `origin`, such as "http://127.0.0.1:40123".
    void useBundledBackEnd(const std::string& origin);

    // The advertising and promotion configuration.
    std::string freqURL() const;
    std::string MORE_GAMES_LINK() const;

    // Hosts end without a slash.
    std::string backEndHost;
    std::string downloadHost;
    std::string siteHost;
    std::string androidPushHost;
    std::string applePushHost;
    std::string analyticsHost;
    std::string probeAddress;
    std::string RATE_US_LINK;
    std::string promotionLink;
    // In hexadecimal; empty stands for the build's own key.
    std::string modulePublicKey;

    std::string PLATFORM;
    std::string GAME_ID;
    std::string _gameVersion;

    std::string _orvGamePNSId;
    std::string gameAPNSEnvironment;
    std::string pushSenderId;

    std::string webAnalyticsPropertyId;
    std::string usageAnalyticsKey;

    std::string phoneBannerId;
    std::string tabletBannerId;
    std::string phoneInterstitialId;
    std::string tabletInterstitialId;
    std::string phoneExitBannerId;
    std::string tabletExitBannerId;

    std::string gameServicesClientId;
};

} // namespace tv::hub
