/*
 * Builds a scrolling list of achievement cards, with a count and a meter of those earned. Drags,
 * presses on the bar, the wheel and the arrow keys are each turned into an offset from the list's
 * top and handed to scrollTo(), which limits it and moves cards and bar together. The position is
 * kept nowhere else than in the y of the cards.
 */
#include "platform/services/games/AchievementsScreen.hpp"

#include "runtime/text/TextField.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

#include <algorithm>

namespace tv {

void showTitle(TextField& field, const Achievement& achievement) {
    field.key = achievement.titleKey;
    // The English title goes in first, so that it remains where the app has no text for the key.
    field.setText(achievement.title);
    clipLibrary().supplyText(field);
}

namespace {

// For a key, or a notch of the wheel.
constexpr double scrollStep = 96;

} // namespace

AchievementsScreen::AchievementsScreen(std::span<const Achievement> achievements)
    : FullScreenView("achievementsScreen"), cards_(child<Sprite>("list.cards")),
      bar_(clip("scrollBar")) {
    name = "achievements";
    int count = 0;
    int earned = 0;
    for (const Achievement& achievement : achievements) {
        const Ref<MovieClip> card = makeClip("achievementCard", {{"emblem", achievement.emblem}});
        card->gotoAndStop(achievement.earned ? "earned" : "open");
        showTitle(card->text("title_txt"), achievement);
        card->name = "card";
        // Slots count from 0: the first achievement goes into "slot0".
        cards_.child<Sprite>("slot" + std::to_string(count++)).addChild(card);
        earned += achievement.earned ? 1 : 0;
    }
    text("count_txt").setText(std::to_string(earned) + " / " + std::to_string(count));
    // Frames count from 1, so none earned shows frame 1 and three earned show frame 4.
    clip("meter").gotoAndStop(earned + 1);
    // How far the cards can move up: an extent of 900 in a window of 400 gives 500.
    maxOffset_ = child("list.cards.extent").height() - child("list.window").height();

    child("list").on(event::press, this, &AchievementsScreen::onListPress);
    bar_.on(event::press, this, &AchievementsScreen::onBarPress);
    on(event::move, this, &AchievementsScreen::onMove);
    for (const std::string_view end : {event::release, event::releaseOutside}) {
        on(end, this, [this] { drag_ = Drag::None; });
    }
    on(event::wheel, this, [this](Event& turn) { scrollTo(offset() + turn.number * scrollStep); });
}

void AchievementsScreen::onKey(Key key) {
    if (key == Key::Up || key == Key::Down) {
        scrollTo(offset() + (key == Key::Up ? -scrollStep : scrollStep));
    }
    FullScreenView::onKey(key);
}

void AchievementsScreen::onListPress(Event& press) {
    drag_ = Drag::List;
    // Pressing at y 300 with the list scrolled by 100 gives a grip of 400; a move to y 250 then
    // scrolls to 150, and the list follows the finger.
    grip_ = press.stagePoint.y + offset();
}

void AchievementsScreen::onBarPress(Event& press) {
    drag_ = Drag::Bar;
    // Handled as a move too, so the list jumps to the pressed place before any drag.
    onMove(press);
}

void AchievementsScreen::onMove(Event& move) {
    if (drag_ == Drag::List) {
        scrollTo(grip_ - move.stagePoint.y);
    } else if (drag_ == Drag::Bar) {
        const Rect travel = bar_.child("travel").stageBounds();
        scrollTo((move.stagePoint.y - travel.top()) / travel.height * maxOffset_);
    }
}

void AchievementsScreen::scrollTo(double offset) {
    const double clamped = std::clamp(std::round(offset), 0.0, maxOffset_);
    cards_.y = -clamped;
    // With 101 frames, an offset half way down gives 1 + 50, frame 51.
    bar_.gotoAndStop(1 + static_cast<int>(clamped / maxOffset_ * (bar_.totalFrames() - 1)));
}

} // namespace tv
