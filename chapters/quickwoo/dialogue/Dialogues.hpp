#pragma once

#include "chapters/quickwoo/QKW_GameConstants.hpp"
#include "runtime/core/Platform.hpp"
#include "runtime/core/Resources.hpp"

#include <array>

namespace tv::quickwoo {

constexpr int questionsPerDate = 6;
constexpr int strikesToLose = 2;
// The last answer at the start of every question.
constexpr std::string_view openingAnswer = "1";

struct Line {
    // No mark moves on to the next state.
    enum class Mark { None, Pass, Strike };

    // The text with the player's name wherever it asks for it.
    std::string spokenTo(std::string_view name) const;

    std::string value;
    Mark mark = Mark::None;
    std::string text;
};

// One step of a question. The player chooses among all its lines, or else the date says the one
// whose value is the last answer.
struct State {
    // The positions of the lines that it shows.
    std::vector<int> linesAfter(std::string_view lastAnswer) const;

    bool isChoice = false;
    std::vector<Line> lines;
};

using Question = std::vector<State>;
using Conversation = std::array<Question, questionsPerDate>;
// By gender, then by date.
using Dialogues = std::array<std::array<Conversation, QKW_GameConstants::MAX_LEVELS>, 2>;

// Every way through the result ends in a pass or a second strike. A file that cannot promise
// that throws std::runtime_error, which says where.
Dialogues parseDialogues(std::string_view xml);

// Which file goes with the hub's language code.
std::string dialogueLanguage(const std::string& hubLanguage, const DeviceInfo& device);

// A file that is missing or broken is reported on stderr, and the English one stands in.
Dialogues loadDialogues(const Resources& resources, const std::string& language);

} // namespace tv::quickwoo
