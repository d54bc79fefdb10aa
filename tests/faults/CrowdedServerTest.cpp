/*
 * Crowds the bundled server with idle local connections, then checks that a chapter still opens
 * and a store still gets written. The test's own sockets count against the same process limit, so
 * the limit is set to hold them and leave only a small reserve for the server and the game.
 */
#include "hub/PackageClass.hpp"
#include "runtime/net/Network.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "tests/support/Files.hpp"
#include "tools/drive/BuiltChapters.hpp"
#include "tools/drive/Driver.hpp"

#include <arpa/inet.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tv::test {
namespace {

int openDescriptors() {
    // The count includes the descriptor that the iteration itself holds on the folder.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

// Another local program opens connection after connection to the bundled server, and sends nothing.
// The game shares its descriptors with the server, and has a few dozen to spare.
TEST(CrowdedServerTest, IdleConnectionsLeaveTheGameItsDescriptors) {
    TemporaryFolder data;
    Driver driver({.dataFolder = data.path(), .game = {.online = true}});
    const std::string target = network().alias.target;
    const int port = std::stoi(target.substr(target.rfind(':') + 1));

    constexpr int idle = 1100;
    constexpr int spare = 48;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit before = files;
    // With 20 descriptors open, the limit becomes 20 + 1100 + 48 = 1168. The hard limit caps it,
    // since setrlimit refuses a soft limit above the hard one.
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, openDescriptors() + idle + spare);
    setrlimit(RLIMIT_NOFILE, &files);

    std::vector<int> sockets;
    for (int i = 0; i < idle; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        ASSERT_GE(socket, 0) << i;
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        sockets.push_back(socket);
    }
    // The server gets time to meet the crowd before the game asks for descriptors of its own.
    driver.wait(500);
    driver.openChapter(builtChapters().at(0).position);
    EXPECT_EQ(driver.game().hub().clip("waiting_mc").currentLabel(), "playing");
    LocalStore& store = LocalStore::open("crowded");
    store.set("written", true);
    EXPECT_TRUE(store.flush());

    for (const int socket : sockets) {
        close(socket);
    }
    // The limit belongs to the whole process, so later tests in it would inherit the low one.
    setrlimit(RLIMIT_NOFILE, &before);
}

} // namespace
} // namespace tv::test
