// Draws the pictures that the bundled back end hands out: each of the hub's clips whose id is
// "site.NAME" becomes FOLDER/NAME.png, cut to the crop of its child `picture`.
#include "hub/HubFiles.hpp"
#include "runtime/Engine.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/storage/Files.hpp"

#include <CLI/CLI.hpp>

namespace {

constexpr std::string_view prefix = "site.";
constexpr double pixelsPerUnit = 2;

} // namespace

int main(int argc, char** argv) {
    using namespace tv;
    std::string folder;
    CLI::App app("Draws the pictures that the bundled back end hands out.");
    app.add_option("folder", folder, "Where they go, one PNG a clip")->required();
    CLI11_PARSE(app, argc, argv);

    Platform platform;
    Engine engine(platform, {});
    appScope().resources().add(hubFiles());
    for (const std::string& id : clipLibrary().ids()) {
        if (!id.starts_with(prefix)) {
            continue;
        }
        const Ref<MovieClip> clip = makeClip(id);
        const Image image = drawToImage(*clip, clip->child("picture").crop.value(), pixelsPerUnit);
        const std::string path = folder + "/" + id.substr(prefix.size()) + ".png";
        if (const std::error_code error = writeFileAtomically(path, image.toPng())) {
            logWarning("cannot write " + path + ": " + error.message());
            return 1;
        }
    }
    return engine.faultCount() > 0 ? 1 : 0;
}
