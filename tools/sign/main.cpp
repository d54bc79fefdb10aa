// Makes key pairs, and signs downloadable chapters.
#include "runtime/modules/Module.hpp"
#include "runtime/modules/Signature.hpp"
#include "runtime/storage/Files.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <span>
#include <vector>

namespace {

using namespace tv;

std::string read(const std::string& path) {
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path);
    }
    // The move is needed because the string lies inside the optional; a plain return would copy
    // it.
    return std::move(*bytes);
}

// For its owner only.
void write(const std::string& path, std::string_view bytes) {
    // Made absolute so that even a bare file name comes with its folder.
    if (const std::error_code error = writeFileAtomically(std::filesystem::absolute(path), bytes)) {
        throw std::runtime_error("cannot write " + path + ": " + error.message());
    }
}

// Does nothing if a pair is there, so it can be run repeatedly. A new pair would no longer match
// copies signed with the old one.
void makeKeys(const std::string& privatePath, const std::string& publicPath) {
    if (std::filesystem::exists(privatePath)) {
        // The contents are dropped; the call is there to throw when the public half is missing,
        // instead of passing half a pair as complete.
        read(publicPath);
        return;
    }
    const signature::KeyPair keys = signature::makeKeyPair();
    // The public key goes first because the private file marks the pair as complete. If the second
    // write fails, the next run finds no private key and replaces both.
    write(publicPath, keys.publicKey + "\n");
    write(privatePath, keys.privateKey + "\n");
}

void signCopies(const std::string& privatePath, const std::string& modulePath,
                std::span<const std::string> outputs) {
    const std::string key = read(privatePath);
    const std::string module = read(modulePath);
    for (const std::string& output : outputs) {
        // Only the file name goes into the signature, not the folder. Each output is therefore
        // signed separately, and a copy may move between folders but not be renamed.
        const std::string name = std::filesystem::path(output).filename();
        write(output, signature::sign(module, name, moduleVersion, key));
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string privatePath;
    std::string publicPath;
    std::string modulePath;
    std::vector<std::string> outputs;

    CLI::App app("Makes key pairs, and signs downloadable chapters.");
    // Exactly one subcommand must be given, so below, if it was not keys, it was sign and its
    // paths are filled in.
    app.require_subcommand(1);
    CLI::App* keys =
        app.add_subcommand("keys", "Writes a new key pair; a pair that is there is kept");
    keys->add_option("private", privatePath, "The private key")->required();
    keys->add_option("public", publicPath, "The public key")->required();
    CLI::App* sign = app.add_subcommand(
        "sign", "Writes signed copies of a module; each is valid only under its own file name");
    sign->add_option("private", privatePath, "The private key")->required();
    sign->add_option("module", modulePath, "The module to sign")->required();
    sign->add_option("outputs", outputs, "The copies")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        if (keys->parsed()) {
            makeKeys(privatePath, publicPath);
        } else {
            signCopies(privatePath, modulePath, outputs);
        }
    } catch (const std::exception& error) {
        // Ends a failed run with status 1. Copies written before the failure stay in place.
        std::cerr << "tuvalyn-sign: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
