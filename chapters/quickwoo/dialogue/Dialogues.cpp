/*
 * Turns a dialogue XML file into nested arrays of questions, states and lines, and checks at load
 * time that each question can be played to its end. Reading accepts what it finds and checkPaths
 * judges it afterwards, so the game screen can follow states without testing for gaps. The
 * language is chosen separately; loadDialogues tries that file and falls back to English.
 */
#include "chapters/quickwoo/dialogue/Dialogues.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/xml/XmlNode.hpp"

#include <stdexcept>

namespace tv::quickwoo {
namespace {

constexpr std::string_view namePlaceholder = "[zorvan]";

void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

Line readLine(const XmlNode& opt) {
    const std::string type = opt.attribute("type");
    // Any type other than + or - counts as no mark, which lets the question go on.
    const Line::Mark mark = type == "+"   ? Line::Mark::Pass
                            : type == "-" ? Line::Mark::Strike
                                          : Line::Mark::None;
    return {opt.attribute("value"), mark, opt.text()};
}

Question readQuestion(const XmlNode& que) {
    Question question;
    for (const XmlNode& element : que.children("state")) {
        State& state = question.emplace_back();
        state.isChoice = element.attribute("type") == "all";
        for (const XmlNode& opt : element.children("opt")) {
            // The order of the file is kept, because a line's position serves as its id on the
            // game screen.
            state.lines.push_back(readLine(opt));
        }
    }
    return question;
}

// Follows every line that can be said from this state on.
void checkPaths(const Question& question, std::size_t index, std::string_view lastAnswer,
                int strikes, const std::string& where) {
    const std::string here = where + ", state " + std::to_string(index);
    require(index < question.size(), here + " is missing");
    const State& state = question[index];
    const std::vector<int> shown = state.linesAfter(lastAnswer);
    // The date needs exactly one line for an answer: with none there would be nothing to say, and
    // with two the second would never be heard. A choice needs at least one line.
    require(state.isChoice ? !shown.empty() : shown.size() == 1,
            here + " has " + std::to_string(shown.size()) + " lines for the answer " +
                std::string(lastAnswer));
    for (const int id : shown) {
        const Line& line = state.lines[id];
        const int strikesAfter = strikes + (line.mark == Line::Mark::Strike ? 1 : 0);
        // A pass or the last strike ends the question, so nothing has to follow it. With
        // strikesToLose at 2, a first strike gives 1 and the walk goes on; another gives 2 and it
        // stops. The index grows with each call and is checked against the question's size, so the
        // recursion ends.
        if (line.mark != Line::Mark::Pass && strikesAfter < strikesToLose) {
            checkPaths(question, index + 1, line.value, strikesAfter, where);
        }
    }
}

std::string fileOf(const std::string& language) {
    return "data/QKW_Main_Dialogues_" + language + ".xml";
}

Dialogues parseFile(const Resources& resources, const std::string& language) {
    return parseDialogues(resources.find(fileOf(language)).value_or(""));
}

} // namespace

std::string Line::spokenTo(std::string_view name) const {
    std::string spoken = text;
    for (std::size_t at = spoken.find(namePlaceholder); at != std::string::npos;
         at = spoken.find(namePlaceholder, at + name.size())) {
        spoken.replace(at, namePlaceholder.size(), name);
    }
    return spoken;
}

std::vector<int> State::linesAfter(std::string_view lastAnswer) const {
    std::vector<int> shown;
    for (int id = 0; id < std::ssize(lines); ++id) {
        if (isChoice || lines[id].value == lastAnswer) {
            shown.push_back(id);
        }
    }
    return shown;
}

Dialogues parseDialogues(std::string_view xml) {
    const XmlNode data = XmlNode::parse(xml);
    require(static_cast<bool>(data), data.error());
    Dialogues dialogues;
    for (int gender = 0; gender < std::ssize(dialogues); ++gender) {
        for (int date = 0; date < QKW_GameConstants::MAX_LEVELS; ++date) {
            const XmlNode conversation = data.child("gender", gender).child("char", date);
            for (int que = 0; que < questionsPerDate; ++que) {
                Question& question = dialogues[gender][date][que];
                question = readQuestion(conversation.child("que", que));
                // Starts from the same state, answer and strike count as setQue on the game
                // screen, so the walk covers what a player can reach.
                checkPaths(question, 0, openingAnswer, 0,
                           "gender " + std::to_string(gender) + ", char " + std::to_string(date) +
                               ", que " + std::to_string(que));
            }
        }
    }
    return dialogues;
}

std::string dialogueLanguage(const std::string& hubLanguage, const DeviceInfo& device) {
    for (const std::string_view code : {"fr", "it", "es", "de", "pt"}) {
        if (hubLanguage == code) {
            return hubLanguage;
        }
    }
    const std::vector<std::string>& preferred = device.preferredLanguages;
    // Only the device's first preference counts, and only as exactly in-ID. Anything else, an
    // empty list included, gives English.
    return !preferred.empty() && preferred.front() == "in-ID" ? "in" : "en";
}

Dialogues loadDialogues(const Resources& resources, const std::string& language) {
    try {
        return parseFile(resources, language);
    } catch (const std::runtime_error& fault) {
        logWarning(fileOf(language) + ": " + fault.what());
        // A fault in the English file is not caught here and reaches the caller.
        return parseFile(resources, "en");
    }
}

} // namespace tv::quickwoo
