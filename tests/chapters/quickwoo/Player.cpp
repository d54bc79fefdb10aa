/*
 * Plays dates by reading the screen alone. The constructor learns from the dialogue file which
 * lines please; playDate then waits for each choice, matches the texts on show against that
 * knowledge and taps one, until no choice follows. The language and name must be those of the
 * running game, or the texts will not match.
 */
#include "Player.hpp"

#include "chapters/quickwoo/dialogue/Dialogues.hpp"
#include "tests/support/Files.hpp"

#include <algorithm>
#include <stdexcept>

namespace tv::test {
namespace {

constexpr double reactionMs = 300;

std::string optionName(std::ptrdiff_t position) {
    return "option_" + std::to_string(position);
}

void learn(const quickwoo::Question& question, const std::string& name,
           std::map<std::string, bool>& goesDownWell) {
    for (std::size_t i = 0; i < question.size(); ++i) {
        if (!question[i].isChoice) {
            continue;
        }
        // The state after a choice holds the replies, and the value of the chosen line selects its
        // reply. The line goes down well if that reply is marked as a pass.
        const quickwoo::State& replies = question.at(i + 1);
        for (const quickwoo::Line& line : question[i].lines) {
            const quickwoo::Line& reply = replies.lines[replies.linesAfter(line.value).at(0)];
            goesDownWell[line.spokenTo(name)] = reply.mark == quickwoo::Line::Mark::Pass;
        }
    }
}

} // namespace

std::string dialogueFile(const std::string& language) {
    return contentsOf(sourcePath("chapters/quickwoo/data/QKW_Main_Dialogues_" + language + ".xml"));
}

Player::Player(Driver& driver, const std::string& language, const std::string& name)
    : driver_(driver) {
    for (const auto& list : quickwoo::parseDialogues(dialogueFile(language))) {
        for (const quickwoo::Conversation& conversation : list) {
            for (const quickwoo::Question& question : conversation) {
                learn(question, name, goesDownWell_);
            }
        }
    }
}

std::vector<std::string> Player::choices() {
    std::vector<std::string> lines;
    // The number of lines found so far is also the position to try next, so the first gap ends the
    // list.
    while (driver_.sees(optionName(std::ssize(lines)))) {
        lines.push_back(driver_.textOf(optionName(std::ssize(lines))));
    }
    return lines;
}

bool Player::awaitChoice() {
    // A spoken line goes by itself, so waiting is enough. If no option follows it, the date is
    // over.
    while (driver_.sees("speech")) {
        driver_.wait(250);
    }
    return driver_.sees(optionName(0));
}

void Player::answer(bool well) {
    const std::vector<std::string> lines = choices();
    const auto pick = std::ranges::find_if(lines, [&](const std::string& line) {
        // Checked first because the lookup below would quietly add an unknown line as a bad one.
        // The options must include a line of the wanted kind for the tap to find its target.
        if (!goesDownWell_.contains(line)) {
            throw std::runtime_error("not a line of this language: " + line);
        }
        return goesDownWell_[line] == well;
    });
    driver_.wait(reactionMs);
    driver_.tap(optionName(pick - lines.begin()));
}

void Player::playDate(Style style, const std::function<void()>& onChoice) {
    while (awaitChoice()) {
        if (onChoice) {
            onChoice();
        }
        // SlipsOnce tells the two chances apart by this count: with four lines it answers badly,
        // with two it answers well, and so passes each question with one strike.
        const int offered = static_cast<int>(choices().size());
        if (style == Style::Random) {
            driver_.tap(optionName(randomInt(0, offered - 1)));
        } else {
            // A second chance has only two lines.
            answer(style == Style::Charming || (style == Style::SlipsOnce && offered == 2));
        }
    }
}

} // namespace tv::test
