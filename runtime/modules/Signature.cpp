#include "runtime/modules/Signature.hpp"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tv::signature {
namespace {

using PublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;
using PrivateKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;

void startSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("signatures are not available");
    }
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

template <class Key>
std::string toHex(const Key& key) {
    std::array<char, 2 * sizeof(Key) + 1> hex;
    return sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
}

template <class Key>
bool fromHex(Key& key, std::string_view hex) {
    std::size_t size = 0;
    const int result =
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), "\n", &size, nullptr);
    return result == 0 && size == key.size();
}

// The length keeps the end of a name from passing for the start of a module.
std::string messageOf(std::string_view module, std::string_view fileName, int version) {
    return ("Tuvalyn module for version " + std::to_string(version) + ", " +
            std::to_string(fileName.size()) + " ")
        .append(fileName)
        .append(module);
}

} // namespace

KeyPair makeKeyPair() {
    startSodium();
    PublicKey publicKey;
    PrivateKey privateKey;
    crypto_sign_keypair(publicKey.data(), privateKey.data());
    return {toHex(publicKey), toHex(privateKey)};
}

std::string sign(std::string_view module, std::string_view fileName, int version,
                 std::string_view privateKey) {
    startSodium();
    PrivateKey key;
    if (!fromHex(key, privateKey)) {
        throw std::runtime_error("that is not a private key");
    }
    const std::string message = messageOf(module, fileName, version);
    std::array<unsigned char, crypto_sign_BYTES> signature;
    crypto_sign_detached(signature.data(), nullptr, bytesOf(message), message.size(), key.data());
    return std::string(module).append(signature.begin(), signature.end());
}

std::optional<std::string> verifiedModule(std::string_view file, std::string_view fileName,
                                          int version, std::string_view publicKey) {
    startSodium();
    PublicKey key;
    if (file.size() < crypto_sign_BYTES || !fromHex(key, publicKey)) {
        return std::nullopt;
    }
    const std::string_view module = file.substr(0, file.size() - crypto_sign_BYTES);
    const std::string message = messageOf(module, fileName, version);
    if (crypto_sign_verify_detached(bytesOf(file.substr(module.size())), bytesOf(message),
                                    message.size(), key.data()) != 0) {
        return std::nullopt;
    }
    return std::string(module);
}

} // namespace tv::signature
