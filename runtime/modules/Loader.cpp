/*
 * Loads a module in two steps: begin() keeps an opener and starts the timer, and finish() runs the
 * opener in the timer's event. Files and bytes differ only in their opener. unload() is the one
 * way back to the empty state: it precedes each load and follows a failed one.
 */
#include "runtime/modules/Loader.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/modules/LoadedModule.hpp"

namespace tv {

Loader::Loader(Scope& scope) : Sprite(scope), delay_(loadDelayMs, 1, scope) {
    delay_.on(event::timer, this, &Loader::finish);
}

Loader::~Loader() {
    unload();
}

void Loader::load(const std::string& path) {
    // "art/room.so?v=2" becomes "art/room.so". The search starts after the last slash; without a
    // slash, npos + 1 is 0 and it starts at the beginning.
    const std::string file = path.substr(0, path.find('?', path.rfind('/') + 1));
    begin([file] { return LoadedModule::fromFile(file); });
}

void Loader::loadBytes(std::string bytes, const std::string& fileName) {
    begin(
        [bytes = std::move(bytes), fileName] { return LoadedModule::fromBytes(bytes, fileName); });
}

void Loader::begin(Opener opener) {
    unload();
    opener_ = std::move(opener);
    delay_.start();
}

void Loader::unload() {
    delay_.reset();
    opener_ = nullptr;
    content_ = nullptr;
    removeAllChildren();
    if (module_) {
        module_->scope().silence();
        // The callback owns the module from here, so its code stays mapped while its handlers may
        // still be running.
        context().afterEvent([module = std::move(module_)]() mutable { module.reset(); });
    }
}

void Loader::finish() {
    Event failure(event::failure);
    try {
        module_ = std::exchange(opener_, nullptr)();
        content_ = module_->makeRoot();
    } catch (const std::exception& error) {
        failure.text = error.what();
    }
    if (!content_) {
        logWarning("a module could not be loaded: " + failure.text);
        unload();
        dispatchEvent(failure);
        return;
    }
    // Keeps the root alive through its own handlers, which may call unload().
    const Ref<Sprite> root = content_;
    addChild(root);
    MovieClip::runDueScripts();
    Event progress(event::progress);
    progress.number = 1;
    root->dispatchEvent(progress);
    root->dispatchEvent(event::complete);
    // Null if one of those handlers has unloaded the module or begun another load.
    if (content_) {
        dispatchEvent(event::complete);
    }
}

} // namespace tv
