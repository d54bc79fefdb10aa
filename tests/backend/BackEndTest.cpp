#include "backend/BackEnd.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "runtime/storage/Value.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>

namespace tv::backend {
namespace {

using namespace std::chrono_literals;

struct BackEndTest : testing::Test {
    std::string journal(const std::string& name) const {
        return test::contentsOf(folder.path() + "/backend/" + name);
    }
    int post(const std::string& path, const std::string& body,
             const char* type = "application/json") {
        const httplib::Result result = client.Post(path, body, type);
        return result ? result->status : 0;
    }

    TemporaryFolder folder;
    std::optional<BackEnd> backEnd{
        std::in_place,
        BackEndOptions{test::buildPath("share/tuvalyn/site"), folder.path() + "/backend"}};
    httplib::Client client{backEnd->address()};
};

TEST_F(BackEndTest, EveryAddressThatItHandsOutLeadsSomewhere) {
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
    EXPECT_EQ(post("/feedback/submit", "feedback=two%0Alines%20%26%20more&gender=F", form), 200);
    EXPECT_EQ(post("/feedback/submit", "gender=F", form), 400);
    EXPECT_EQ(journal("feedback.jsonl"),
              "{\"feedback\":\"two\\nlines & more\",\"gender\":\"F\"}\n");

    EXPECT_EQ(post("/analytics/hits", R"({"not": "a list"})"), 400);
    const std::string large = Value::list({std::string(60'000, 'x')}).toJson();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(post("/analytics/hits", large), 200);
    }
    EXPECT_EQ(post("/analytics/hits", R"([{"n": 1}, {"n": 2}])"), 200);
    EXPECT_TRUE(journal("hits.jsonl").ends_with("\n{\"n\":1}\n{\"n\":2}\n"));
    EXPECT_LE(journal("hits.jsonl").size(), BackEnd::maxJournalBytes);
    EXPECT_LE(journal("hits.jsonl.old").size(), BackEnd::maxJournalBytes);

    std::filesystem::remove_all(folder.path() + "/backend");
    test::putFile(folder.path() + "/backend", "in the way");
    EXPECT_EQ(post("/feedback/submit", "feedback=lost", form), 500);
}

TEST_F(BackEndTest, RefusesABodyThatIsTooLargeHoweverItIsSent) {
    const std::string hits = Value::list({std::string(BackEnd::maxRequestBytes, 'x')}).toJson();
    EXPECT_EQ(post("/analytics/hits", hits), 413);
    const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(hits.data(), hits.size());
        sink.done();
        return true;
    };
    client.Post("/analytics/hits", inChunks, "application/json");
    client.set_compress(true);
    EXPECT_NE(post("/analytics/hits", hits), 200);
    EXPECT_EQ(journal("hits.jsonl"), "");
}

TEST_F(BackEndTest, TakesNoEndlessHeadersAndSendsAFileOnlyOnce) {
    httplib::Headers many;
    for (int i = 0; i < 200; ++i) {
        many.emplace("Padding", std::string(1000, 'x'));
    }
    const httplib::Result padded = client.Get("/ping", many);
    EXPECT_FALSE(padded && padded->status == 200);
    EXPECT_EQ(client.Get("/ping", {{"Range", "bytes=0-,0-,0-"}})->body, "ok");
}

TEST_F(BackEndTest, StopsWithoutWaitingForASilentClient) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(backEnd->port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(send(silent, "GET /", 5, 0), 5);
    ASSERT_TRUE(client.Get("/ping"));
    const auto start = std::chrono::steady_clock::now();
    backEnd.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s); // It would wait for five.
    close(silent);
}

} // namespace
} // namespace tv::backend
