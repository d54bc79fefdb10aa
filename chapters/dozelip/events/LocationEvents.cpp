/*
 * Acts out the four levels' troubles, each as a scene clip moved from label to label. onStart()
 * may set the scene for the countdown, onResolved() plays what comes of a tap or a miss, and
 * step() is then polled on each tick, turning the clip's position or a tick count into Wait, Kiss,
 * LastKiss or Exposed. The frame constants therefore have to match the clips' timelines.
 * onFinish() puts the scene back to idle after the last kiss.
 */
#include "chapters/dozelip/events/LocationEvents.hpp"

namespace tv::dozelip {
namespace {

using Pose = Couple::Pose;

// The sprinklers come on either way; with the jacket the couple kisses right through them.
class Sprinklers : public TimedEvent {
public:
    Sprinklers(MovieClip& game, const Level& level, Couple& couple)
        : TimedEvent(game, level, couple), event1Mc_(game.clip("event1Mc")) {}

    // It can kiss without asking about the tap, because LevelPlay goes to the loss on a miss as
    // soon as missLosesAtOnce() says so.
    Step step() override { return timedKiss(); }
    bool missLosesAtOnce() const override { return true; }

private:
    void onResolved() override {
        event1Mc_.gotoAndStop("ACTIVE");
        if (eventItemCollected()) {
            playBonus();
            sounds().playSound(sound::sprinklers);
        }
    }

    void onFinish() override {
        sounds().removeSound(sound::sprinklers);
        event1Mc_.gotoAndStop("IDLE");
    }

    MovieClip& event1Mc_;
};

// She creeps up to the door and waits there, until the telephone or the countdown decides.
class Housemother : public TimedEvent {
public:
    Housemother(MovieClip& game, const Level& level, Couple& couple)
        : TimedEvent(game, level, couple), wardenMc_(game.clip("wardenMc")),
          telephoneMc_(wardenMc_.clip("telephoneMc")) {
        // A tap can come before she has reached the door. onResolved() then leaves her on her way,
        // and this script sets the telephone ringing when she gets there.
        wardenMc_.addFrameScript(atTheDoor, this, [this] {
            if (eventItemCollected()) {
                answerTelephone();
            }
        });
    }

    Step step() override {
        if (!eventItemCollected()) {
            // After a miss onResolved() sends her on from frame 125, so the couple has ten frames
            // until frame 135 exposes them.
            return wardenMc_.currentFrame() >= catching ? Step::Exposed : Step::Wait;
        }
        // This has to be tested before the clip's position: pickUp() puts the clip on IDLE, which
        // no longer says that the call has been answered.
        if (chatting_) {
            return timedKiss();
        }
        if (wardenMc_.isOnLastFrame()) {
            pickUp();
        } else {
            couple().show(Pose::Idle);
        }
        return Step::Wait;
    }

private:
    static constexpr int atTheDoor = 124;
    static constexpr int openingTheDoor = 125;
    static constexpr int catching = 135;
    static constexpr int hearingTheTelephone = 159;

    void onStart() override { wardenMc_.gotoAndPlay("CHECK_ANIM"); }

    void onResolved() override {
        // The mobile is only used, not taken.
        item().visible = true;
        if (!eventItemCollected()) {
            wardenMc_.gotoAndPlay(openingTheDoor);
        } else if (wardenMc_.currentFrame() == atTheDoor) {
            // She was at the door before the tap, so the frame script has already run and found
            // nothing collected.
            answerTelephone();
        }
    }

    void answerTelephone() {
        telephoneMc_.gotoAndPlay("RING");
        wardenMc_.gotoAndPlay(hearingTheTelephone);
    }

    void pickUp() {
        couple().show(Pose::Kissing);
        playBonus();
        telephoneMc_.gotoAndStop("PICKUP");
        wardenMc_.gotoAndStop("IDLE");
        chatting_ = true;
    }

    void onFinish() override { telephoneMc_.gotoAndStop("IDLE"); }

    MovieClip& wardenMc_;
    MovieClip& telephoneMc_;
    bool chatting_ = false;
};

// The patient comes out and is seen to; the couple kisses while he is driven home.
class Ambulance : public TimedEvent {
public:
    Ambulance(MovieClip& game, const Level& level, Couple& couple)
        : TimedEvent(game, level, couple), ambulanceMc_(game.clip("ambulanceMc")) {}

    Step step() override {
        const int frame = ambulanceMc_.currentFrame();
        // Frames 132 and up are the drive home: each tick is a kiss, and the clip's last frame
        // gives the last one.
        if (frame > patientMended) {
            return ambulanceMc_.isOnLastFrame() ? Step::LastKiss : Step::Kiss;
        }
        // The pose is set anew on each tick up to frame 131, which replaces the Rescued look of
        // the tap.
        couple().show(frame == patientMended ? Pose::Kissing : Pose::Idle);
        if (frame != patientOut) {
            return Step::Wait;
        }
        if (!eventItemCollected()) {
            // The clip is held on the patient and its sound cut before the onlookers catch the
            // couple.
            ambulanceMc_.stop();
            sounds().removeSound(sound::ambulance);
            return Step::Exposed;
        }
        playBonus();
        ambulanceMc_.gotoAndPlay("playNext");
        return Step::Wait;
    }

private:
    static constexpr int patientOut = 86;
    static constexpr int patientMended = 131;

    void onStart() override { ambulanceMc_.gotoAndPlay("HALF_CAR"); }

    void onResolved() override {
        sounds().playSound(sound::ambulance);
        ambulanceMc_.gotoAndPlay("EVENT_ANIM");
    }

    void onFinish() override {
        sounds().removeSound(sound::ambulance);
        ambulanceMc_.gotoAndStop("IDLE");
    }

    MovieClip& ambulanceMc_;
};

// The guest drives up for her luggage, and has eyes for nothing else if it is ready.
class Limousine : public TimedEvent {
public:
    Limousine(MovieClip& game, const Level& level, Couple& couple)
        : TimedEvent(game, level, couple), limousineMc_(game.clip("limousineMc")) {}

    Step step() override {
        const int frame = limousineMc_.currentFrame();
        if (frame > guestArrived) {
            return limousineMc_.isOnLastFrame() ? Step::LastKiss : Step::Kiss;
        }
        if (frame != guestArrived) {
            // Until frame 29 the pose is left alone, so after a tap the Rescued look stays on till
            // the guest arrives.
            return Step::Wait;
        }
        if (!eventItemCollected()) {
            limousineMc_.stop();
            return Step::Exposed;
        }
        couple().show(Pose::Kissing);
        playBonus();
        return Step::Wait;
    }

private:
    static constexpr int guestArrived = 29;

    void onResolved() override {
        // A tap has hidden the item already; this hides it after a miss too.
        item().visible = false;
        limousineMc_.gotoAndPlay("EVENT_ANIM");
    }

    void onFinish() override { limousineMc_.gotoAndStop("IDLE"); }

    MovieClip& limousineMc_;
};

} // namespace

Ref<TimedEvent> makeTimedEvent(MovieClip& game, const Level& level, Couple& couple) {
    switch (level.number) {
    case 1:
        return make<Sprinklers>(game, level, couple);
    case 2:
        return make<Housemother>(game, level, couple);
    case 3:
        return make<Ambulance>(game, level, couple);
    default:
        return make<Limousine>(game, level, couple);
    }
}

} // namespace tv::dozelip
