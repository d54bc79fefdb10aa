/*
 * Downloads signed chapter modules through the popup and checks what is saved, marked as
 * downloaded and loaded. The file comes from the fixture's server, or from a raw server whose
 * reply can stall or break off, and the hub is given the public half of a key pair made for the
 * test. A module that runs shows by the probe's trace lines, a refused file by an alert. Settings
 * are put in place before the launch that is to use them.
 */
#include "runtime/modules/Module.hpp"
#include "runtime/modules/Signature.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/PrivateFiles.hpp"
#include "tests/hub/HubFixture.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/RawServer.hpp"

#include <filesystem>

namespace tv::hub {
namespace {

using test::RawServer;
using testing::ElementsAre;
using testing::IsEmpty;

struct DownloadTest : test::HubFixture {
    static constexpr int charmquill = 18;
    static constexpr const char* fileName = "charmquill.so";
    static constexpr const char* path = "/mock_games/charmquill.so";

    // Downloads come from a server of the test's, and are signed with `keys`.
    void useOwnServer() {
        goOnline();
        setSetting("modulePublicKey", keys.publicKey);
        server->serve(path, genuine);
    }

    Driver& launchToPageOf(int position) {
        launchToGrid();
        // Six tiles to a page: position 18 takes 3 taps to the right, 16 takes 2.
        for (int page = 0; page < position / 6; ++page) {
            driver->tap("right_btn");
        }
        return *driver;
    }

    // Begins a download whose server sends `reply` and then falls silent.
    Driver& beginStalled(int position, const std::string& reply) {
        useOwnServer();
        setSetting("downloadHost", raw.emplace(reply, RawServer::Then::Hang).url());
        launchToPageOf(position);
        network().replyWaitMs = 0;
        driver->tap("name_" + std::to_string(position));
        return *driver;
    }

    // For what depends on another thread: lets real time pass as well.
    bool eventually(const std::function<bool()>& condition) {
        return driver->waitFor([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return condition();
        });
    }

    // What a refused download must leave: the alert, no module mapped, no file and no mark,
    // neither in memory nor in the store. Answers the alert and clears the events at the end, so
    // that a loop can call it again.
    void expectFailure() {
        driver->wait(200);
        EXPECT_TRUE(driver->saw("alert |" + hub().texts.packageText()["BJ"]));
        EXPECT_FALSE(driver->saw("mapped probe"));
        EXPECT_FALSE(driver->saw("analytics Complete - YD|Tap|"));
        EXPECT_FALSE(driver->sees("downloadPopup") || driver->platform().isKeptAwake);
        // Not exists(), because one test puts a folder at this path and it is still there now.
        EXPECT_FALSE(std::filesystem::is_regular_file(privateFiles::pathOf(fileName)));
        EXPECT_FALSE(hub().store.at(charmquill)->downloaded());
        EXPECT_FALSE(stored("LevelData")["chapterData"][charmquill]["downloaded"].asBool());
        driver->answer(1);
        driver->forgetEvents();
    }

    // The signed entries differ from the genuine file in one respect each, so that bytes, key,
    // name and version are tried alone. The empty last one is an empty reply or, in the test of
    // changed files, a deleted file.
    std::vector<std::pair<const char*, std::string>> forgeries() const {
        std::string flipped = genuine;
        // Counted by the module's own length, since the signed file is longer by its signature.
        flipped[module.size() - 1] ^= 1; // It would still load.
        return {{"a flipped byte", flipped},
                {"another key", signature::sign(module, fileName, moduleVersion,
                                                signature::makeKeyPair().privateKey)},
                {"another name",
                 signature::sign(module, "petalpost.so", moduleVersion, keys.privateKey)},
                {"an older version",
                 signature::sign(module, fileName, moduleVersion - 1, keys.privateKey)},
                {"no signature", module},
                {"nothing", ""}};
    }

    // Members are initialised in the order they are declared, and the signed file is made from the
    // keys and the module, so it has to come after both.
    const signature::KeyPair keys = signature::makeKeyPair();
    const std::string module = test::contentsOf(test::buildPath("tests/hub/hub-probe.so"));
    const std::string genuine = signature::sign(module, fileName, moduleVersion, keys.privateKey);
    std::optional<RawServer> raw;
};

TEST_F(DownloadTest, TheBundledBackEndHandsOutAllSixAndTheyOpenAgainOffline) {
    goOnlineWithBundledBackEnd();
    const std::pair<std::string, std::string> chapters[] = {
        {"VZ", "Blushberry"}, {"DZL", "Moonmingle"}, {"QN", "Twirlatte"},
        {"YD", "Charmquill"}, {"WJ", "Petalpost"},   {"XK", "Swoonsail"}};
    int position = 15;
    for (const auto& [code, title] : chapters) {
        launchToGrid().openChapter(position++); // On another port each time.
        EXPECT_THAT(driver->take("analytics"),
                    ElementsAre("Popup - " + code + "|Tap|", "Complete - " + code + "|Tap|",
                                "Open " + title + "|Tap|"));
        EXPECT_FALSE(driver->platform().isKeptAwake);
    }
    // With the network off, the missing Popup and Complete lines show that the saved file was
    // opened.
    options.game.online = false;
    launchToGrid().openChapter(charmquill);
    EXPECT_THAT(driver->take("analytics"), ElementsAre("Open Charmquill|Tap|"));
}

TEST_F(DownloadTest, AForgedDownloadIsNeitherSavedNorRun) {
    useOwnServer();
    Driver& d = launchToPageOf(charmquill);
    for (const auto& [why, file] : forgeries()) {
        SCOPED_TRACE(why);
        server->serve(path, file);
        d.tap("name_18");
        expectFailure();
    }
    server->serve(path, genuine);
    d.openChapter(charmquill);
    EXPECT_TRUE(d.saw("mapped probe"));
    EXPECT_THAT(server->takeGets(path), testing::Each(testing::MatchesRegex(".*so\\?[0-9]+")));
}

TEST_F(DownloadTest, AFileThatHasChangedOrGoneSinceIsNotRunButDownloadedAgain) {
    useOwnServer();
    Driver& d = launchToPageOf(charmquill);
    for (const auto& [why, file] : forgeries()) {
        SCOPED_TRACE(why);
        // From the second round on, the Complete line appears only if the failure before has
        // cleared the mark, as a file still marked is opened without a download.
        d.openChapter(charmquill);
        EXPECT_TRUE(d.saw("analytics Complete - YD|Tap|"));
        d.leaveChapter();
        // Writes the mark out first, so that the false that expectFailure() reads from the store
        // comes from the failure and is no leftover from before the download.
        hub().store.flush();
        d.forgetEvents();
        file.empty() ? privateFiles::remove(fileName) : privateFiles::write(fileName, file);
        d.tap("name_18");
        expectFailure();
    }
}

TEST_F(DownloadTest, TheBytesThatWereCheckedAreTheBytesThatAreLoaded) {
    useOwnServer();
    Driver& d = launchToGrid();
    d.openChapter(charmquill);
    d.leaveChapter();
    d.tap("name_18");
    // The file is read and checked beside the frames, and the result is taken at the first look;
    // what is swapped in after that must not be what runs.
    d.wait(15);
    privateFiles::write(fileName, "swapped after the check");
    EXPECT_NO_THROW(d.until("probe", 100));
}

TEST_F(DownloadTest, AGenuineModuleThatDoesNotLoadIsDownloadedAgain) {
    useOwnServer();
    // The signature is good here, so the refusal comes from loading alone, and shows as
    // failure_txt.
    server->serve(path,
                  signature::sign("for another machine", fileName, moduleVersion, keys.privateKey));
    Driver& d = launchToPageOf(charmquill);
    d.tap("name_18");
    d.until("failure_txt", 500);
    d.leaveChapter();
    server->serve(path, genuine);
    d.openChapter(charmquill);
    EXPECT_TRUE(d.sees("probe"));
}

TEST_F(DownloadTest, AnErrorPageAFailedWriteAndACutBodyAreFailures) {
    useOwnServer();
    Driver& d = launchToPageOf(charmquill);
    server->answerWith(404);
    d.tap("name_18");
    expectFailure();

    server->answerWith(200);
    // A folder with something in it cannot be replaced by a file, so the write fails.
    std::filesystem::create_directories(privateFiles::pathOf(fileName) + "/in the way");
    d.tap("name_18");
    expectFailure();
    std::filesystem::remove_all(privateFiles::pathOf(fileName));

    // Announces one byte more than it sends: the signed file arrives whole and would pass the
    // check, but the body counts as cut short.
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(genuine.size() + 1) + "\r\n\r\n";
    setSetting("downloadHost", raw.emplace(head + genuine, RawServer::Then::Close).url());
    launchToPageOf(charmquill).tap("name_18");
    expectFailure();
}

TEST_F(DownloadTest, TheBarClimbsAsFarAsTheDownloadAllowsAndCancellingAsksFirst) {
    // The bar has 75 frames for the waiting and 25 for the bytes: 4 of 10 give 75 + 25 * 0.4 = 85.
    Driver& d = beginStalled(16, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1234");
    EXPECT_EQ(hub().text("downloadPopup.txt").text(), "0.00%");
    d.wait(30 * 36);
    EXPECT_THAT(d.textOf("downloadPopup.txt"), testing::MatchesRegex("37\\.[1-9][0-9]%"));
    EXPECT_EQ(d.textOf("downloadPopup.t_1"), hub().texts.packageText()["BC"]);
    EXPECT_TRUE(eventually([&] { return d.clip("pre_mc").currentFrame() == 85; }));
    d.wait(1000);
    EXPECT_EQ(d.clip("pre_mc").currentFrame(), 85);

    // The button and Back both ask, and cont_btn and a second Back both return to the download,
    // which goes on meanwhile.
    d.tap("cancel_btn");
    d.tap("cont_btn");
    d.key(Key::Back);
    d.key(Key::Back);
    EXPECT_FALSE(d.sees("c_mc") || raw->isDone());
    EXPECT_TRUE(d.platform().isKeptAwake);
    d.key(Key::Back);
    // The rest of a double click on its left end lands on no tile.
    const Rect stop = d.object("c_btn").stageBounds();
    d.doubleTap(Point{stop.x + 30, stop.y + stop.height / 2});
    EXPECT_TRUE(eventually([&] { return raw->isDone(); }));
    EXPECT_THAT(d.events(),
                ElementsAre("analytics Popup - DZL|Tap|", "analytics Abort - DZL|Tap|"));
    EXPECT_FALSE(d.sees("downloadPopup") || d.platform().isKeptAwake);
    EXPECT_FALSE(hub().store.at(16)->downloaded());
    EXPECT_EQ(hub().screen(), Screen::Grid);
}

TEST_F(DownloadTest, TheBarWaitsAt75AndThenFollowsWhatArrivesIfTheSizeIsKnown) {
    const std::pair<std::string, std::string> cases[] = {{"Content-Length: 3\r\n", "91.67%"},
                                                         {"", "75.00%"}};
    for (const auto& [length, percent] : cases) {
        // The old hub goes before beginStalled() replaces the raw server that its download still
        // hangs on.
        driver.reset();
        Driver& d = beginStalled(charmquill, "");
        d.wait(5000);
        EXPECT_EQ(d.clip("pre_mc").currentFrame(), 75);
        EXPECT_TRUE(
            eventually([&] { return raw->say("HTTP/1.1 200 OK\r\n" + length + "\r\n12"); }));
        // 2 of 3 bytes give 75 + 25 * 2 / 3 = 91.67; without a length there is no share to work
        // out, and it stays at 75.
        EXPECT_TRUE(eventually([&] { return d.textOf("downloadPopup.txt") == percent; }));
        EXPECT_EQ(d.clip("pre_mc").currentFrame(), std::stoi(percent));
    }
}

TEST_F(DownloadTest, WithoutTheTextsATapDoesNothing) {
    useOwnServer();
    std::filesystem::remove(folder.path() + "/localization/lang_en.xml");
    launchToPageOf(charmquill).tap("name_18");
    driver->wait(200);
    EXPECT_THAT(driver->events(), IsEmpty());
}

} // namespace
} // namespace tv::hub
