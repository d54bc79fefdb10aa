// Makes key pairs, and signs downloadable chapters.
#include "runtime/modules/Module.hpp"
#include "runtime/modules/Signature.hpp"
#include "runtime/storage/Files.hpp"

#include <filesystem>
#include <iostream>
#include <span>
#include <vector>

namespace {

using namespace tv;

constexpr const char* usage = R"(Usage:
  tuvalyn-sign keys PRIVATE PUBLIC
      Writes a new key pair. A pair that is there already is kept.
  tuvalyn-sign sign PRIVATE MODULE OUTPUT...
      Writes signed copies of a module. Each is valid only under its own file name, and only
      in a game of the version that this program was built for.
)";

std::string read(const std::string& path) {
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::move(*bytes);
}

// For its owner only.
void write(const std::string& path, std::string_view bytes) {
    if (const std::error_code error = writeFileAtomically(std::filesystem::absolute(path), bytes)) {
        throw std::runtime_error("cannot write " + path + ": " + error.message());
    }
}

void makeKeys(const std::string& privatePath, const std::string& publicPath) {
    if (std::filesystem::exists(privatePath)) {
        read(publicPath);
        return;
    }
    const signature::KeyPair keys = signature::makeKeyPair();
    write(publicPath, keys.publicKey + "\n");
    write(privatePath, keys.privateKey + "\n");
}

void signCopies(const std::string& privatePath, const std::string& modulePath,
                std::span<const std::string> outputs) {
    const std::string key = read(privatePath);
    const std::string module = read(modulePath);
    for (const std::string& output : outputs) {
        const std::string name = std::filesystem::path(output).filename();
        write(output, signature::sign(module, name, moduleVersion, key));
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() == 3 && words[0] == "keys") {
            makeKeys(words[1], words[2]);
        } else if (words.size() >= 4 && words[0] == "sign") {
            signCopies(words[1], words[2], std::span(words).subspan(3));
        } else {
            std::cerr << usage;
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "tuvalyn-sign: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
