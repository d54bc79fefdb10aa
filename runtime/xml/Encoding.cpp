/*
 * Brings XML text to UTF-8 by the encoding its declaration names, and rejects text whose bytes do
 * not fit. xmlToUtf8 asks declaredEncoding for the name and hands the bytes to convert, which runs
 * them through iconv.
 */
#include "runtime/xml/Encoding.hpp"

#include <algorithm>
#include <cctype>
#include <iconv.h>

namespace tv {
namespace {

// In lower case; empty if the text does not say.
std::string declaredEncoding(std::string_view bytes) {
    // Text that does not begin with exactly these characters, such as one with a byte order mark
    // in front, counts as undeclared and is later treated as UTF-8.
    if (!bytes.starts_with("<?xml")) {
        return {};
    }
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    // If "encoding" is absent, the inner search gives npos, the outer one then finds nothing, and
    // the result is empty.
    const std::size_t quote = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (quote == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = declaration.substr(quote + 1);
    std::string name(rest.substr(0, rest.find_first_of("\"'")));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::optional<std::string> convert(std::string input, const char* from) {
    iconv_t converter = iconv_open("UTF-8", from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv says that it failed so.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // Three bytes for each input byte are enough: the euro sign is one byte in windows-1252 and
    // three in UTF-8, and UTF-8 input keeps its length.
    std::string output(input.size() * 3, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    output.resize(output.size() - outLeft);
    // iconv counts inLeft down and stops at a byte it cannot convert. Anything left over therefore
    // means failure, and the partial output is dropped.
    return inLeft == 0 ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::optional<std::string> xmlToUtf8(std::string_view bytes) {
    const std::string encoding = declaredEncoding(bytes);
    // The two differ only in bytes 0x80 to 0x9F, which are control codes in iso-8859-1 and mostly
    // printable in windows-1252.
    if (encoding == "windows-1252" || encoding == "iso-8859-1") {
        return convert(std::string(bytes), "WINDOWS-1252");
    }
    // This changes nothing, but checks every byte.
    return encoding.empty() || encoding == "utf-8" ? convert(std::string(bytes), "UTF-8")
                                                   : std::nullopt;
}

} // namespace tv
