#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv::test {

// The analytics and stage events among the lines that the driver printed, without their kind and
// without the "|Tap|" that ends an event with no label.
std::vector<std::string> requestsIn(const std::vector<std::string>& events);

// What a store file holds under a key, as JSON.
std::string storedJson(const std::string& storePath, std::string_view key);

} // namespace tv::test
