// Draws the pictures that the bundled back end hands out: each of the hub's clips whose id is
// "site.NAME" becomes FOLDER/NAME.png, cut to the crop of its child `picture`.
#include "hub/HubFiles.hpp"
#include "runtime/Engine.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/storage/Files.hpp"

namespace {

constexpr std::string_view prefix = "site.";
constexpr double pixelsPerUnit = 2;

} // namespace

int main(int argc, char** argv) {
    using namespace tv;
    if (argc != 2) {
        logWarning("usage: tuvalyn-pictures FOLDER");
        return 2;
    }
    Platform platform;
    Engine engine(platform, {});
    appScope().resources().add(hubFiles());
    for (const std::string& id : clipLibrary().ids()) {
        if (!id.starts_with(prefix)) {
            continue;
        }
        const Ref<MovieClip> clip = makeClip(id);
        const Image image = drawToImage(*clip, clip->child("picture").crop.value(), pixelsPerUnit);
        const std::string path = argv[1] + ("/" + id.substr(prefix.size()) + ".png");
        if (const std::error_code error = writeFileAtomically(path, image.toPng())) {
            logWarning("cannot write " + path + ": " + error.message());
            return 1;
        }
    }
    return engine.faultCount() > 0 ? 1 : 0;
}
