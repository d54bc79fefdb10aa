#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes all but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
// "a=1&b=x%20y", in the order given: a query or a form's body.
std::string encodeForm(const FormFields& fields);

// A well-formed http or https address with a host, and without spaces or control characters.
bool isWebAddress(std::string_view url);
// Empty unless it is a web address.
std::string hostOf(std::string_view url);

// Shows a web address in the user's browser. Anything else is refused.
bool openUrl(const std::string& url);

} // namespace tv
