/*
 * Boils the driver's lines and a store file down to short strings that tests can compare.
 */
#include "tests/support/Requests.hpp"

#include "runtime/storage/Value.hpp"
#include "tests/support/Files.hpp"

namespace tv::test {

std::vector<std::string> requestsIn(const std::vector<std::string>& events) {
    std::vector<std::string> requests;
    for (const std::string& line : events) {
        if (line.starts_with("stage ") || line.starts_with("analytics ")) {
            // "analytics Start Game|Tap|" becomes "Start Game", and "stage FEEDBACK" becomes
            // "FEEDBACK".
            std::string request = line.substr(line.find(' ') + 1);
            if (request.ends_with("|Tap|")) {
                request.resize(request.size() - 5);
            }
            requests.push_back(request);
        }
    }
    return requests;
}

std::string storedJson(const std::string& storePath, std::string_view key) {
    // Unlike ChapterVisit::stored() without a key, this needs a store that parses.
    return Value::parseJson(contentsOf(storePath)).value()[key].toJson();
}

} // namespace tv::test
