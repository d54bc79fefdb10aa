/*
 * Runs a BackEnd inside the test process on a temporary folder and talks to it over loopback, with
 * httplib for ordinary requests and raw sockets for clients that stall. The fixture starts a fresh
 * server for a test, and its client sends the server's key by default, so a refusal comes from
 * whatever that test changes. What the server has kept is judged by reading its journals back from
 * the folder. Because both ends share one process, descriptor counts and limits cover the client's
 * sockets as well as the server's.
 */
#include "backend/BackEnd.hpp"
#include "backend/GuardedServer.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "runtime/storage/Value.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <sys/resource.h>
#include <thread>

namespace tv::backend {
namespace {

using namespace std::chrono_literals;

// The order of the members matters: the folder must exist before the server that writes into it,
// and the server must be up before the client asks for its address and key. Destruction runs the
// other way round, so the server stops before its folder goes.
struct BackEndTest : testing::Test {
    std::string journal(const std::string& name) const {
        return test::contentsOf(folder.path() + "/backend/" + name);
    }
    int post(const std::string& path, const std::string& body,
             const char* type = "application/json") {
        // No reply at all becomes status 0, which equals no HTTP status, so a dropped connection
        // fails a comparison instead of dereferencing an empty result.
        const httplib::Result result = client.Post(path, body, type);
        return result ? result->status : 0;
    }

    TemporaryFolder folder;
    // It is an optional so that a test can stop the server in mid-test with reset().
    std::optional<BackEnd> backEnd{
        std::in_place,
        BackEndOptions{test::buildPath("share/tuvalyn/site"), folder.path() + "/backend"}};
    httplib::Client client = keyed(backEnd->address());

    httplib::Client keyed(const std::string& address) const {
        httplib::Client keyedClient(address);
        keyedClient.set_default_headers({{"Tuvalyn-Key", backEnd->key()}});
        return keyedClient;
    }

    // A connection that has sent what is given, and waits.
    int connection(std::string_view sent = "") const {
        // The caller owns the descriptor and must close it. The kernel completes a connect as soon
        // as the connection is queued, so success does not mean that the server has accepted it.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(backEnd->port()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(send(socket, sent.data(), sent.size(), 0), std::ssize(sent));
        return socket;
    }
};

// The iterator's own descriptor is counted too, but it is in both of two counts and drops out of
// their difference.
int openDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

TEST_F(BackEndTest, EveryAddressThatItHandsOutLeadsSomewhere) {
    // The starting points of a crawl. A path enters the waiting list only when it is new to this
    // set, so pages that link to one another do not keep the loop going.
    std::set<std::string> seen{"/ping",
                               "/games/init?game_id=dzl_android",
                               "/rate",
                               "/promotion",
                               "/?utm_source=game",
                               "/android_devices/add?&registration_id=a",
                               "/apns/devices/register/?task=register",
                               "/adverts?turn=-x"};
    std::vector<std::string> waiting(seen.begin(), seen.end());
    const std::regex link(R"x((?:"http://tuvalyn\.localhost|src="|href=")(/[^"]*)")x");
    int pictures = 0;
    while (!waiting.empty()) {
        const std::string path = waiting.back();
        waiting.pop_back();
        const httplib::Result reply = client.Get(path);
        ASSERT_TRUE(reply && reply->status == 200) << path;
        // These are the first bytes of a PNG file. A picture is counted and not searched for
        // links.
        if (reply->body.starts_with("\x89PNG")) {
            ++pictures;
            continue;
        }
        const std::string& text = reply->body;
        for (std::sregex_iterator at(text.begin(), text.end(), link), end; at != end; ++at) {
            if (seen.insert((*at)[1]).second) {
                waiting.push_back((*at)[1]);
            }
        }
    }
    EXPECT_EQ(pictures, 8);
}

TEST_F(BackEndTest, ServesNothingButItsOwnFilesAndOnlyToThisAddress) {
    // Paths must go out exactly as written. With encoding on, the client could rewrite the percent
    // signs, and the escaped dots and slashes would not reach the server as such.
    client.set_url_encode(false);
    for (const char* path :
         {"/mock_games/../../../../keys/module.key", "/mock_games/../../../../downloadable/card.so",
          "/mock_games/%2e%2e%2f%2e%2e%2f%2e%2e%2f%2e%2e%2fdownloadable%2fcard.so", "/mock_games/",
          "/mock_games/card.so", "/pictures/../mock_games/charmquill.so", "/games/nothing"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
    EXPECT_EQ(client.Get("/mock_games/charmquill.so?5000")->status, 200);
    EXPECT_FALSE(httplib::Client("127.0.0.2", backEnd->port()).Get("/ping"));
}

TEST_F(BackEndTest, KeepsFeedbackAndHitsALineEachInBoundedFiles) {
    const char* form = "application/x-www-form-urlencoded";
    // The text decodes to two lines with an ampersand. In the journal the line break must appear
    // as an escape, or one entry would take two lines.
    EXPECT_EQ(post("/feedback/submit", "feedback=two%0Alines%20%26%20more&gender=F", form), 200);
    EXPECT_EQ(post("/feedback/submit", "gender=F", form), 400);
    const auto modeOf = [](const std::string& path) {
        // The mask drops the set-user-ID, set-group-ID and sticky bits, leaving the nine
        // permission bits: 0700 for the folder and 0600 for the file.
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(modeOf(folder.path() + "/backend"), std::filesystem::perms::owner_all);
    EXPECT_EQ(modeOf(folder.path() + "/backend/feedback.jsonl"),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The comparison is with the whole file, so it also shows that the form without feedback left
    // nothing behind.
    EXPECT_EQ(journal("feedback.jsonl"),
              "{\"feedback\":\"two\\nlines & more\",\"gender\":\"F\"}\n");

    EXPECT_EQ(post("/analytics/hits", R"({"not": "a list"})"), 400);
    // Twenty of these come to about 1.2 million bytes. The current journal and the .old one must
    // each stay within the limit.
    const std::string large = Value::list({std::string(60'000, 'x')}).toJson();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(post("/analytics/hits", large), 200);
    }
    EXPECT_EQ(post("/analytics/hits", R"([{"n": 1}, {"n": 2}])"), 200);
    // A list is spread over one line per item, in order, with the newest at the end of the current
    // file.
    EXPECT_TRUE(journal("hits.jsonl").ends_with("\n{\"n\":1}\n{\"n\":2}\n"));
    EXPECT_LE(journal("hits.jsonl").size(), BackEnd::maxJournalBytes);
    EXPECT_LE(journal("hits.jsonl.old").size(), BackEnd::maxJournalBytes);

    // With a plain file where the folder was, nothing can be written, and the client must hear of
    // it rather than get a 200.
    std::filesystem::remove_all(folder.path() + "/backend");
    test::putFile(folder.path() + "/backend", "in the way");
    EXPECT_EQ(post("/feedback/submit", "feedback=lost", form), 500);
}

TEST_F(BackEndTest, RefusesABodyThatIsTooLargeHoweverItIsSent) {
    // The text alone has the permitted size, so the quotes and brackets around it put the body
    // just over.
    const std::string hits = Value::list({std::string(BackEnd::maxRequestBytes, 'x')}).toJson();
    EXPECT_EQ(post("/analytics/hits", hits), 413);
    const char* form = "application/x-www-form-urlencoded";
    // Forms have a much lower limit: 8,009 bytes with the field name pass, and 8,209 do not.
    EXPECT_EQ(post("/feedback/submit", "feedback=" + std::string(8000, 'x'), form), 200);
    EXPECT_EQ(post("/feedback/submit", "feedback=" + std::string(8200, 'x'), form), 413);
    // A provider without a length is sent in chunks, so no Content-Length announces the size. The
    // reply is not checked here; the empty journal below is the proof.
    const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(hits.data(), hits.size());
        sink.done();
        return true;
    };
    client.Post("/analytics/hits", inChunks, "application/json");
    // A run of one letter compresses to very little, so the size on the wire says nothing about
    // the size once unpacked. Any outcome but a 200 will do, even a dropped connection.
    client.set_compress(true);
    EXPECT_NE(post("/analytics/hits", hits), 200);
    EXPECT_EQ(journal("hits.jsonl"), "");
}

TEST_F(BackEndTest, TakesNoEndlessHeadersAndSendsAFileOnlyOnce) {
    httplib::Headers many;
    // Headers is a multimap, so the same name is sent 200 times, about 200,000 bytes in all.
    for (int i = 0; i < 200; ++i) {
        many.emplace("Padding", std::string(1000, 'x'));
    }
    const httplib::Result padded = client.Get("/ping", many);
    // Either a refusal or a connection cut short is accepted.
    EXPECT_FALSE(padded && padded->status == 200);
    // Three ranges that each cover the whole body would make a multipart reply of three copies if
    // they were honoured. The plain body must come back once.
    EXPECT_EQ(client.Get("/ping", {{"Range", "bytes=0-,0-,0-"}})->body, "ok");
}

TEST_F(BackEndTest, AnswersOnlyTheGameAndNoWebPage) {
    const std::string host = "127.0.0.1:" + std::to_string(backEnd->port());
    const char* form = "application/x-www-form-urlencoded";
    httplib::Client stranger(backEnd->address());
    EXPECT_EQ(stranger.Get("/ping")->status, 403);
    // The right key with one character in front must fail, so the whole value has to match.
    EXPECT_EQ(stranger.Get("/ping", {{"Tuvalyn-Key", "0" + backEnd->key()}})->status, 403);
    EXPECT_EQ(
        client.Get("/ping", {{"Host", "evil.example:" + std::to_string(backEnd->port())}})->status,
        403);
    // A foreign Origin is refused although this client sends the right key, and the refusal must
    // hold on all 200 tries.
    for (int i = 0; i < 200; ++i) {
        const httplib::Result posted = client.Post(
            "/feedback/submit", {{"Origin", "http://evil.example"}}, "feedback=spam", form);
        ASSERT_EQ(posted->status, 403);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/backend/feedback.jsonl"));

    // The browser is sent to a page with the key, and its pictures and links carry it as a cookie.
    const httplib::Result page = stranger.Get("/rate?key=" + backEnd->key());
    ASSERT_EQ(page->status, 200);
    const std::string cookie = page->get_header_value("Set-Cookie");
    EXPECT_THAT(cookie, testing::HasSubstr("SameSite=Strict"));
    // Only the part before the first semicolon goes back in a Cookie header; the rest is
    // attributes for the browser.
    const std::string pair = cookie.substr(0, cookie.find(';'));
    EXPECT_EQ(stranger.Get("/pictures/sticker-dozelip.png", {{"Cookie", pair}})->status, 200);
    // The key in the address opens a page but does not permit a post.
    EXPECT_EQ(stranger.Post("/feedback/submit?key=" + backEnd->key(), "feedback=x", form)->status,
              403);
    EXPECT_EQ(client.Get("/ping", {{"Host", host}})->status, 200);
}

TEST_F(BackEndTest, IdleAndDawdlingClientsTakeNeitherDescriptorsNorTheGamesTurn) {
    // The test alone opens 1,100 sockets, more than the usual soft limit of 1,024. The soft limit
    // may be raised up to the hard one without privileges, and it stays raised for the rest of the
    // process.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_max > 4096) {
        files.rlim_cur = 4096;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const int before = openDescriptors();
    std::vector<int> idle;
    for (int i = 0; i < 1100; ++i) {
        idle.push_back(connection());
    }
    std::this_thread::sleep_for(200ms);
    // Taking off the test's own ends leaves the descriptors on the server's side: growth of 1,150
    // with 1,100 idle sockets would mean 50.
    EXPECT_LE(openDescriptors() - before - std::ssize(idle), GuardedServer::maxConnections + 4);
    const auto start = std::chrono::steady_clock::now();
    const auto answered = [&] {
        // A new client for each call means a new connection, which has to get its turn among the
        // idle ones.
        const httplib::Result reply = keyed(backEnd->address()).Get("/ping");
        return reply && reply->status == 200;
    };
    while (!answered()) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, 2s);
    }
    for (const int socket : idle) {
        close(socket);
    }

    // Each sends a byte well within every read's time, but never ends its request.
    std::vector<int> dripping;
    for (int i = 0; i < 4; ++i) {
        dripping.push_back(connection("G"));
    }
    // A round lasts at least 800 ms, so the loop ends no sooner than a second after requestMs has
    // passed.
    for (int round = 0; round * 800 < GuardedServer::requestMs + 1000; ++round) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_TRUE(answered());
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
        std::this_thread::sleep_for(800ms);
        for (const int socket : dripping) {
            // The server may have closed its end by now. Without this flag, writing to a closed
            // connection would raise SIGPIPE and end the whole test process.
            send(socket, "E", 1, MSG_NOSIGNAL);
        }
    }
    for (const int socket : dripping) {
        char byte = 0;
        // A result of 0 means that the other end has closed. Were the connection still open and
        // silent, the flag would make this return -1 at once instead of blocking.
        EXPECT_EQ(recv(socket, &byte, 1, MSG_DONTWAIT), 0) << "it has been cut off";
        close(socket);
    }
}

TEST_F(BackEndTest, StopsWithoutWaitingForASilentClient) {
    const int silent = connection("GET /");
    // The answer shows that the server is up and serving while the silent request is still
    // unfinished.
    ASSERT_TRUE(client.Get("/ping"));
    const auto start = std::chrono::steady_clock::now();
    backEnd.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s); // It would wait for five.
    close(silent);
}

} // namespace
} // namespace tv::backend
