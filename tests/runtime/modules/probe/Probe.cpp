// A module that leaves as much behind as it can.
#include "runtime/Runtime.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/modules/Module.hpp"

namespace {

using namespace tv;

// Begins at 0 in each fresh copy of the module, so a name other than "visit1" would mean that an
// older copy was used again.
int visits = 0;
Ref<Sprite> keptForEver;

struct Probe : Sprite {
    Probe() {
        name = "visit" + std::to_string(++visits);
        keptForEver = this;
        // The lambda owns the object that owns the listener, a cycle that reference counting alone
        // cannot free.
        mainStage().on(event::enterFrame, this,
                       [self = Ref<Sprite>(this)] { context().trace("tick", ""); });
        mainStage().on("leave", this, [this] {
            // May set off the unloading of this very module, while the next line still needs its
            // code and its name.
            mainStage().dispatchEvent("unload");
            context().trace("still", name);
        });
        mainStage().on("leak", this, [] { context().trace("leak", *new std::string("lost")); });
        setInterval(10, this, [] { context().trace("interval", ""); });
        // The tween is on the stage, which outlives the module, but calls back into the module's
        // code.
        tween(mainStage(), 99).rotation(1).onUpdate(this, [] { context().trace("tween", ""); });
    }
};

} // namespace

#ifdef FROM_THE_FUTURE
extern "C" [[gnu::visibility("default")]] const ModuleEntry* tuvalyn_module() {
    // One version ahead, so the loader has to turn it away.
    static const ModuleEntry entry{moduleVersion + 1};
    return &entry;
}
#else
TUVALYN_MODULE(Probe)
#endif
