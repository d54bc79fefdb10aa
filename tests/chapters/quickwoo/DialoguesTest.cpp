/*
 * Checks the dialogue files both as data and as they look in play. Each language's file is parsed
 * and compared with the English one, then played through date by date, and at last every spoken
 * line is set into the bubble to measure it. The remaining tests break a file on purpose, choose
 * the language from the device's settings and fill in the player's name.
 */
#include "chapters/quickwoo/dialogue/Dialogues.hpp"

#include "Quickwoo.hpp"

#include <set>

namespace tv::test {
namespace {

using namespace quickwoo;

// A run of wide letters strains the layout wherever the name is spoken.
const std::string widestName(16, 'W');

// Flattens lists and conversations in file order, so that one index means the same question in
// every language.
std::vector<Question> questionsOf(const std::string& language) {
    std::vector<Question> questions;
    for (const auto& list : parseDialogues(dialogueFile(language))) {
        for (const Conversation& conversation : list) {
            questions.insert(questions.end(), conversation.begin(), conversation.end());
        }
    }
    return questions;
}

// All of a question but its words: "all 0 0 1 1 one 0+ 1-@ ...", with @ for the player's name.
std::string shapeOf(const Question& question) {
    std::string shape;
    for (const State& state : question) {
        shape += state.isChoice ? " all" : " one";
        for (const Line& line : state.lines) {
            // The mark's number picks one character of the literal: 0 a space, 1 a plus, 2 a
            // minus. The literal must therefore follow the order of the enum.
            shape += " " + line.value + " +-"[static_cast<int>(line.mark)];
            // Filling in a name changes the text only where it holds a placeholder.
            shape += line.spokenTo("") == line.text ? "" : "@";
        }
    }
    return shape;
}

class LanguageTest : public ::testing::TestWithParam<std::string> {};

// Reading a file walks every path through it.
TEST_P(LanguageTest, KeepsTheGuaranteesAndTheEnglishStructureInLinesOfItsOwn) {
    const std::vector<Question> english = questionsOf("en");
    const std::vector<Question> questions = questionsOf(GetParam());
    std::set<std::string> said;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // Only the structure must agree, meaning answers, marks and the places of the name; the
        // wording is free. English is compared with itself.
        EXPECT_EQ(shapeOf(questions[i]), shapeOf(english[i])) << "question " << i;
        for (const State& state : questions[i]) {
            for (const Line& line : state.lines) {
                // The set spans the whole file. A repeated line would also leave the test player
                // unable to tell two answers apart, as it looks them up by their text.
                EXPECT_TRUE(said.insert(line.text).second) << "said twice: " << line.text;
                // Counts bytes, so an accented letter in UTF-8 uses up two of the 105.
                EXPECT_LE(line.text.size(), 105U) << "too long to read in time: " << line.text;
            }
        }
    }
}

// One strike in every question brings up every choice of the file, and still wins.
TEST_P(LanguageTest, IsPlayedFromItsOwnFileWithEveryBubbleOnTheStage) {
    const Value store = unlockedStore();
    store.set("name", widestName);
    Quickwoo game(store, GetParam());
    Driver& driver = game.driver;
    const auto checkBubble = [&] {
        const Rect box = driver.object("bubble").stageBounds();
        // The top rests at 320 until the bubble is over 440 high; then the bottom stays at 760 and
        // the top rises. A height of 500 puts the top at 260.
        EXPECT_NEAR(box.y, std::min(320.0, 760 - box.height), 1.5);
        EXPECT_GE(box.y, 174) << "under the sound toggle";
        EXPECT_TRUE(box.x >= 0 && box.right() <= 1024);
    };
    const auto fits = [&](const char* name) { return firstTextIn(driver.object(name))->fits(); };
    // The end panel's small buttons have room for their captions on one line.
    const auto onOneLine = [&](const char* name) {
        // A caption that wraps can still fit its field, so its height is also held against its
        // font size: a second line would exceed 1.6 times that size.
        const TextField& field = *firstTextIn(driver.object(name));
        return field.fits() && field.textHeight() < 1.6 * field.fittedSize();
    };

    game.tap("playBtn");
    // Dates 0 to 4 belong to the list shown first and 5 to 9 to the other, which the tap on
    // change_flirt after date 4 brings up.
    for (int date = 0; date < 10; ++date) {
        SCOPED_TRACE(date);
        game.startDate(date % 5);
        checkBubble();
        game.player.playDate(Player::Style::SlipsOnce, [&] {
            checkBubble();
            EXPECT_TRUE(fits("timer_txt"));
        });
        // The end texts lie in blocks of five: wins and losses of the first list from 45 and 50,
        // of the second from 55 and 60. Date 7 is the third of the second list, so its win is cell
        // 57 and its loss, below, cell 62.
        EXPECT_EQ(driver.textOf("txt_0"), game.cell((date < 5 ? 45 : 50) + date));
        EXPECT_TRUE(fits("txt_0"));
        for (const char* button : {"btn_levelSelect", "change_flirt", "rateUS_btn"}) {
            EXPECT_TRUE(onOneLine(button)) << button;
        }

        // The same date is played again and lost, to see its other end text.
        game.tap("playAgain_btn");
        game.player.playDate(Player::Style::Rude);
        EXPECT_EQ(driver.textOf("txt_0"), game.cell((date < 5 ? 50 : 55) + date));
        EXPECT_TRUE(fits("txt_0"));
        game.tap(date == 4 ? "change_flirt" : "btn_levelSelect");
    }
}

// No one play reaches every reply, so each is tried in the field of the date's first line.
TEST_P(LanguageTest, EveryLineOfADateFitsItsBubbleAndTheStage) {
    Quickwoo game(unlockedStore(), GetParam());
    game.tap("playBtn");
    game.startDate(1);
    auto& field = dynamic_cast<TextField&>(game.driver.object("speech.txt"));
    // The bubble's bottom less the height of the present text. Adding the height of any other text
    // tells where the bottom would fall, without the game having to show that line.
    const double bareBottom =
        game.driver.object("bubble").stageBounds().bottom() - field.textHeight();

    // The two time-out lines use the same bubble but come from the chapter's texts, not from the
    // dialogue file.
    std::vector<std::string> texts{game.cell(65), game.cell(66)};
    for (const Question& question : questionsOf(GetParam())) {
        for (const State& state : question) {
            // Choices are left out, as they are not shown in the speech field; playing with one
            // slip in every question covers them.
            for (const Line& line : state.isChoice ? std::vector<Line>{} : state.lines) {
                texts.push_back(line.spokenTo(widestName));
            }
        }
    }
    for (const std::string& text : texts) {
        field.setText(text);
        EXPECT_LE(field.textWidth(), 560) << text;
        EXPECT_LE(bareBottom + field.textHeight(), 760) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogues, LanguageTest,
                         ::testing::Values("en", "de", "es", "fr", "in", "it", "pt"),
                         [](const auto& info) { return info.param; });

TEST(Dialogues, ABrokenFileIsReportedAndEnglishStandsIn) {
    struct Case {
        std::string from;
        std::string to;
        std::string report;
    };
    // Each case spoils the first match in an intact German file and names a part of the expected
    // report. The last two take the mark off a reply that ended its path, which then runs on to a
    // state 5 that is not there.
    const Case cases[] = {
        {"</data>", "", "line "},
        {"<char>", "<char/><char>", "gender 0, char 0, que 0, state 0 is missing"},
        {R"(value="2" type="-")", R"(value="3" type="-")", "state 2 has 0 lines for the answer 2"},
        {R"(value="0" type="+")", R"(value="1" type="+")", "state 2 has 0 lines for the answer 0"},
        {"</opt>", R"(</opt><opt value="1"/>)", "state 0 has 2 lines for the answer 1"},
        {R"(value="0" type="-")", R"(value="0")", "state 5 is missing"},
        {R"(value="2" type="-")", R"(value="2")", "state 5 is missing"},
    };
    const std::string english = dialogueFile("en");
    for (const Case& broken : cases) {
        std::string german = dialogueFile("de");
        // If the text to replace is no longer in the file, replace throws, so an outdated case
        // fails instead of testing an intact file.
        german.replace(german.find(broken.from), broken.from.size(), broken.to);
        Resources files;
        files.add("data/QKW_Main_Dialogues_en.xml", english);
        files.add("data/QKW_Main_Dialogues_de.xml", german);

        ::testing::internal::CaptureStderr();
        // Only the load runs under the capture. Google Test allows one capture of a stream at a
        // time, so it must be collected before the next round.
        const Dialogues dialogues = loadDialogues(files, "de");
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(broken.report), std::string::npos) << broken.to << ": " << report;
        // This greeting opens the English file, which shows that the whole German file was set
        // aside.
        EXPECT_TRUE(dialogues[0][0][0][0].lines[0].text.starts_with("Hi, ")) << broken.to;
    }
}

TEST(Dialogues, OnlyTheDevicesFirstLanguageBringsIndonesian) {
    // Indonesian needs both English as the game's language and an Indonesian entry at the head of
    // the device's list. A second place does not count, another supported language wins over it,
    // and an unknown one falls back to English.
    EXPECT_EQ(dialogueLanguage("en", {.preferredLanguages = {"in-ID"}}), "in");
    EXPECT_EQ(dialogueLanguage("in", {.preferredLanguages = {"nl", "in-ID"}}), "en");
    EXPECT_EQ(dialogueLanguage("de", {.preferredLanguages = {"in-ID"}}), "de");
    EXPECT_EQ(dialogueLanguage("xx", {.preferredLanguages = {}}), "en");
}

TEST(Dialogues, TheNameFillsEveryPlaceholderOnce) {
    const Line line{.text = "[zorvan], oh [zorvan]!"};
    EXPECT_EQ(line.spokenTo("Sam"), "Sam, oh Sam!");
    // A name that looks like the placeholder is not filled in again, which could otherwise go on
    // without end.
    EXPECT_EQ(line.spokenTo("[zorvan]"), line.text);
}

} // namespace
} // namespace tv::test
