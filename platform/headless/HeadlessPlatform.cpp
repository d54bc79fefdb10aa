/*
 * Describes a made-up device by fixed names and the caller's language and screen size, and asks
 * nothing of the real machine.
 */
#include "platform/headless/HeadlessPlatform.hpp"

namespace tv {

HeadlessPlatform::HeadlessPlatform(const std::string& languageTag, int screenWidth,
                                   int screenHeight) {
    device.manufacturer = "Tuvalyn";
    device.model = "Headless";
    device.operatingSystem = "Linux";
    device.setLanguage(languageTag);
    device.screenWidth = screenWidth;
    device.screenHeight = screenHeight;
}

} // namespace tv
