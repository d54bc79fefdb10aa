#include "hub/host/DownloadedModules.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "runtime/modules/Module.hpp"
#include "runtime/modules/Signature.hpp"
#include "runtime/storage/PrivateFiles.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

namespace tv::hub {
namespace {

using Clock = std::chrono::steady_clock;

struct Window : Platform {
    bool isRealTime() const override { return true; }
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Of the process, since the last reset.
std::size_t peakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stoul(line.substr(6)) << 10;
        }
    }
    return 0;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A window's frames go on while a large download is checked and synced, and its body is not
// copied on the way; and while it is read and checked again to be opened.
TEST(DownloadedModulesTest, ALargeDownloadIsCheckedWrittenAndReadBesideTheFrames) {
    TemporaryFolder data;
    Window window;
    Context context(window, {.dataFolder = data.path()});
    Object owner;
    const signature::KeyPair keys = signature::makeKeyPair();
    constexpr std::size_t size = 60 << 20;
    std::string file =
        signature::sign(std::string(size, 'm'), "charmquill.so", moduleVersion, keys.privateKey);
    const ChapterRecord record(Value::record({{"path", "charmquill.so"}}));

    resetPeak();
    const std::size_t before = peakBytes();
    const Clock::time_point start = Clock::now();
    std::optional<bool> saved;
    DownloadedModules(keys.publicKey).save(record, std::move(file), &owner, [&](bool isSaved) {
        saved = isSaved;
    });
    double longestMs = msSince(start);
    while (!saved) {
        const Clock::time_point frame = Clock::now();
        context.advance(10);
        longestMs = std::max(longestMs, msSince(frame));
    }
    // The kernel's counts of a process's pages lag a little behind its threads, so the peak that
    // it reports may even fall short of the one read before.
    const std::size_t after = peakBytes();
    const double peakMiB = static_cast<double>(after > before ? after - before : 0) / (1 << 20);
    std::cout << "a 60 MiB download: longest event " << longestMs << " ms, saved after "
              << msSince(start) << " ms, peak " << peakMiB << " MiB above the body\n";
    EXPECT_TRUE(*saved);
    EXPECT_LT(longestMs, 42);
    EXPECT_LT(peakMiB, 48) << "one copy would be 60, and a sanitizer's own share is below 40";
    EXPECT_EQ(privateFiles::read("charmquill.so").value().size(), size + 64);

    // Opening it reads and checks it again, beside the frames too.
    const Clock::time_point opening = Clock::now();
    std::optional<std::optional<std::string>> read;
    DownloadedModules(keys.publicKey).read(record, &owner, [&](std::optional<std::string> module) {
        read = std::move(module);
    });
    longestMs = msSince(opening);
    while (!read) {
        const Clock::time_point frame = Clock::now();
        context.advance(10);
        longestMs = std::max(longestMs, msSince(frame));
    }
    std::cout << "opening it: longest event " << longestMs << " ms, checked after "
              << msSince(opening) << " ms\n";
    EXPECT_LT(longestMs, 42);
    ASSERT_TRUE(read->has_value());
    EXPECT_EQ(read->value().size(), size);

    // A module that another key signed is nothing.
    const std::string forged = signature::sign(std::string(1000, 'f'), "charmquill.so",
                                               moduleVersion, signature::makeKeyPair().privateKey);
    ASSERT_TRUE(privateFiles::write("charmquill.so", forged));
    read.reset();
    DownloadedModules(keys.publicKey).read(record, &owner, [&](std::optional<std::string> module) {
        read = std::move(module);
    });
    while (!read) {
        context.advance(10);
    }
    EXPECT_FALSE(read->has_value());
}

} // namespace
} // namespace tv::hub
