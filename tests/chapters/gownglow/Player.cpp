/*
 * Plays the card boards and the dress-up through the Driver, going by what is on screen.
 * playBoard() waits for the story's popup, taps it away, then turns cards through turn() until the
 * game leaves the board frames. Each turn() ends in look(), which keeps seen_, the faces she
 * remembers by card name, in step with the screen, and a player who remembers chooses her next
 * cards from it. dressUp() needs no memory and goes through the tabs in order.
 */
#include "tests/chapters/gownglow/Player.hpp"

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <stdexcept>

namespace tv::gownglow {
namespace {

constexpr int firstBoardFrame = 9;
constexpr int boards = 6;
constexpr int mostCards = 18;
constexpr double patienceMs = 120000;
// A turn takes about a quarter of a second to show its face.
constexpr double flipMs = 260;
constexpr double pairDelayMs = 700;

} // namespace

Player::Player(Driver& driver) : driver_(driver), random_(17) {}

bool Player::onBoard() {
    const int frame = driver_.clip("game_mc").currentFrame();
    return frame >= firstBoardFrame && frame < firstBoardFrame + boards;
}

std::vector<std::string> Player::cardsLeft() {
    std::vector<std::string> cards;
    for (int i = 0; i < mostCards; ++i) {
        const std::string name = "_level1.c" + std::to_string(i);
        if (driver_.sees(name) && driver_.canTouch(name)) {
            cards.push_back(name);
        }
    }
    return cards;
}

// Faces are above frame 1, so a card turned back down keeps its remembered face, while cards gone
// from the screen are forgotten. The timer frame is read on a board only, so its last value
// outlives the board's end.
void Player::look() {
    if (onBoard()) {
        timerFrame_ = driver_.clip("_level1._timerBar").currentFrame();
    }
    for (const std::string& card : cardsLeft()) {
        const int frame = driver_.clip(card).currentFrame();
        if (frame > 1) {
            seen_[card] = frame;
        }
    }
    for (auto it = seen_.begin(); it != seen_.end();) {
        it = driver_.sees(it->first) ? std::next(it) : seen_.erase(it);
    }
}

void Player::turn(const std::string& card) {
    driver_.wait(reactionMs);
    // The board may end during the reaction wait, so she checks again before tapping.
    if (onBoard() && driver_.sees(card)) {
        driver_.tap(card);
    }
    driver_.wait(flipMs);
    look();
}

bool Player::playBoard() {
    // Card names are the same on each board, so faces kept from the last one would give false
    // pairs.
    seen_.clear();
    timerFrame_ = 1;
    // One deadline covers the story and the board together.
    const double deadline = now() + patienceMs;
    while (!onBoard() || driver_.clip("_cdpopup").currentFrame() != 3) {
        if (now() > deadline) {
            throw std::runtime_error("the story never came");
        }
        driver_.wait(100);
    }
    driver_.wait(reactionMs);
    driver_.tap("_cdpopup");
    while (onBoard()) {
        if (now() > deadline) {
            throw std::runtime_error("the board never ended");
        }
        std::vector<std::string> cards = cardsLeft();
        if (cards.empty()) {
            driver_.wait(100);
            continue;
        }
        std::uniform_int_distribution<std::size_t> any(0, cards.size() - 1);
        if (memory == Memory::AtRandom) {
            turn(cards[any(random_)]);
            continue;
        }
        // A pair that she knows.
        std::string first;
        std::string second;
        for (const auto& [card, face] : seen_) {
            for (const auto& [other, otherFace] : seen_) {
                // The name order keeps a card from pairing with itself: with c2 and c7 both at
                // frame 5, only c2 then c7 is taken.
                if (card < other && face == otherFace) {
                    first = card;
                    second = other;
                }
            }
        }
        if (first.empty()) {
            std::vector<std::string> unknown;
            for (const std::string& card : cards) {
                if (!seen_.contains(card)) {
                    unknown.push_back(card);
                }
            }
            if (unknown.empty()) {
                driver_.wait(100);
                continue;
            }
            first =
                unknown[std::uniform_int_distribution<std::size_t>(0, unknown.size() - 1)(random_)];
            turn(first);
            if (!onBoard()) {
                break;
            }
            // Face 0 matches nothing, as look() stores only frames above 1. If the new card c3
            // shows 5 and c8 is remembered at 5, c8 is turned next; with no match, another unseen
            // card is.
            const int face = seen_.contains(first) ? seen_[first] : 0;
            for (const auto& [card, known] : seen_) {
                if (card != first && known == face) {
                    second = card;
                }
            }
            if (second.empty()) {
                for (const std::string& card : unknown) {
                    if (card != first) {
                        second = card;
                        break;
                    }
                }
            }
            if (second.empty()) {
                continue;
            }
            turn(second);
        } else {
            turn(first);
            turn(second);
        }
        // The wait lets the pair be settled first, so that look() forgets the cards that have
        // gone.
        driver_.wait(pairDelayMs);
        look();
    }
    driver_.wait(200);
    return driver_.clip("game_mc").currentLabel() == "win";
}

bool Player::dressUp() {
    const auto game = [this] { return driver_.clip("game_mc").currentLabel(); };
    driver_.waitFor([&] { return driver_.clip("_cdpopup").currentFrame() == 3; }, patienceMs);
    driver_.wait(reactionMs);
    driver_.tap("_cdpopup");
    driver_.waitFor([this] { return driver_.sees("_letsgo1"); }, patienceMs);
    driver_.wait(reactionMs);
    driver_.tap("_letsgo1");
    for (int tab = 1; tab <= boards; ++tab) {
        const std::string name = "_mainPannel" + std::to_string(tab);
        driver_.wait(reactionMs);
        driver_.tap(name + "._btnClick");
        driver_.wait(reactionMs);
        // Goes down from slot 3: with two stars, slot 3 is locked at frame 2 and slot 2 is taken.
        // With no prize open, the tab is left without a pick.
        for (int slot = 3; slot >= 1; --slot) {
            const std::string prize = name + ".pannel._asset" + std::to_string(slot);
            if (driver_.clip(prize).currentFrame() == 1) {
                driver_.tap(prize);
                break;
            }
        }
    }
    driver_.wait(reactionMs);
    driver_.tap("btn_done");
    driver_.wait(reactionMs);
    return game() == "gameComplete";
}

} // namespace tv::gownglow
