// Lets a monkey loose on the hub and on every chapter that is built.
#include "tools/drive/Apart.hpp"
#include "tools/monkey/Outing.hpp"

#include <CLI/CLI.hpp>
#include <csignal>
#include <unistd.h>

namespace {

using namespace tv;
using namespace tv::monkey;

// In real time, for one command. Generous, since the sanitizers are slow and machines are busy.
constexpr unsigned hangSeconds = 120;

// Set by the command line before the first run, and read by hear and report.
bool isTold = false;

void hear(const std::string& line) {
    // Each line replaces the alarm still pending, so only a silence of hangSeconds lets it go off.
    // Its signal then ends the process, as nothing here handles it.
    alarm(hangSeconds);
    if (isTold) {
        std::cout << line << std::endl;
    }
}

void report(const std::string& name, const Outing& outing, const Reach& reach) {
    if (isTold) {
        for (const std::string& screen : reach.screens) {
            // A screen's name begins with a space of its own.
            std::cout << "# reached the screen with" << screen << '\n';
        }
        for (const std::string& event : reach.analytics) {
            std::cout << "# reached " << event << '\n';
        }
    }
    std::cout << "monkey " << name << " seed=" << outing.seed << " minutes=" << outing.minutes
              << " screens=" << reach.screens.size() << " events=" << reach.analytics.size()
              << " sounds=" << reach.sounds.size() << std::endl;
}

bool survives(const std::string& name, const Outing& outing, const std::string& program) {
    // The report is made inside the call as well, since the Reach exists only there.
    const bool survived = runApart([&] { report(name, outing, outing.run()); });
    if (!survived) {
        // The minutes are as needed as the seed, because they set the number and length of the
        // launches.
        std::cout << "FAILED " << name << " with seed " << outing.seed << ". To see it again:\n    "
                  << program << ' ' << name << " --seed " << outing.seed << " --minutes "
                  << outing.minutes << " --tell --picture failure.png" << std::endl;
    }
    return survived;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    int runs = 1;
    Outing outing{.onLine = hear};

    CLI::App app("Plays Tuvalyn at random, headless, and fails on anything that goes wrong.");
    app.add_option("names", names, "Chapters, or `hub`; the hub and all that are built by default");
    app.add_option("--seed", outing.seed, "Decides all chance");
    app.add_option("--runs", runs, "So many runs of each, with one seed after another");
    app.add_option("--minutes", outing.minutes, "Of virtual play in each run")
        ->check(CLI::PositiveNumber);
    app.add_flag("--tell", isTold, "Print every command of the driver, and every event");
    app.add_option("--picture", outing.pictureFile, "Draw the screen of a failure")
        ->type_name("FILE.png");
    CLI11_PARSE(app, argc, argv);

    // The hub is the subject without a chapter, which makes the outing roam.
    std::map<std::string, std::optional<BuiltChapter>> subjects{{"hub", std::nullopt}};
    for (const BuiltChapter& chapter : builtChapters()) {
        subjects[chapter.name] = chapter;
    }
    if (names.empty()) {
        for (const auto& [name, chapter] : subjects) {
            names.push_back(name);
        }
    }
    // A reader that closes the pipe early then causes a failed write instead of ending the
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    bool allWell = true;
    // Each subject is played with one seed before any gets the next: three runs from seed 5 use 5,
    // 6 and 7.
    for (; runs > 0; --runs, ++outing.seed) {
        for (const std::string& name : names) {
            // Asked first, because the lookup below would add an unknown name without a chapter,
            // and it would be played as the hub.
            if (!subjects.contains(name)) {
                logWarning("no chapter " + name + " is built");
                return 1;
            }
            outing.chapter = subjects[name];
            // survives stands on the left so that it runs even after an earlier failure.
            allWell = survives(name, outing, argv[0]) && allWell;
        }
    }
    return allWell ? 0 : 1;
}
