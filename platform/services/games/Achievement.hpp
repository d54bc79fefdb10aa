#pragma once

#include <string>

namespace tv {
class TextField;
}

namespace tv {

// An achievement as the local game service knows it.
struct Achievement {
    std::string id;
    // In English. The app's text with this key, where there is one, takes its place.
    std::string title;
    std::string titleKey;
    // The picture on its medal.
    std::string emblem;
    bool earned = false;
};

// Shows the title in the language of the app's texts.
void showTitle(TextField& field, const Achievement& achievement);

} // namespace tv
