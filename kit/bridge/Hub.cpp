#include "kit/bridge/Hub.hpp"

#include "contract/PackageStatics.hpp"
#include "kit/bridge/DummyPackage.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

namespace tv::kit {
namespace {

struct HubLink : Object {
    using Object::Object;

    DummyPackage standIn;
    PackageObject* package = &standIn;
    ChapterText text;
    // Weak, so the link does not keep the root alive; moduleRoot() is null once it is destroyed.
    Weak<Sprite> root;
};

HubLink& link() {
    return thisScope().attachment<HubLink>();
}

} // namespace

PackageObject& Hub::pkgObject() {
    return *link().package;
}

const ChapterText& Hub::chapterTxt() {
    return link().text;
}

void Hub::logUsageEvent(const std::string& name, const EventProperties& props) {
    if (PackageStatics* hub = PackageStatics::find()) {
        hub->logUsageEvent(name, props);
    }
}

void Hub::send(std::string_view type) {
    const Sprite* root = moduleRoot();
    if (root != nullptr && root->stage() != nullptr) {
        root->stage()->dispatchEvent(type);
    }
}

void Hub::send(std::span<const std::string_view> types) {
    for (std::string_view type : types) {
        send(type);
    }
}

void Hub::sendOnClick(DisplayObject& button, std::string_view type) {
    button.off(event::click, &button);
    // The lambda owns a copy of the type, since a string_view may not outlive this call.
    button.on(event::click, &button, [type = std::string(type)] { send(type); });
}

void Hub::setRoot(Sprite& root) {
    link().root = root;
}

Sprite* Hub::moduleRoot() {
    return link().root.get();
}

void Hub::useTexts(const ChapterText& text) {
    link().text = text;
    clipLibrary().setTextSource([](std::string_view key) { return chapterTxt()[key]; });
}

void Hub::usePackage(PackageObject& package) {
    link().package = &package;
}

} // namespace tv::kit
