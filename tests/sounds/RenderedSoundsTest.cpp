/*
 * Judges the built sounds as a set. Each .abc or .sox source in a folder named sounds stands for
 * an .ogg at the same relative path in the build folder. Each of those is decoded whole and
 * checked for loudness, headroom, a smooth seam if it loops, and for being unlike the others.
 */
#include "runtime/audio/Decoder.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace tv {
namespace {

namespace fs = std::filesystem;

// Going by the sources leaves out what is left in the build folder of sounds since renamed.
std::vector<std::string> soundFiles() {
    std::vector<std::string> files;
    const fs::path root = test::sourcePath("");
    for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
        fs::path path = entry->path().lexically_relative(root);
        // Keeps the walk out of git's data and of any build folder that lies within the source
        // tree.
        if (path.filename() == ".git" || fs::exists(entry->path() / "CMakeCache.txt")) {
            entry.disable_recursion_pending();
        } else if (path.parent_path().filename() == "sounds" &&
                   (path.extension() == ".abc" || path.extension() == ".sox")) {
            files.push_back(path.replace_extension(".ogg"));
        }
    }
    return files;
}

// How far the step from the last sample to the first exceeds the steps on either side of it.
int jumpAtSeam(const std::vector<std::int16_t>& samples) {
    const std::size_t size = samples.size();
    // The two channels alternate, so i - 2 is the previous sample of the same channel. Indices
    // wrap: stepInto(size) goes from samples[size - 2] to samples[0].
    const auto stepInto = [&](std::size_t i) {
        return std::abs(samples[i % size] - samples[(i - 2) % size]);
    };
    int usual = 0;
    for (std::size_t i = 2; i < 400; ++i) {
        // For i = 2 these are the first step wholly after the seam and, at index size - 1, the
        // last one before it. The seam's own steps, size and size + 1, stay out.
        usual = std::max({usual, stepInto(size + i), stepInto(2 * size + 1 - i)});
    }
    return std::max(stepInto(size), stepInto(size + 1)) - 2 * usual;
}

TEST(RenderedSounds, AreAudibleUnclippedWholeAtTheSeamAndAllDifferent) {
    constexpr int fullScale = 32768;
    std::map<std::size_t, std::string> seen;
    for (const std::string& file : soundFiles()) {
        SCOPED_TRACE(file);
        const std::string bytes = test::contentsOf(test::buildPath(file));
        Decoder decoder(bytes);
        if (!decoder.isValid()) {
            ADD_FAILURE() << "it is missing or cannot be decoded";
            continue;
        }
        std::vector<std::int16_t> samples(decoder.frameCount() * 2);
        EXPECT_EQ(decoder.read(samples), samples.size());

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The negation is done in int, so a lowest sample of -32768 gives 32768 without overflow.
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, fullScale / 20) << "it is too quiet";
        EXPECT_LT(peak, fullScale * 6 / 10) << "it leaves no room for other sounds";
        if (decoder.isLoop()) {
            EXPECT_LT(jumpAtSeam(samples), fullScale / 50) << "it clicks at its seam";
        }
        const std::string_view raw(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
        // emplace leaves an earlier entry in place and returns it, so the message can name the
        // twin.
        const auto [first, isNew] = seen.emplace(std::hash<std::string_view>()(raw), file);
        EXPECT_TRUE(isNew) << "it is the same as " << first->second;
    }
    // With no sources found the loop would check nothing and the test would pass.
    EXPECT_FALSE(seen.empty());
}

} // namespace
} // namespace tv
