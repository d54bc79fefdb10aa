/*
 * Maps paths to handlers for fixed replies, site files, promotions and posts to journals.
 * Registration happens once, but the handlers run later on the server's threads, so they hold
 * copies of what they need or share a Journal, which does its own locking.
 */
#include "backend/Routes.hpp"

#include "backend/Journal.hpp"
#include "backend/Promotions.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/storage/Value.hpp"

#include <httplib.h>

#include <charconv>

namespace tv::backend {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* json = "application/json";
constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int serverError = 500;

void answer(Response& response, const std::optional<std::string>& content, const char* type) {
    if (content) {
        response.set_content(*content, type);
    } else {
        response.status = notFound;
    }
}

// Only the pointer to the type is kept, so it must outlive the server, as a literal does.
httplib::Server::Handler always(std::string content, const char* type) {
    return [content = std::move(content), type](const Request&, Response& response) {
        response.set_content(content, type);
    };
}

// The patterns let nothing but a plain name through.
void addFiles(httplib::Server& server, const std::string& folder) {
    const auto fileOfType = [&folder](const char* type) {
        // The outer lambda may hold the folder by reference, as it is used only during addFiles.
        // This one outlives the call and needs a copy.
        return [folder, type](const Request& request, Response& response) {
            answer(response, readFile(folder + request.path), type);
        };
    };
    server.Get(R"(/pictures/[a-z-]+\.png)", fileOfType("image/png"));
    server.Get(R"(/mock_games/[a-z]+\.so)", fileOfType("application/octet-stream"));
}

void addPromotions(httplib::Server& server) {
    const std::string origin(BackEnd::origin);
    server.Get("/games/init", always(configurationJson(origin), json));
    server.Get("/adverts", [origin](const Request& request, Response& response) {
        const std::string digits = request.get_param_value("turn");
        unsigned turn = 0;
        // Leaves turn at 0 when the text is missing, has no leading digits or overflows, while
        // "12x" gives 12.
        std::from_chars(digits.data(), digits.data() + digits.size(), turn);
        response.set_content(advertJson(origin, request.get_param_value("format"), turn), json);
    });
    // This pattern also matches /games/init, /adverts and /ping. The server takes the first match
    // in order of registration, so it has to come after them.
    server.Get("/[a-z/]*", [](const Request& request, Response& response) {
        answer(response, pageAt(request.path), "text/html; charset=utf-8");
    });
}

void keepFeedback(Journal& journal, const Request& request, Response& response) {
    const Value entry = Value::record();
    for (const auto& [key, value] : request.params) {
        entry.set(key, value);
    }
    if (!entry.has("feedback")) {
        response.status = badRequest;
    } else if (journal.append(entry.toJson() + "\n")) {
        response.set_content("status=ok", "application/x-www-form-urlencoded");
    } else {
        response.status = serverError;
    }
}

// A body that does not parse becomes a default Value, so that it goes through the same list check
// as any other.
void keepHits(Journal& journal, const Request& request, Response& response) {
    const Value hits = Value::parseJson(request.body).value_or(Value());
    std::string lines;
    // The hits of one post are joined and appended at once, so those of another cannot come
    // between them. An empty list adds no line and still succeeds.
    for (const Value& hit : hits.items()) {
        lines += hit.toJson() + "\n";
    }
    if (!hits.isList()) {
        response.status = badRequest;
    } else if (journal.append(lines)) {
        response.set_content("{}", json);
    } else {
        response.status = serverError;
    }
}

// The journal is shared because a handler must be copyable and a mutex is not. Call this once for
// each path: two journals on one file would not lock each other out.
httplib::Server::Handler keptIn(const std::string& path,
                                void (*keep)(Journal&, const Request&, Response&)) {
    const auto journal = std::make_shared<Journal>(path, BackEnd::maxJournalBytes);
    return [journal, keep](const Request& request, Response& response) {
        keep(*journal, request, response);
    };
}

} // namespace

void addRoutes(httplib::Server& server, const BackEndOptions& options) {
    server.Get("/ping", always("ok", "text/plain"));
    server.Get("/android_devices/add", always("{}", json));
    server.Get("/apns/devices/register/",
               always(R"({"messages":[{"message_id":"1","push_badge":"0"}]})", json));
    addFiles(server, options.siteFolder);
    addPromotions(server);
    server.Post("/feedback/submit",
                keptIn(options.journalFolder + "/feedback.jsonl", keepFeedback));
    // Feedback has a file and a limit of its own, so a flood of hits cannot push it out.
    server.Post("/analytics/hits", keptIn(options.journalFolder + "/hits.jsonl", keepHits));
}

} // namespace tv::backend
