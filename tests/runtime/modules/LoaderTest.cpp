/*
 * Loads a real test module as a shared object, from a path or from bytes, and checks that each
 * load starts afresh and that unloading leaves nothing mapped. Loading and its notices wait for a
 * tick. The module names itself after a counter of its own and leaves listeners and timers behind,
 * which is how these tests notice code or state that has survived.
 */
#include "runtime/modules/Loader.hpp"
#include "runtime/modules/LoadedModule.hpp"
#include "tests/runtime/EngineFixture.hpp"
#include "tests/support/Files.hpp"

#include <dlfcn.h>

namespace tv {
namespace {

struct LoaderTest : test::EngineFixture {
    void SetUp() override {
        loader.addEventListener(event::complete, note("complete"));
        loader.addEventListener(event::failure, note("failure"));
    }

    const std::string probe = test::buildPath("test-modules/loader-probe.so");
    Loader& loader = stage.addChild(make<Loader>());
};

TEST_F(LoaderTest, EveryLoadIsFreshFromAFileOrFromBytes) {
    Loader& second = stage.addChild(make<Loader>());
    for (int visit = 0; visit < 2; ++visit) {
        // The query after the path does not keep the file from being found.
        loader.load(probe + "?123");
        second.load(probe);
        // Asking for a load drops the old content at once; the new one is there after the tick.
        EXPECT_EQ(loader.content(), nullptr);
        tick();
        EXPECT_EQ(loader.content()->name, "visit1");
        // Both are open together and each says 1, so they do not share the module's counter.
        EXPECT_EQ(second.content()->name, "visit1");
        loader.loadBytes(test::contentsOf(probe), "other.so");
        tick();
        EXPECT_EQ(loader.content()->name, "visit1");
        // The scope takes the given file name without its extension.
        EXPECT_EQ(loader.content()->scope().name(), "other");
    }
}

TEST_F(LoaderTest, AModuleMayAskToBeUnloadedAndLeavesNothingRunning) {
    loader.load(probe);
    tick(2);
    stage.on("unload", &loader, &Loader::unload);
    // Drops the "complete" from loading before traces are written to the same string.
    takeHeard();
    engine.onTrace = [&](std::string_view kind, std::string_view) { heard += kind; };
    // The module's handler asks for the unload and then goes on to trace "still", so its code has
    // to stay mapped until the handler has returned.
    stage.dispatchEvent("leave");
    tick(3);
    // A surviving listener, interval or tween would add its own word during the three ticks.
    EXPECT_EQ(heard, "still");
    EXPECT_EQ(LoadedModule::mappedCount(), 0);
    // With RTLD_NOLOAD, dlopen only finds what is already mapped, so null means the file is not.
    EXPECT_EQ(dlopen(probe.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(LoaderTest, ACancelledLoadSaysNothingAndABadModuleOnlyFails) {
    loader.load(probe);
    // Called before the tick, so neither a complete nor a failure may follow.
    loader.unload();
    tick();
    EXPECT_EQ(heard, "");

    loader.load("/no/such/module.so");
    tick();
    const std::string whole = test::contentsOf(probe);
    // Nothing at all, plain text, half a module and one with a later version number. With the
    // missing file that makes five failures, and the loader still works afterwards.
    for (const std::string& bytes :
         {std::string(), std::string(999, 'x'), whole.substr(0, whole.size() / 2),
          test::contentsOf(test::buildPath("test-modules/loader-future.so"))}) {
        loader.loadBytes(bytes, "bad.so");
        tick();
    }
    loader.load(probe);
    tick();
    EXPECT_EQ(heard, "failure failure failure failure failure complete ");
    EXPECT_EQ(LoadedModule::mappedCount(), 1);
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(LoaderTest, ALeakIsStillReportedOnceItsModuleIsClosed) {
    const auto leakAndEnd = [&] {
        loader.load(probe);
        tick();
        stage.dispatchEvent("leak");
        loader.unload();
        tick();
        // Leaks are looked for when the process ends, which here is the child process of the death
        // test.
        std::exit(0);
    };
    // The leaked string object takes 32 bytes, and its short text is held inside it without a
    // second allocation.
    EXPECT_DEATH(leakAndEnd(), "Direct leak of 32 byte");
}
#endif

} // namespace
} // namespace tv
