/*
 * Loads probe modules as the hub does and checks that their kit state stays apart, both between
 * two modules and between two visits to one. Each visit waits for the content, asks for a report
 * while there is no package object, and only then hands one over.
 */
#include "KitFixture.hpp"
#include "contract/ChapterModule.hpp"
#include "contract/PackageStatics.hpp"
#include "runtime/modules/LoadedModule.hpp"
#include "runtime/modules/Loader.hpp"
#include "tests/support/Files.hpp"

namespace tv::kit {
namespace {

struct IsolationTest : KitFixture {
    Ref<Loader> visit(const std::string& module, const std::string& text) {
        const Ref<Loader> loader = make<Loader>();
        loader->load(test::buildPath("tests/kit/" + module + ".so"));
        wait(2 * Loader::loadDelayMs);
        Sprite& root = *loader->content();
        EXPECT_EQ(root.text("caption").text(), "built in");
        root.dispatchEvent("report");
        EXPECT_EQ(news(), Lines{}) << "it holds no package object of an earlier visit";

        dynamic_cast<ChapterModule&>(root).setPackageVars(*this, record("<Row B='" + text + "'/>"));
        mainStage().addChild(loader);
        return loader;
    }

    Lines reportOf(const Ref<Loader>& loader) {
        loader->content()->dispatchEvent("report");
        return news();
    }
};

TEST_F(IsolationTest, TwoModulesAndTwoVisitsShareNoKitState) {
    PackageStatics hub;
    context().publish(PackageStatics::publishedName, hub);

    const Ref<Loader> a = visit("probeA", "a");
    a->content()->dispatchEvent("meddle");
    EXPECT_TRUE(hub.isSoundMuted);

    const Ref<Loader> b = visit("probeB", "b");
    // The report sent during the visit was heard by nobody but was counted, so this is the second.
    EXPECT_EQ(reportOf(b), Lines{"b, report 2"});
    EXPECT_EQ(reportOf(a), Lines{"a, report 2, muted, playing, unlocked"});

    a->unload();
    b->unload();
    tick();
    EXPECT_EQ(LoadedModule::mappedCount(), 0);
    // Had the module stayed mapped, its static counter would go on and give report 4.
    EXPECT_EQ(reportOf(visit("probeA", "again")), Lines{"again, report 2, unlocked"})
        << "only the store outlives a visit";
}

} // namespace
} // namespace tv::kit
