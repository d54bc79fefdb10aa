#pragma once

#include <optional>
#include <string>
#include <string_view>

// A signed module is the module's bytes followed by an Ed25519 signature, which covers them, the
// file's name and the moduleVersion that the module was built for. Keys are written in hexadecimal.
namespace tv::signature {

struct KeyPair {
    std::string publicKey;
    std::string privateKey;
};

KeyPair makeKeyPair();

// Throws std::runtime_error for a malformed key.
std::string sign(std::string_view module, std::string_view fileName, int version,
                 std::string_view privateKey);

// Whether the holder of the key has signed the file under this very name and for this version. So
// a module built for another version is refused before any of it runs.
bool isSigned(std::string_view file, std::string_view fileName, int version,
              std::string_view publicKey);
// The module inside a signed file, if it is signed so; made from the file's own bytes.
std::optional<std::string> verifiedModule(std::string file, std::string_view fileName, int version,
                                          std::string_view publicKey);

} // namespace tv::signature
