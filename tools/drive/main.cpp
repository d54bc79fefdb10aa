/*
 * Reads a script line by line and plays it on one Driver, writing results to standard output.
 * Events are printed as they happen, so those a command causes come before its "ok" or "error"
 * line. The exit code is 0 only if no command failed.
 */
#include "tools/drive/Commands.hpp"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>

namespace {

bool runScript(tv::Driver& driver, std::istream& script) {
    bool allWell = true;
    for (std::string line; std::getline(script, line);) {
        try {
            if (tv::runCommand(driver, line, std::cout)) {
                // Flushes, so that a program at the other end of a pipe can read the answer before
                // it sends its next line.
                std::cout << "ok" << std::endl;
            }
        } catch (const std::exception& error) {
            std::cout << "error " << error.what() << std::endl;
            // A failed command does not end the script; the lines after it still run.
            allWell = false;
        }
    }
    return allWell;
}

} // namespace

int main(int argc, char** argv) {
    tv::DriverOptions options;
    std::string size = "1024x768";
    std::string script;

    CLI::App app("Plays Tuvalyn headless on a virtual clock, by the commands of docs/driver.md.");
    app.add_option("script", script, "One command a line; standard input by default")
        ->check(CLI::ExistingFile);
    app.add_option("--data", options.dataFolder, "The data folder; a fresh one by default");
    app.add_option("--seed", options.seed, "Decides all chance");
    app.add_option("--lang", options.language, "The device's language, such as de or in-ID");
    app.add_option("--size", size, "The device's screen")->type_name("WxH");
    app.add_option("--settings", options.game.settingsFile,
                   "Settings to read on top of the defaults");
    app.add_flag("--online", options.game.online, "Start the bundled back end");
    app.add_option("--invoke", options.game.invocation, "A notification's reason and arguments");
    CLI11_PARSE(app, argc, argv);

    // Writing to a closed pipe then fails instead of killing the process, so the driver's
    // destructors still run and remove the scratch folder.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        options.size = tv::ScreenSize::parse(size);
        tv::Driver driver(options, [](const std::string& line) { std::cout << line << '\n'; });
        std::ifstream file(script);
        return runScript(driver, script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        tv::logWarning(error.what());
        return 1;
    }
}
