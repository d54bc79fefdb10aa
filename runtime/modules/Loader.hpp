#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/time/Timer.hpp"

namespace tv {

class LoadedModule;

// Loads one module and holds its root as a child. Loading ends in a later event. The root is made
// and runs its first frame; then event::progress and event::complete go to the root, and
// event::complete to the loader. Or a line goes to stderr and event::failure to the loader.
class Loader : public Sprite {
public:
    // How long a load takes at least, so that the screen can show something first.
    static constexpr double loadDelayMs = 20;

    explicit Loader(Scope& scope = thisScope());
    ~Loader() override;

    // A "?" and what follows it are no part of the file's name. Every load is a fresh copy.
    void load(const std::string& path);
    // The stem of `fileName` names the module's scope, and so its stores.
    void loadBytes(std::string bytes, const std::string& fileName);
    // Cancels a load, or takes the root off the stage. The module is emptied and closed when the
    // current event is over, so its own handlers may ask for this.
    void unload();

    // Null until the load is complete.
    Sprite* content() const { return content_.get(); }

private:
    using Opener = std::function<std::shared_ptr<LoadedModule>()>;

    void begin(Opener opener);
    void finish();

    Opener opener_;
    Timer delay_;
    std::shared_ptr<LoadedModule> module_;
    Ref<Sprite> content_;
};

} // namespace tv
