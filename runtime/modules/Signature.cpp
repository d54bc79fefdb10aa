/*
 * Makes Ed25519 keys, and signs and checks modules with libsodium. sign() and isSigned() both
 * build the signed message in takeMessage(), so any change there makes existing signatures
 * invalid. The message goes through the multi-part functions, which sign a hash of it: the
 * single-part functions of libsodium do not accept these signatures.
 */
#include "runtime/modules/Signature.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tv::signature {
namespace {

using PublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;
using PrivateKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;

void startSodium() {
    // It returns 1 when the library is already initialised, so each public function may call this
    // again.
    if (sodium_init() < 0) {
        throw std::runtime_error("signatures are not available");
    }
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

template <class Key>
std::string toHex(const Key& key) {
    // Two digits for each byte and a closing zero: a key of 32 bytes takes 65 characters.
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

// The length keeps the end of a name from passing for the start of a module. The module is taken
// in parts, so that a large one is never copied.
void takeMessage(crypto_sign_state& state, std::string_view module, std::string_view fileName,
                 int version) {
    // For version 3 and the name "a.so" the head is "Tuvalyn module for version 3, 4 a.so", and
    // the module's bytes follow at once.
    const std::string head = "Tuvalyn module for version " + std::to_string(version) + ", " +
                             std::to_string(fileName.size()) + " " + std::string(fileName);
    crypto_sign_init(&state);
    crypto_sign_update(&state, bytesOf(head), head.size());
    crypto_sign_update(&state, bytesOf(module), module.size());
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
    // Tests only the form, that is, the digits and the length.
    if (!fromHex(key, privateKey)) {
        throw std::runtime_error("that is not a private key");
    }
    crypto_sign_state state;
    takeMessage(state, module, fileName, version);
    std::array<unsigned char, crypto_sign_BYTES> signature;
    crypto_sign_final_create(&state, signature.data(), nullptr, key.data());
    return std::string(module).append(signature.begin(), signature.end());
}

bool isSigned(std::string_view file, std::string_view fileName, int version,
              std::string_view publicKey) {
    startSodium();
    PublicKey key;
    // The size is tested first, or the subtraction below would wrap.
    if (file.size() < crypto_sign_BYTES || !fromHex(key, publicKey)) {
        return false;
    }
    // A file of 1000 bytes splits into a module of 936 and a signature of 64.
    const std::string_view module = file.substr(0, file.size() - crypto_sign_BYTES);
    std::array<unsigned char, crypto_sign_BYTES> signature;
    std::ranges::copy(file.substr(module.size()), signature.begin());
    crypto_sign_state state;
    takeMessage(state, module, fileName, version);
    return crypto_sign_final_verify(&state, signature.data(), key.data()) == 0;
}

std::optional<std::string> verifiedModule(std::string file, std::string_view fileName, int version,
                                          std::string_view publicKey) {
    if (!isSigned(file, fileName, version, publicKey)) {
        return std::nullopt;
    }
    // isSigned() has shown that the file is at least this long. The string is the function's own,
    // so it is shortened in place.
    file.resize(file.size() - crypto_sign_BYTES);
    return file;
}

} // namespace tv::signature
